// Text in the 8 x 8 font: horizontal, or rotated a quarter turn counter-
// clockwise so that it reads upward. Justification places the text's box
// around the given point; the set pixels of each glyph are drawn in the
// drawing colour, clipped pixel by pixel.
#include <algorithm>

#include "platform/Font.h"
#include "platform/GraphicsState.h"
#include "platform/TextEncoding.h"
#include "platform/TextRecord.h"

namespace {

constexpr int maxCharSize = 10;

// Start of a box of the given extent justified at p: 0 starts at p, 1 centres
// on p, 2 ends at p.
int64_t JustifiedStart(int64_t p, int64_t extent, int justify) {
  if (justify == 1) return p - extent / 2;
  if (justify == 2) return p - extent + 1;
  return p;
}

// The pixel (u, v) of the text laid out horizontally (u along the text, v
// down the glyphs), drawn at (left, top) in the current direction; a text
// reading upward has its first character at the bottom, glyph tops to the left.
struct TextPlacement {
  int64_t left;
  int64_t top;
  int64_t length;  // extent along the text in pixels
  bool upward;
};

void PlotTextPixel(uint8_t* page, const TextPlacement& at, int64_t u, int64_t v, uint8_t c) {
  const int64_t x = at.upward ? at.left + v : at.left + u;
  const int64_t y = at.upward ? at.top + (at.length - 1 - u) : at.top + v;
  if (textRecording != nullptr) NoteInk(x, y);
  PlotClipped(page, x, y, c);
}

void DrawGlyph(uint8_t* page, const TextPlacement& at, int64_t offset, unsigned char ch, int size, uint8_t c) {
  for (int row = 0; row < glyphSize; ++row) {
    uint8_t bits = fontGlyphs[ch][row];
    for (int col = 0; col < glyphSize; ++col) {
      if ((bits & (0x80 >> col)) == 0) continue;
      for (int sy = 0; sy < size; ++sy)
        for (int sx = 0; sx < size; ++sx) PlotTextPixel(page, at, offset + col * size + sx, row * size + sy, c);
    }
  }
}

}  // namespace

void SetTextStyle(int font, int direction, int charSize) {
  graphics.font = DefaultFont;
  (void)font;  // the 8 x 8 bitmap font is the only one
  graphics.direction = direction == VertDir ? VertDir : HorizDir;
  graphics.charSize = std::clamp(charSize, 1, maxCharSize);
}

void SetTextJustify(int horiz, int vert) {
  graphics.justH = std::clamp(horiz, 0, 2);
  graphics.justV = std::clamp(vert, 0, 2);
}

void OutTextXY(int x, int y, std::string_view text) {
  if (text.empty()) return;
  uint8_t* page = DrawingPage();
  int size = graphics.charSize;
  int64_t cell = glyphSize * size;
  int64_t length = cell * static_cast<int64_t>(GlyphCount(text));
  bool upward = graphics.direction == VertDir;
  int64_t width = upward ? cell : length;
  int64_t height = upward ? length : cell;
  // vertical justification counts 0 as bottom and 2 as top: flip it to the
  // 0-starts-at-the-point sense of JustifiedStart.
  TextPlacement at{JustifiedStart(AbsX(x), width, graphics.justH),
                   JustifiedStart(AbsY(y), height, 2 - graphics.justV), length, upward};
  NoteGlyphRun(text, upward, at.left, at.top, cell, length);
  int64_t offset = 0;
  for (size_t i = 0; i < text.size(); offset += cell)
    DrawGlyph(page, at, offset, NextFontCode(text, i), size, graphics.color);
  NoteGlyphRunEnd();
}
