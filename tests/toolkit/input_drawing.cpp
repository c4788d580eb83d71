// The InputPort and the looks of input-screen elements, read back from the page.
#include <gtest/gtest.h>

#include <string>

#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/System.h"
#include "output/Png.h"
#include "platform/headless/Headless.h"
#include "tests/toolkit/input_fixture.h"
#include "toolkit/InputDrawing.h"
#include "toolkit/InputEditing.h"
#include "toolkit/Screen.h"

namespace {

using namespace inputtest;

class InputDrawing : public ::testing::Test {
 protected:
  void SetUp() override { StartInputScreen(false); }
  void TearDown() override { SavePageIfFailed(); }
};

int Pixel(int x, int y) { return PagePixel(0, x, y); }

int CountColour(int x1, int y1, int x2, int y2, int colour) {
  int count = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) count += Pixel(x, y) == colour;
  return count;
}

struct PortCase {
  Real left, right, bottom, top;
  int16_t pxLeft, pxTop, pxRight, pxBottom;
};

TEST_F(InputDrawing, DefineInputPortRoundsHalvesAway) {
  const PortCase cases[] = {
      {0, 1, 0, 1, 0, 0, 639, 349},
      {0, 1, 0, 0.92, 0, 28, 639, 349},
      {0.6, 0.4, 0, 1, 383, 0, 256, 349},       // the wrong order is accepted
      {0.5, 1, 0.5, 1, 320, 0, 639, 175},       // 319.5 and 174.5 round up
  };
  for (const PortCase& c : cases) {
    DefineInputPort(c.left, c.right, c.bottom, c.top);
    EXPECT_EQ(inputPortLeft, c.pxLeft);
    EXPECT_EQ(inputPortTop, c.pxTop);
    EXPECT_EQ(inputPortRight, c.pxRight);
    EXPECT_EQ(inputPortBottom, c.pxBottom);
  }
}

TEST_F(InputDrawing, EmptyInputPortEndsTheProgram) {
  void (*programs[])() = {[] { DefineInputPort(0.5, 0.5, 0, 1); }, [] { DefineInputPort(0, 1, 0.3, 0.3); }};
  for (auto program : programs) {
    StartInputScreen(false);
    ScriptKey(' ');
    EXPECT_EQ(RunHeadless(program), 1) << "a fatal message ends the program as a failure";
    const std::vector<uint8_t> shown = MessageStrip();
    EXPECT_EQ(shown, StripShowing("Error in definition of InputPort"));
  }
}

// Each display kind's box and text colours, with the four current colours all
// different; the box covers exactly its cells (one line high, 8 pixels a cell).
TEST_F(InputDrawing, ElementLooks) {
  struct LookCase {
    int16_t kind;
    int box;   // -1: no box
    int text;  // -1: no text
  };
  const LookCase cases[] = {
      {Label, 2, 14}, {TextField, 4, 11}, {NumberField, 4, 11}, {TextFieldCursor, 11, 4},
      {NumberFieldCursor, 11, 4}, {PlainText, -1, 14}, {8, -1, -1}, {-1, -1, -1},
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE(c.kind);
    ClearScreen();
    labelBackColor = 2;
    textColor = 14;
    fieldBackColor = 4;
    fieldTextColor = 11;
    DrawElement(10, 5, c.kind, "88");  // text at (75, 88); its box spans x 74..90, y 81..100
    if (c.box >= 0) {
      EXPECT_EQ(Pixel(74, 81), c.box);
      EXPECT_EQ(Pixel(90, 100), c.box);
      EXPECT_EQ(Pixel(74, 100), c.box);
    } else {
      EXPECT_EQ(Pixel(74, 81), 0);
    }
    EXPECT_EQ(Pixel(73, 90), 0);
    EXPECT_EQ(Pixel(91, 90), 0);
    EXPECT_EQ(Pixel(80, 80), 0);
    EXPECT_EQ(Pixel(80, 101), 0);
    if (c.text >= 0) {
      EXPECT_GT(CountColour(75, 88, 90, 95, c.text), 0);
    }
    if (c.box < 0 && c.text < 0) {
      EXPECT_EQ(CountColour(60, 70, 110, 110, 0), 51 * 41);
    }
    EXPECT_EQ(GetColor(), 14) << "the drawing colour is left at textColor";
  }
}

// Boxes of consecutive rows touch for both line heights: with 9, Round(4.5) is 5.
TEST_F(InputDrawing, BoxesOfConsecutiveRowsTouch) {
  struct HeightCase {
    int16_t lineHeight;
    int firstY, lastY;  // rows 5 and 6 together
  };
  const HeightCase cases[] = {{20, 81, 120}, {9, 38, 55}};
  for (const HeightCase& c : cases) {
    SCOPED_TRACE(c.lineHeight);
    ClearScreen();
    lineHeight = c.lineHeight;
    DrawCellBox(10, 5, 2, 4);
    DrawCellBox(10, 6, 2, 4);
    for (int y = 0; y < screenHeight; ++y)
      EXPECT_EQ(Pixel(80, y), y >= c.firstY && y <= c.lastY ? 4 : 0) << "y " << y;
  }
}

