#pragma once
// Reads text in the 8 x 8 font back from a page, wherever it stands along a row
// or a column: each printable glyph is matched exactly (ink in one colour where
// the glyph has ink, no ink where it has none), so a label that another text
// overprints, or that is cut, reads differently from the one intended.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Font.h"
#include "platform/Graphics.h"

struct ReadText {
  std::string text;  // glyphs found, one space for each free cell between them
  int first = -1;    // x (row) or y (column) of the first glyph's first pixel
  int last = -1;     // ... and of the last glyph's last pixel
};

namespace screen_text {

inline bool Ink(int page, int x, int y, int colour) {
  return x >= 0 && x < screenWidth && y >= 0 && y < screenHeight && PagePixel(page, x, y) == colour;
}

inline bool GlyphBit(unsigned char c, int row, int column) { return (fontGlyphs[c][row] & (0x80 >> column)) != 0; }

// The glyph drawn horizontally with its top-left pixel at (x, top), or 0.
inline char RowGlyphAt(int page, int x, int top, int colour) {
  for (int c = 33; c < 127; ++c) {
    bool same = true;
    for (int r = 0; r < glyphSize && same; ++r) {
      for (int k = 0; k < glyphSize && same; ++k) same = Ink(page, x + k, top + r, colour) == GlyphBit(c, r, k);
    }
    if (same) return static_cast<char>(c);
  }
  return 0;
}

// The glyph written upward whose first column along the text (its bottom row on
// the screen) is row y and whose glyph rows run rightward from column left.
inline char ColumnGlyphAt(int page, int left, int y, int colour) {
  for (int c = 33; c < 127; ++c) {
    bool same = true;
    for (int r = 0; r < glyphSize && same; ++r) {
      for (int k = 0; k < glyphSize && same; ++k) same = Ink(page, left + r, y - k, colour) == GlyphBit(c, r, k);
    }
    if (same) return static_cast<char>(c);
  }
  return 0;
}

inline void Append(ReadText& read, char glyph, int start, int end) {
  if (read.first >= 0) read.text.append(static_cast<size_t>((std::abs(start - read.last) - 1) / glyphSize), ' ');
  if (read.first < 0) read.first = start;
  read.text += glyph;
  read.last = end;
}

}  // namespace screen_text

// Horizontal text whose glyph cells start at row `top`, between columns x1 and x2.
inline ReadText ReadRow(int page, int top, int x1, int x2, int colour) {
  ReadText read;
  for (int x = x1; x + glyphSize - 1 <= x2;) {
    const char glyph = screen_text::RowGlyphAt(page, x, top, colour);
    if (glyph == 0) {
      ++x;
      continue;
    }
    screen_text::Append(read, glyph, x, x + glyphSize - 1);
    x += glyphSize;
  }
  return read;
}

// Upward text whose glyph cells start at column `left`, between rows y1 and y2,
// read from the bottom (where it begins) up.
inline ReadText ReadColumn(int page, int left, int y1, int y2, int colour) {
  ReadText read;
  for (int y = y2; y - glyphSize + 1 >= y1;) {
    const char glyph = screen_text::ColumnGlyphAt(page, left, y, colour);
    if (glyph == 0) {
      --y;
      continue;
    }
    screen_text::Append(read, glyph, y, y - glyphSize + 1);
    y -= glyphSize;
  }
  return read;
}
