// The stretch of page rectangles into the window area. Window column x shows
// page column x * 640 / width (and likewise for rows), so page column c covers
// the window columns from ceil(c * width / 640) up to the next one's start.
#include "platform/PageStretch.h"

#include <cstddef>
#include <cstring>

namespace {

// One page row's span at a broken scale: the span's colours are looked up
// once, then each window column takes the colour of its page column.
void StretchSpan(const StretchArea& area, const uint8_t* source, const uint32_t colour[16], int left, int right,
                 uint32_t* row) {
  uint32_t rowColour[screenWidth];
  for (int x = left; x <= right; ++x) rowColour[x] = colour[source[x] & 15];
  const int end = area.columnStart[right + 1];
  for (int i = area.columnStart[left]; i < end; ++i) row[i] = rowColour[area.sourceColumn[i]];
}

// The same for an area whose page columns all get `run` window columns: the
// constant run lets the compiler write each pixel's run in one go.
template <int run>
void StretchSpanUniform(const uint8_t* source, const uint32_t colour[16], int left, int right, uint32_t* row) {
  uint32_t* out = row + left * run;
  for (int x = left; x <= right; ++x, out += run) {
    const uint32_t c = colour[source[x] & 15];
    for (int i = 0; i < run; ++i) out[i] = c;
  }
}

void StretchRow(const StretchArea& area, const uint8_t* source, const uint32_t colour[16], int left, int right,
                uint32_t* row) {
  switch (area.uniformColumns) {
    case 1: StretchSpanUniform<1>(source, colour, left, right, row); break;
    case 2: StretchSpanUniform<2>(source, colour, left, right, row); break;
    case 3: StretchSpanUniform<3>(source, colour, left, right, row); break;
    case 4: StretchSpanUniform<4>(source, colour, left, right, row); break;
    default: StretchSpan(area, source, colour, left, right, row); break;
  }
}

}  // namespace

void SetStretchArea(StretchArea& area, int width, int height) {
  area.width = width;
  area.height = height;
  for (int c = 0; c <= screenWidth; ++c)
    area.columnStart[c] = static_cast<int>((static_cast<int64_t>(c) * width + screenWidth - 1) / screenWidth);
  for (int r = 0; r <= screenHeight; ++r)
    area.rowStart[r] = static_cast<int>((static_cast<int64_t>(r) * height + screenHeight - 1) / screenHeight);
  for (int x = 0; x < width && x < maxStretchWidth; ++x)
    area.sourceColumn[x] = static_cast<int16_t>(static_cast<int64_t>(x) * screenWidth / width);
  area.uniformColumns = width % screenWidth == 0 ? width / screenWidth : 0;
}

void StretchedRect(const StretchArea& area, const PageRect& r, int& x, int& y, int& w, int& h) {
  x = area.columnStart[r.left];
  y = area.rowStart[r.top];
  w = area.columnStart[r.right + 1] - x;
  h = area.rowStart[r.bottom + 1] - y;
}

void StretchRect(const StretchArea& area, const uint8_t* indices, const uint32_t colour[16], const PageRect& r,
                 uint32_t* pixels, int pitch) {
  int x = 0, y = 0, w = 0, h = 0;
  StretchedRect(area, r, x, y, w, h);
  if (w <= 0) return;
  for (int sourceRow = r.top; sourceRow <= r.bottom; ++sourceRow) {
    const int first = area.rowStart[sourceRow];
    const int end = area.rowStart[sourceRow + 1];
    if (first >= end) continue;  // an area less tall than the page skips rows
    uint32_t* row = pixels + static_cast<std::ptrdiff_t>(first) * pitch;
    StretchRow(area, indices + sourceRow * screenWidth, colour, r.left, r.right, row);
    for (int copy = first + 1; copy < end; ++copy)
      std::memcpy(pixels + static_cast<std::ptrdiff_t>(copy) * pitch + x, row + x, static_cast<size_t>(w) * 4);
  }
}
