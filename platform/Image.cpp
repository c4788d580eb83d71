// Images of screen rectangles. ImageSize answers what a 4-plane 16-colour
// image takes (a 6-byte header and, per row, four planes of one bit per pixel
// rounded up to bytes), as an unsigned 16-bit count. The image itself is kept
// in that space as a header (width, height, 16 bits each) and rows of two
// pixels per byte, the left pixel in the high half.
#include <algorithm>
#include <cstring>

#include "platform/GraphicsState.h"
#include "platform/TextRecord.h"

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

// Packs the w pixels of a screen row starting at column left (columns off the
// screen read as 0) two to a byte.
void PackRow(const uint8_t* screenRow, int64_t left, int64_t w, uint8_t* out) {
  int64_t from = std::max<int64_t>(0, -left);
  int64_t to = std::min<int64_t>(w, screenWidth - left);  // one past the last column on screen
  int64_t i = from;
  if (i < to && (i & 1)) {
    out[i / 2] |= screenRow[left + i] & 15;
    ++i;
  }
  for (; i + 1 < to; i += 2)
    out[i / 2] = static_cast<uint8_t>((screenRow[left + i] << 4) | (screenRow[left + i + 1] & 15));
  if (i < to) out[i / 2] |= static_cast<uint8_t>(screenRow[left + i] << 4);
}

// Copies the image's columns first..last (all on the screen) of one packed
// row to the screen row at columns left + first .. left + last.
void UnpackRow(const uint8_t* packed, int64_t first, int64_t last, uint8_t* screenRow, int64_t left) {
  uint8_t* dest = screenRow + (left + first);  // column left + first is on the screen
  int64_t i = first;
  if (i <= last && (i & 1)) {
    *dest++ = packed[i / 2] & 15;
    ++i;
  }
  for (; i + 1 <= last; i += 2) {
    uint8_t pair = packed[i / 2];
    *dest++ = pair >> 4;
    *dest++ = pair & 15;
  }
  if (i <= last) *dest = packed[i / 2] >> 4;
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
    PackRow(page + y * screenWidth, left, w, row);
  }
  if (textRecording != nullptr) NoteImageTaken(bitmap, left, top, w, h);
}

// The image's columns first..last (all on the screen) of one row go to the
// screen row at columns left + first .. left + last.
template <typename Combine>
void PutRow(const uint8_t* packed, int64_t first, int64_t last, uint8_t* screenRow, int64_t left, Combine combine) {
  for (int64_t i = first; i <= last; ++i) {
    uint8_t p = (i & 1) ? (packed[i / 2] & 15) : (packed[i / 2] >> 4);
    screenRow[left + i] = combine(screenRow[left + i], p);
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
  if (textRecording != nullptr && firstCol <= lastCol)
    NoteImagePut(bitmap, left, top, w, firstCol, lastCol, firstRow, lastRow, op == NormalPut);
  for (int64_t j = firstRow; j <= lastRow && firstCol <= lastCol; ++j) {
    const uint8_t* packed = in + headerBytes + j * rowBytes;
    uint8_t* screenRow = page + (top + j) * screenWidth;
    MarkRowWritten(page, top + j);
    switch (op) {
      case 1: PutRow(packed, firstCol, lastCol, screenRow, left, [](uint8_t o, uint8_t p) { return uint8_t(o ^ p); }); break;
      case 2: PutRow(packed, firstCol, lastCol, screenRow, left, [](uint8_t o, uint8_t p) { return uint8_t(o | p); }); break;
      case 3: PutRow(packed, firstCol, lastCol, screenRow, left, [](uint8_t o, uint8_t p) { return uint8_t(o & p); }); break;
      case 4: PutRow(packed, firstCol, lastCol, screenRow, left, [](uint8_t, uint8_t p) { return uint8_t(~p & 15); }); break;
      default: UnpackRow(packed, firstCol, lastCol, screenRow, left); break;  // copy
    }
  }
}
