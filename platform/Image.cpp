// Images of screen rectangles. ImageSize answers what a 4-plane 16-colour
// image takes (a 6-byte header and, per row, four planes of one bit per pixel
// rounded up to bytes), as an unsigned 16-bit count. The image itself is kept
// in that space as a header (width, height, 16 bits each) and rows of two
// pixels per byte, the left pixel in the high half.
#include <algorithm>
#include <cstring>

#include "platform/GraphicsState.h"

namespace {

constexpr int64_t headerBytes = 6;

int64_t Extent(int a, int b) { return std::abs(static_cast<int64_t>(b) - a) + 1; }

// Unsigned, so that a count too large for 64 bits wraps instead of overflowing:
// only its low 16 bits are ever answered.
uint64_t PlanarBytes(int64_t w, int64_t h) {
  return headerBytes + 4 * ((static_cast<uint64_t>(w) + 7) / 8) * static_cast<uint64_t>(h);
}

void WriteHeader(uint8_t* out, uint16_t w, uint16_t h) {
  const uint8_t header[headerBytes] = {static_cast<uint8_t>(w & 0xFF), static_cast<uint8_t>(w >> 8),
                                       static_cast<uint8_t>(h & 0xFF), static_cast<uint8_t>(h >> 8), 0, 0};
  std::memcpy(out, header, headerBytes);
}

uint8_t Combine(uint8_t old, uint8_t pixel, int16_t op) {
  switch (op) {
    case 1: return old ^ pixel;                          // xor
    case 2: return old | pixel;                          // or
    case 3: return old & pixel;                          // and
    case 4: return static_cast<uint8_t>(~pixel & 15);    // not
    default: return pixel;                               // copy
  }
}

}  // namespace

uint16_t ImageSize(int x1, int y1, int x2, int y2) {
  return static_cast<uint16_t>(PlanarBytes(Extent(x1, x2), Extent(y1, y2)) & 0xFFFF);
}

// Pixels off the screen read as 0. An image too large for the 16-bit count is
// not taken: the header then says 0 x 0 and GraphResult reports the error.
void GetImage(int x1, int y1, int x2, int y2, void* bitmap) {
  auto* out = static_cast<uint8_t*>(bitmap);
  int64_t w = Extent(x1, x2), h = Extent(y1, y2);
  if (w > 0xFFFF || h > 0xFFFF || PlanarBytes(w, h) > 0xFFFF) {
    WriteHeader(out, 0, 0);
    graphics.result = grError;
    return;
  }
  WriteHeader(out, static_cast<uint16_t>(w), static_cast<uint16_t>(h));
  const uint8_t* page = graphics.pages[graphics.active];
  int64_t left = AbsX(std::min(x1, x2)), top = AbsY(std::min(y1, y2));
  int64_t rowBytes = (w + 1) / 2;
  uint8_t* row = out + headerBytes;
  for (int64_t j = 0; j < h; ++j, row += rowBytes) {
    std::memset(row, 0, static_cast<size_t>(rowBytes));
    int64_t y = top + j;
    if (y < 0 || y >= screenHeight) continue;
    for (int64_t i = std::max<int64_t>(0, -left); i < w && left + i < screenWidth; ++i) {
      uint8_t p = page[y * screenWidth + left + i];
      row[i / 2] |= static_cast<uint8_t>((i & 1) ? p : p << 4);
    }
  }
}

void PutImage(int x, int y, const void* bitmap, int16_t op) {
  const auto* in = static_cast<const uint8_t*>(bitmap);
  int64_t w = in[0] | (in[1] << 8), h = in[2] | (in[3] << 8);
  uint8_t* page = DrawingPage();
  const ClipRect& r = graphics.clip;
  int64_t left = AbsX(x), top = AbsY(y);
  int64_t rowBytes = (w + 1) / 2;
  int64_t firstCol = std::max<int64_t>(0, r.x1 - left), lastCol = std::min(w - 1, r.x2 - left);
  int64_t firstRow = std::max<int64_t>(0, r.y1 - top), lastRow = std::min(h - 1, r.y2 - top);
  for (int64_t j = firstRow; j <= lastRow; ++j) {
    const uint8_t* row = in + headerBytes + j * rowBytes;
    int64_t base = (top + j) * screenWidth + left;
    for (int64_t i = firstCol; i <= lastCol; ++i) {
      uint8_t p = (i & 1) ? (row[i / 2] & 15) : (row[i / 2] >> 4);
      page[base + i] = Combine(page[base + i], p, op);
    }
  }
}
