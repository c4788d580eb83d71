// Pictures of a page as the window shows it: the window's stretch of a page,
// row by row, as colour indices, and its PNG through the program's one PNG
// writer.
#include "output/Pictures.h"

#include <algorithm>
#include <vector>

#include "output/PictureStretch.h"
#include "output/Png.h"
#include "platform/Graphics.h"

// ---- Pictures ----

namespace {

constexpr int maxPictureHeight = maxPictureWidth * 3 / 4;
// Picture rows a page row can become: the rows start at ceil(r * height / 350).
constexpr int maxRowsPerPageRow = maxPictureHeight / screenHeight + 2;
constexpr uint32_t colourIndex[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// The stretch of the whole picture, and a copy of it whose rows all start at 0
// but for the page row being stretched, whose picture rows start at 0 and end at
// their count: StretchRect then writes that page row's picture rows into rows
// 0.. of the small buffers below, whatever the picture's height.
struct PictureWork {
  StretchArea area;
  StretchArea rowArea;
  uint32_t wide[maxRowsPerPageRow * maxPictureWidth];  // an index in each 32-bit pixel
  uint8_t narrow[maxRowsPerPageRow * maxPictureWidth];
};
PictureWork picture;

}  // namespace

StretchedRow StretchPageRow(const uint8_t* page, int pageRow, int left, int right) {
  StretchedRow out;
  const PageRect rect{left, pageRow, right, pageRow};
  int y = 0;
  StretchedRect(picture.area, rect, out.x, y, out.width, out.count);
  out.firstRow = y;
  if (out.count <= 0 || out.width <= 0) {
    out.count = 0;
    return out;
  }
  const int pitch = picture.area.width;
  picture.rowArea.rowStart[pageRow] = 0;
  picture.rowArea.rowStart[pageRow + 1] = out.count;
  StretchRect(picture.rowArea, page, colourIndex, rect, picture.wide, pitch);
  picture.rowArea.rowStart[pageRow + 1] = 0;
  for (int r = 0; r < out.count; ++r) {
    const uint32_t* from = picture.wide + r * pitch + out.x;
    uint8_t* to = picture.narrow + r * pitch + out.x;
    for (int i = 0; i < out.width; ++i) to[i] = static_cast<uint8_t>(from[i]);
  }
  out.rows = picture.narrow;
  return out;
}

const StretchArea& PictureArea() { return picture.area; }

int PictureHeight(int width) { return width * 3 / 4; }

void SetPictureWidth(int width) {
  width = std::clamp(width, minPictureWidth, maxPictureWidth);
  SetStretchArea(picture.area, width, PictureHeight(width));
  picture.rowArea = picture.area;
  std::fill(std::begin(picture.rowArea.rowStart), std::end(picture.rowArea.rowStart), 0);
}

// ---- PNG ----

namespace {

// The rows of the picture as PNG image data before compression: a filter byte
// of 0 (none) and two pixels a byte, the left one in the high half.
std::vector<uint8_t> RawImageData(const uint8_t* page) {
  const int width = picture.area.width;
  const size_t rowBytes = static_cast<size_t>(width + 1) / 2;
  std::vector<uint8_t> raw;
  raw.reserve((rowBytes + 1) * static_cast<size_t>(picture.area.height));
  for (int pageRow = 0; pageRow < screenHeight; ++pageRow) {
    const StretchedRow s = StretchPageRow(page, pageRow, 0, screenWidth - 1);
    for (int r = 0; r < s.count; ++r) {
      const uint8_t* row = s.rows + r * width;
      raw.push_back(0);
      for (int x = 0; x < width; x += 2) {
        raw.push_back(static_cast<uint8_t>(row[x] << 4 | (x + 1 < width ? row[x + 1] : 0)));
      }
    }
  }
  return raw;
}

}  // namespace

bool WritePicturePng(FILE* stream, const uint8_t* page) {
  return WritePalettePng(stream, picture.area.width, picture.area.height, RawImageData(page));
}
