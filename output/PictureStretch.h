#pragma once
// The stretch of a page to the pictures' size, shared by the picture writers
// of output/: one page row at a time, as colour indices.
#include <cstdint>

#include "platform/PageStretch.h"

// One page row's picture rows of page columns left..right, as bytes: rows holds
// count rows of PictureArea().width entries; the columns start at entry x.
struct StretchedRow {
  const uint8_t* rows = nullptr;
  int firstRow = 0, count = 0, x = 0, width = 0;
};
// Valid until the next call.
StretchedRow StretchPageRow(const uint8_t* page, int pageRow, int left, int right);
// The stretch that SetPictureWidth chose.
const StretchArea& PictureArea();
