#pragma once
// Pictures of a page stretched to 4:3 as the window stretches it, in the
// page's 16 colours: a palette PNG, an animated GIF with one colour map.
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/PageStretch.h"

// ---- Pictures ----

// The pictures' widths; the height is three quarters of the width, as the
// window shows the page on a 4:3 area.
constexpr int minPictureWidth = 640;
constexpr int maxPictureWidth = maxStretchWidth;
int PictureHeight(int width);

// The size of the pictures that follow.
void SetPictureWidth(int width);

// A PNG of the page in its 16 colours (a 4-bit palette image), through
// libpng; in the browser, which has no libpng, WriteStoredPicturePng.
bool WritePicturePng(FILE* stream, const uint8_t* page);
// The same picture with its image data stored in the file uncompressed.
bool WriteStoredPicturePng(FILE* stream, const uint8_t* page);

// An animated GIF of one 16-entry colour map (the page's palette) that loops
// for ever. Each frame is the rectangle of the picture that changed since the
// frame before (the first, the whole picture), laid over what stands and shown
// for delay hundredths of a second. A failure is kept until the close. Not in
// the browser edition.
bool OpenGifMovie(FILE* stream);
void AddGifFrame(const uint8_t* page, int delay);
// Writes the end of the movie; false when any part of it failed.
bool CloseGifMovie();
