#pragma once
// Pictures of a page stretched to 4:3 as the window stretches it, in the
// page's 16 colours, and their PNG (the animation: GifMovie.h).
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

// A PNG of the page in its 16 colours (a 4-bit palette image).
bool WritePicturePng(FILE* stream, const uint8_t* page);
