#pragma once
// The graphics library's state, shared by the files that draw: the two pages,
// the viewport and its clip rectangle, the current position, colours and text
// settings. Absolute pixel coordinates are held in 64 bits, so that any int
// coordinate plus the viewport's offset stays exact.
#include <cstdint>
#include <string>

#include "platform/Graphics.h"

struct ViewPortRect {
  int x1 = 0;
  int y1 = 0;
  int x2 = screenWidth - 1;
  int y2 = screenHeight - 1;
  bool clip = true;
};

struct ClipRect {
  int64_t x1 = 0;
  int64_t y1 = 0;
  int64_t x2 = screenWidth - 1;
  int64_t y2 = screenHeight - 1;
};

struct GraphicsState {
  uint8_t pages[pageCount][screenWidth * screenHeight] = {};
  uint32_t versions[pageCount] = {};
  uint8_t rowsWritten[pageCount][screenHeight] = {};
  int active = 0;
  int visual = 0;
  ViewPortRect view;
  ClipRect clip;  // absolute: the viewport when clipping is on, else the screen
  int curX = 0;
  int curY = 0;
  uint8_t color = 15;
  uint8_t fillColor = 15;
  int fillPattern = SolidFill;
  int font = DefaultFont;
  int direction = HorizDir;
  int charSize = 1;
  int justH = LeftText;
  int justV = TopText;
  int16_t result = grOk;
  bool open = false;
  std::string failReason;
};

extern GraphicsState graphics;

// The active page's pixels, marked as changed.
uint8_t* DrawingPage();
// The colour a fill uses: the fill colour, or 0 for the empty pattern.
uint8_t FillColour();

// Notes that row y of the page (one of graphics.pages) is drawn on.
inline void MarkRowWritten(const uint8_t* page, int64_t y) {
  int k = 0;
  while (k + 1 < pageCount && page != graphics.pages[k]) ++k;
  graphics.rowsWritten[k][y] = 1;
}

// Every row of every page drawn on (a clearing of the whole screen).
void MarkAllRowsWritten();

struct TextRecording;
extern TextRecording* textRecording;  // platform/TextRecord.h: null unless a test records text
void NoteTextPixels(const uint8_t* page, int64_t at, int64_t count);

// Absolute pixel, clipped to the clip rectangle.
inline void PlotClipped(uint8_t* page, int64_t x, int64_t y, uint8_t c) {
  const ClipRect& r = graphics.clip;
  if (x < r.x1 || x > r.x2 || y < r.y1 || y > r.y2) return;
  page[y * screenWidth + x] = c;
  MarkRowWritten(page, y);
  if (textRecording != nullptr) NoteTextPixels(page, y * screenWidth + x, 1);
}

// Absolute horizontal run from x1 to x2 (either order) on row y, clipped.
void FillSpan(uint8_t* page, int64_t y, int64_t x1, int64_t x2, uint8_t c);
// One-pixel line between absolute points, clipped.
void DrawLineAbsolute(uint8_t* page, int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint8_t c);

// Viewport-relative to absolute.
inline int64_t AbsX(int x) { return static_cast<int64_t>(x) + graphics.view.x1; }
inline int64_t AbsY(int y) { return static_cast<int64_t>(y) + graphics.view.y1; }
