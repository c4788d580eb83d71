// UTF-8 text drawn in the code page 437 font: every letter German and Spanish
// need draws a glyph of its own, and what the font lacks is a visible '?'.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/Font.h"
#include "platform/Graphics.h"
#include "platform/TextEncoding.h"
#include "platform/headless/Headless.h"
#include "tests/platform/HeadlessGraphics.h"

namespace {

// The 8 x 8 cell at (0, 0) after drawing text there, as 64 bits.
std::vector<bool> DrawnCell(const std::string& text) {
  ClearViewPort();
  SetColor(15);
  SetTextJustify(LeftText, TopText);
  OutTextXY(0, 0, text);
  std::vector<bool> cell;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) cell.push_back(GetPixel(x, y) == 15);
  return cell;
}

using TextEncoding = HeadlessGraphics;

TEST_F(TextEncoding, EveryGermanAndSpanishLetterDrawsAGlyphOfItsOwn) {
  const std::vector<std::string> letters = {"ä", "ö", "ü", "Ä", "Ö", "Ü", "ß", "á", "é",
                                            "í", "ó", "ú", "ñ", "Ñ", "É", "¿", "¡", "°"};
  const std::vector<bool> blank(64, false);
  const std::vector<bool> unknown = DrawnCell("?");
  std::set<std::vector<bool>> seen;
  for (const std::string& letter : letters) {
    SCOPED_TRACE(letter);
    ASSERT_EQ(GlyphCount(letter), 1u);
    const std::vector<bool> cell = DrawnCell(letter);
    EXPECT_NE(cell, blank);
    EXPECT_NE(cell, unknown);
    EXPECT_TRUE(seen.insert(cell).second) << "drawn like another letter";
  }
  // the base letters differ from their accented forms
  EXPECT_NE(DrawnCell("a"), DrawnCell("ä"));
  EXPECT_NE(DrawnCell("n"), DrawnCell("ñ"));
}

TEST_F(TextEncoding, CodesAndLengthsOfMixedAndBrokenText) {
  struct Case {
    std::string text;
    std::string codes;
  };
  const Case cases[] = {
      {"K in N/m", "K in N/m"},
      {"Dämpfung", "D\x84mpfung"},
      {"¿Qué?", "\xA8Qu\x82?"},
      {"Maße", "Ma\xE1" "e"},
      {"€ 5", "? 5"},                                   // not in the font
      {std::string("a\xC3"), "a?"},                     // a cut sequence
      {std::string("\xFF\xC3\xA4"), "?\x84"},           // a stray byte before a letter
      {std::string("\xE2\x82x"), "?x"},                 // a sequence broken by ASCII
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FontCodes(c.text), c.codes);
    EXPECT_EQ(GlyphCount(c.text), c.codes.size());
  }
}

TEST_F(TextEncoding, TextOfAccentedLettersIsAsWideAsItsCharacters) {
  ClearViewPort();
  SetColor(15);
  SetTextJustify(RightText, TopText);
  OutTextXY(639, 0, "Größe");  // five glyphs end at the right edge
  int leftmost = 640;
  for (int x = 0; x < 640; ++x)
    for (int y = 0; y < 8; ++y)
      if (GetPixel(x, y) == 15) leftmost = std::min(leftmost, x);
  EXPECT_GE(leftmost, 640 - 5 * 8);
  EXPECT_LT(leftmost, 640 - 4 * 8);
}

}  // namespace
