#pragma once
// Stretching rectangles of the 640 x 350 page of colour indices into a 4:3
// area of 32-bit pixels, in one pass: each page pixel is mapped through the
// palette once and written as a run of equal window pixels, and a window row
// that repeats the page row above it is copied.
// The window presents with it, and the pictures written without a window
// (PNG, GIF) are made with it, so that both show the page alike.
#include <cstdint>

#include "platform/PageChanges.h"

// The widest area that is stretched.
constexpr int maxStretchWidth = 8192;

// The window area the page is stretched to, with the first window column of
// each page column and the first window row of each page row (entries
// screenWidth and screenHeight close the last runs), and the page column of
// each window column.
struct StretchArea {
  int width = 0, height = 0;
  int16_t sourceColumn[maxStretchWidth] = {};
  int columnStart[screenWidth + 1] = {};
  int rowStart[screenHeight + 1] = {};
  int uniformColumns = 0;  // window columns per page column when all are equal, else 0
};

// Fills the tables for an area of the given size.
void SetStretchArea(StretchArea& area, int width, int height);

// The window pixels (relative to the area's top left corner) that show the
// page rectangle r.
void StretchedRect(const StretchArea& area, const PageRect& r, int& x, int& y, int& w, int& h);

// Writes the window pixels that show page rectangle r. pixels is the area's top
// left pixel, pitch the distance between rows in pixels, colour the 16 palette
// entries in the pixels' format.
void StretchRect(const StretchArea& area, const uint8_t* indices, const uint32_t colour[16], const PageRect& r,
                 uint32_t* pixels, int pitch);
