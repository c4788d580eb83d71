#pragma once
// An animated GIF of one 16-entry colour map (the page's palette) that loops
// for ever. Each frame is the rectangle of the picture that changed since the
// frame before (the first, the whole picture), laid over what stands and shown
// for delay hundredths of a second (at most 65535). A failure is kept until the
// close. The pictures have the size SetPictureWidth chose (Pictures.h).
#include <cstdint>
#include <cstdio>

bool OpenGifMovie(FILE* stream);
void AddGifFrame(const uint8_t* page, int delay);
// Writes the end of the movie; false when any part of it failed.
bool CloseGifMovie();
