#pragma once
// Shared fixture of the toolkit tests: a fresh headless platform and toolkit for
// every test, graphics opened the way the program opens it, and readers of the
// framebuffer (pixels, regions, text written in the 8 x 8 font).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "tests/common/RunCaught.h"

#include "platform/Graphics.h"
#include "platform/System.h"
#include "output/Png.h"
#include "platform/headless/Headless.h"
#include "toolkit/InputDrawing.h"
#include "toolkit/Screen.h"

namespace fixture {


inline int Pixel(int x, int y) { return PagePixel(ActivePage(), x, y); }

// Number of pixels of the colour in the absolute rectangle (corners included).
inline int CountColor(int x1, int y1, int x2, int y2, int color) {
  int n = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) n += Pixel(x, y) == color ? 1 : 0;
  }
  return n;
}

inline int CountNot(int x1, int y1, int x2, int y2, int color) {
  return (x2 - x1 + 1) * (y2 - y1 + 1) - CountColor(x1, y1, x2, y2, color);
}

inline bool PagesEqual(int a, int b) {
  for (int y = 0; y < screenHeight; ++y) {
    for (int x = 0; x < screenWidth; ++x) {
      if (PagePixel(a, x, y) != PagePixel(b, x, y)) return false;
    }
  }
  return true;
}

// The 8 x 8 cell at (x, y) as 64 bits: one bit per pixel of the colour.
inline uint64_t CellMask(int x, int y, int color) {
  uint64_t mask = 0;
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      int px = x + c, py = y + r;
      bool on = px >= 0 && px < screenWidth && py >= 0 && py < screenHeight && Pixel(px, py) == color;
      mask = (mask << 1) | (on ? 1u : 0u);
    }
  }
  return mask;
}

// Masks of the printable characters as the platform's font draws them.
inline std::array<uint64_t, 128>& GlyphMasks() {
  static std::array<uint64_t, 128> masks{};
  static bool built = false;
  if (!built) {
    UseHeadlessBackend();
    SetViewPort(0, 0, screenWidth - 1, screenHeight - 1, false);
    SetTextStyle(DefaultFont, HorizDir, 1);
    SetTextJustify(LeftText, TopText);
    SetColor(15);
    for (int c = 32; c < 127; ++c) {
      ClearViewPort();
      const char text[2] = {static_cast<char>(c), 0};
      OutTextXY(0, 0, text);
      masks[c] = CellMask(0, 0, 15);
    }
    built = true;
  }
  return masks;
}

// Reads n characters written left to right from (x, y), their top-left corner, in
// the colour; an unknown cell reads '?', trailing blanks are dropped.
inline std::string TextAt(int x, int y, int n, int color) {
  const std::array<uint64_t, 128>& masks = GlyphMasks();
  std::string text;
  for (int i = 0; i < n; ++i) {
    uint64_t cell = CellMask(x + 8 * i, y, color);
    char found = '?';
    for (int c = 32; c < 127; ++c) {
      if (masks[c] == cell) {
        found = static_cast<char>(c);
        break;
      }
    }
    text += found;
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Text of n characters centred on (x, y), as a caption box writes it.
inline std::string CentredTextAt(int x, int y, int n, int color) {
  return TextAt(x - 4 * n, y - 4, n, color);
}

// The text of the message line, which starts at cell (2, 1).
inline std::string MessageText() {
  int16_t x = 0, y = 0;
  CellToPixel(2, 1, x, y);
  return TextAt(x, y, (screenWidth - x) / 8, textColor);
}

}  // namespace fixture

class ToolkitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture::GlyphMasks();
    UseHeadlessBackend();
    ResetScreenSettings();
    ResetInputState();
    SetHeadlessMousePresent(false);
  }

  // Writes the visible page for a look when a test fails.
  void TearDown() override {
    if (!HasFailure()) return;
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    WritePagePng(VisualPage(), std::string(VENTARIS_TEST_OUTPUT) + "/" + name + ".png");
  }

  // Graphics opened as the program opens it: VGA, 640 x 350 with two pages.
  static void OpenGraphics(bool withMouse = false) {
    SetHeadlessMousePresent(withMouse);
    graphDriver = VGA;
    graphMode = VGAMed;
    StartGraphics();
  }
};