// Buttons drawn in the InputPort with the colours of a drawn screen: outline and
// dot in textColor 15, fill 0 (7 in the cursor look), port colour 1 around.
TEST_F(InputDrawing, OptionButtonLooks) {
  struct ButtonCase {
    int16_t kind;
    const char* text;
    int centre;  // -1: not checked (an X may cross it)
    int ring;
    bool cross;
  };
  const ButtonCase cases[] = {
      {OptionButton, "F", 0, 0, false},        {OptionButton, "T", 15, 0, false},
      {OptionButton, "X", -1, 0, true},        {OptionButton, "", -1, 0, true},
      {OptionButton, " ", -1, 0, true},        {OptionButtonCursor, "X", 7, 7, false},
      {OptionButtonCursor, "T", 15, 7, false}, {OptionButtonCursor, "F", 7, 7, false},
  };
  StartInputScreen(true);
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(std::string(c.kind == OptionButton ? "button " : "cursor ") + "'" + c.text + "'");
    DrawInputScreen(InputScreen{});
    const int mouseCounter = MouseShowCounter();
    DrawElement(10, 5, c.kind, c.text);
    const int cx = 76, cy = 28 + 94;  // Round(8 * 9.5), the port's top + Round(20 * 4.7)
    if (c.centre >= 0) {
      EXPECT_EQ(Pixel(cx, cy), c.centre);
    }
    EXPECT_EQ(Pixel(cx - 5, cy + 2), c.ring);
    EXPECT_EQ(Pixel(cx, cy - 8), 15) << "outline";
    EXPECT_EQ(Pixel(cx - 8, cy - 8), 1) << "outside the ellipse";
    if (c.text != std::string("T")) {
      EXPECT_EQ(CountColour(cx - 1, cy - 4, cx + 4, cy + 1, 15) > 0, c.cross);
    }
    EXPECT_EQ(MouseShowCounter(), mouseCounter);
  }
}

// The cell at a field's first character, seen through its box's top-left pixel: 0
// in the normal look, 15 in the cursor look.
int CursorCorner() { return Pixel(74, 28 + 81); }

TEST_F(InputDrawing, CursorBlinksAfterBlinkRoundsPasses) {
  struct BlinkCase {
    int idlePolls;
    int corner;
  };
  const BlinkCase cases[] = {{10, 0}, {11, 15}, {21, 15}, {22, 0}, {33, 15}};
  for (const BlinkCase& c : cases) {
    SCOPED_TRACE(c.idlePolls);
    StartInputScreen(false);
    blinkRounds = 10;
    DrawInputScreen(InputScreen{});
    DrawElement(10, 5, NumberField, "3");
    const int yield = idleYieldMicros;
    ScriptIdle(c.idlePolls);
    EXPECT_THROW(WaitBlinking(10, 5, NumberField, '3'), ScriptExhausted);
    EXPECT_EQ(CursorCorner(), c.corner);
    EXPECT_EQ(idleYieldMicros, yield) << "the idle yield is restored";
  }
}

TEST_F(InputDrawing, KeyEndsTheBlinkInTheNormalLook) {
  StartInputScreen(true);
  blinkRounds = 10;
  DrawInputScreen(InputScreen{});
  ScriptIdle(30);
  ScriptKey('5');
  ScriptIdle(1);  // the mouse read in the pass that sees the key
  EXPECT_EQ(WaitBlinking(10, 5, NumberField, '3'), BlinkEvent::Key);
  EXPECT_EQ(CursorCorner(), 0);
  EXPECT_NE(MouseShowCounter(), 0) << "the mouse cursor is hidden again";
  EXPECT_EQ(ReadKey(), '5') << "the key is left for the caller";
  ScriptIdle(2);
  EXPECT_THROW(WaitBlinking(10, 5, NumberField, '3'), ScriptExhausted);
  EXPECT_EQ(MouseShowCounter(), 0) << "the mouse cursor is shown while waiting";
}

// The data screen as the user sees it (also written as a picture to look at).
TEST_F(InputDrawing, DataScreen) {
  const InputScreen screen = ParseLines(DataScreenTemplate());
  ShowMessage("Press <ENTER> to accept data");
  DrawDateBox();
  DrawInputScreen(screen);
  WritePagePng(0, std::string(VENTARIS_TEST_OUTPUT) + "/input_data_screen.png");
  EXPECT_EQ(Pixel(0, 28), 15) << "frame";
  EXPECT_EQ(Pixel(639, 349), 15) << "frame";
  EXPECT_EQ(Pixel(1, 29), 1) << "port fill";
  EXPECT_EQ(Pixel(218, 89), 0) << "field 1 box, top left";
  EXPECT_EQ(Pixel(242, 108), 0) << "field 1 box, bottom right";
  EXPECT_EQ(Pixel(217, 95), 1) << "left of field 1";
  EXPECT_EQ(Pixel(243, 95), 1) << "right of field 1";
  EXPECT_GT(CountColour(219, 96, 234, 103, 15), 0) << "the text 30";
  EXPECT_GT(CountColour(11, 36, 74, 43, 15), 0) << "the title";
}

}  // namespace
