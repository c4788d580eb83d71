// Graphics start-up, the message line, caption and date boxes, beep, keys, numbers.
#include <cmath>
#include <limits>

#include "platform/Input.h"
#include "tests/toolkit/Fixture.h"
#include "toolkit/Language.h"
#include "toolkit/Mouse.h"
#include "toolkit/Viewports.h"

using namespace fixture;

using ScreenTest = ToolkitTest;

// A narrow width never cuts: 123456 at width 3 comes out whole, while 7 at width 2 gets a leading
// space. Negative numbers and decimals follow the same rule, so 3.14159 at width 6 with 2 decimals
// becomes two spaces and 3.14.
TEST_F(ScreenTest, NumToStrFormatsFixedPointPaddedAndCut) {
  struct Case {
    Real x;
    int16_t width, decimals;
    const char* text;
  } cases[] = {
      {7, 2, 0, " 7"},      {50, 0, 0, "50"},         {3.14159, 6, 2, "  3.14"},
      {-2.5, 0, 1, "-2.5"}, {123456, 3, 0, "123456"}, {0.25, 5, 3, "0.250"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumToStr(c.x, c.width, c.decimals), c.text)
        << "NumToStr(" << c.x << ", " << c.width << ", " << c.decimals << ")";
  }
  // The cut keeps the leading digits, which is why the text still begins with 100, the first
  // digits of 1e100.
  std::string huge = NumToStr(1e100, 0, 0);
  EXPECT_EQ(huge.size(), 80u) << "a number of 101 digits is cut to 80 characters";
  EXPECT_EQ(huge.substr(0, 3), "100");
}

// Month and day carry no leading zero but the year keeps both digits, so November 5, 2001 reads
// 11/5/01 and not 11/5/1.
TEST_F(ScreenTest, DateTextIsMonthDayAndTwoDigitYear) {
  struct Case {
    uint16_t year, month, day;
    const char* text;
  } cases[] = {{1994, 6, 1, "6/1/94"}, {2007, 12, 25, "12/25/07"}, {2001, 11, 5, "11/5/01"}};
  for (const Case& c : cases) {
    SetHeadlessDate(c.year, c.month, c.day);
    EXPECT_EQ(DateText(), c.text) << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST_F(ScreenTest, StartGraphicsSetsUpTheWholeScreen) {
  SetHeadlessMousePresent(true);
  graphDriver = VGA;
  graphMode = VGAMed;
  StartGraphics();
  EXPECT_TRUE(graphicsOpen);
  EXPECT_TRUE(mousePresent);
  // The counter is 0 while the cursor shows, so a value other than 0 means hidden.
  EXPECT_NE(MouseShowCounter(), 0) << "the reset leaves the cursor hidden";
  EXPECT_EQ(inputPortLeft, 0);
  EXPECT_EQ(inputPortTop, 0);
  EXPECT_EQ(inputPortRight, 639);
  EXPECT_EQ(inputPortBottom, 349);
  // Entry 0 spans the middle 80 percent of the page: 0.1 * 639 = 63.9 rounds to 64 and 0.9 * 639 =
  // 575.1 to 575, while 0.1 * 349 = 34.9 rounds to 35 and 0.9 * 349 = 314.1 to 314.
  const ViewportRec& v = viewports[0];
  EXPECT_EQ(v.left, 64);
  EXPECT_EQ(v.top, 35);
  EXPECT_EQ(v.right, 575);
  EXPECT_EQ(v.bottom, 314);
  EXPECT_EQ(currentViewport, 0);
  EXPECT_EQ(currentScale, 0);
  EXPECT_EQ(CountNot(0, 0, 639, 349, 0), 0) << "the screen is cleared";
  EXPECT_EQ(lineHeight, 20);
  EXPECT_EQ(blinkRounds, 1000);
}

// Of the modes tried, CGA's alone is replaced, 0 becoming 4. VGA gets the tall lines and the
// longer blink, and the two drivers that keep the low settings for fill and box colour are CGA and
// MCGA.
TEST_F(ScreenTest, DriverAdjustmentsBeforeOpening) {
  struct Case {
    int16_t driver, mode;
    int16_t wantMode, wantLineHeight, wantBlink, wantFill, wantBox;
  } cases[] = {
      {CGA, 0, 4, 9, 500, 0, 0},
      {MCGA, 2, 2, 9, 500, 0, 0},
      {EGA64, 1, 1, 9, 500, 8, 1},
      {VGA, VGAMed, VGAMed, 20, 1000, 8, 1},
  };
  for (const Case& c : cases) {
    // Each round starts from a new backend and default settings, so that values adjusted for one
    // driver, such as a line height of 9, can't pass for the next one's.
    UseHeadlessBackend();
    ResetScreenSettings();
    graphDriver = c.driver;
    graphMode = c.mode;
    // The outcome is dropped on purpose: the settings are compared whether StartGraphics returns
    // or halts.
    RunCaught([] { StartGraphics(); });
    SCOPED_TRACE("driver " + std::to_string(c.driver));
    EXPECT_EQ(graphMode, c.wantMode);
    EXPECT_EQ(lineHeight, c.wantLineHeight);
    EXPECT_EQ(blinkRounds, c.wantBlink);
    EXPECT_EQ(viewportFillColor, c.wantFill);
    EXPECT_EQ(boxColor, c.wantBox);
    EXPECT_EQ(foregroundColor, 15);
  }
}

TEST_F(ScreenTest, SecondStartGraphicsSkipsOpeningButResetsTheRest) {
  OpenGraphics(true);
  SetHeadlessDisplayAvailable(false);  // opening the library again would fail now
  // Everything from here to the shown cursor is set to a value StartGraphics does not produce, so
  // each later check can pass only if that item was reset.
  viewports[0] = ViewportRec{1, 2, 3, 4};
  currentViewport = 5;
  currentScale = 3;
  inputPortRight = 100;
  PutPixel(300, 200, 14);
  ShowMouse();
  // Without a shown cursor at this point, the last check of the test would pass even if the mouse
  // had not been reset.
  ASSERT_EQ(MouseShowCounter(), 0);
  // A second opening would find no display, write an error line and wait for a key, so a plain
  // return with an empty console shows that opening was skipped.
  EXPECT_EQ(RunCaught([] { StartGraphics(); }), returned);
  EXPECT_TRUE(ConsoleLines().empty());
  EXPECT_EQ(viewports[0].left, 64);
  EXPECT_EQ(viewports[0].bottom, 314);
  EXPECT_EQ(currentViewport, 0);
  EXPECT_EQ(currentScale, 0);
  EXPECT_EQ(inputPortRight, 639);
  EXPECT_EQ(Pixel(300, 200), 0);
  EXPECT_NE(MouseShowCounter(), 0) << "the mouse was reset";
}

// A whole program under the headless backend: start, a message, a fatal error.
void ProgramWithFatalViewport() {
  graphDriver = VGA;
  graphMode = VGAMed;
  StartGraphics();
  ShowMessage("starting");
  // The bounds are valid and 20 is one past the last entry, so the number alone stops the program
  // here.
  DefineViewport(20, 0.1, 0.2, 0.1, 0.2);
  ShowMessage("not reached");
}

TEST_F(ScreenTest, HeadlessRunFromStartToFatalHalt) {
  // This key answers the wait after the fatal message. With an empty script the run would end as
  // scriptOut and not with code 1.
  ScriptKey('x');
  EXPECT_EQ(RunHeadless(ProgramWithFatalViewport), 1);
  EXPECT_EQ(MessageText(), "Error in viewport number 20.  vNum must be less than 20.");
}

// Needs the display switched off by the caller, so that StartGraphics halts before the message is
// reached.
void ProgramWithoutDisplay() {
  graphDriver = VGA;
  graphMode = VGAMed;
  StartGraphics();
  ShowMessage("not reached");
}

TEST_F(ScreenTest, GraphicsErrorWritesTheLineWaitsForAKeyAndHalts) {
  SetHeadlessDisplayAvailable(false);
  EXPECT_EQ(RunHeadless(ProgramWithoutDisplay), scriptOut) << "it waits for a key";
  // An assertion, because the next line reads element 0 and must not run on an empty list.
  ASSERT_EQ(ConsoleLines().size(), 1u);
  const std::string line = ConsoleLines()[0];
  EXPECT_EQ(line.rfind("Graphics Error: ", 0), 0u) << line;
  EXPECT_GT(line.size(), 16u) << "the library's error text follows";

  // The second run repeats the failure from a fresh state, this time with a key to answer the
  // wait, and so gets as far as the halt code.
  UseHeadlessBackend();
  ResetScreenSettings();
  SetHeadlessDisplayAvailable(false);
  ScriptKey('x');
  EXPECT_EQ(RunHeadless(ProgramWithoutDisplay), 1) << "a failure, not a success";
  EXPECT_FALSE(graphicsOpen);
}

// The line in the language in use.
TEST_F(ScreenTest, GraphicsErrorIsInTheLanguageInUse) {
  struct Case {
    Language language;
    const char* line;
  };
  const Case cases[] = {{Language::german, "Grafikfehler: Keine Grafikanzeige gefunden"},
                        {Language::spanish, "Error gráfico: No se encontró una pantalla gráfica"}};
  for (const Case& c : cases) {
    UseHeadlessBackend();
    ResetScreenSettings();
    SetHeadlessDisplayAvailable(false);
    NameLanguage(c.language);
    ScriptKey('x');
    EXPECT_EQ(RunHeadless(ProgramWithoutDisplay), 1);
    ASSERT_EQ(ConsoleLines().size(), 1u);
    EXPECT_EQ(ConsoleLines()[0], c.line);
  }
  // The loop ends with Spanish in use, so the language is put back.
  ResetLanguage();
}

TEST_F(ScreenTest, StopGraphicsClearsAndCloses) {
  OpenGraphics();
  // Puts something on the page first, so that the check for a blank page means something.
  ShowMessage("something");
  StopGraphics();
  EXPECT_FALSE(graphicsOpen);
  EXPECT_EQ(CountNot(0, 0, 639, 349, 0), 0);
}

TEST_F(ScreenTest, MessageBarSpansTheTopStrip) {
  OpenGraphics();
  SetFillStyle(SolidFill, 4);
  Bar(0, 0, 639, 349);  // red beneath, to see what is painted
  // With lineHeight at 20 the bar ends at row 20 div 2 + 10 = 20, and its right outline at column
  // 638 leaves column 639 red.
  ShowMessage("Hello there");
  EXPECT_EQ(MessageText(), "Hello there");
  EXPECT_EQ(Pixel(0, 10), 15) << "left outline";
  EXPECT_EQ(Pixel(638, 10), 15) << "right outline at GetMaxX - 1";
  EXPECT_EQ(Pixel(300, 0), 15) << "top outline";
  EXPECT_EQ(Pixel(300, 20), 15) << "bottom outline at lineHeight div 2 + 10";
  EXPECT_EQ(Pixel(5, 5), 1) << "blue fill";
  EXPECT_EQ(Pixel(630, 18), 1);
  EXPECT_EQ(CountColor(0, 21, 639, 21, 4), 640) << "row 21 is left alone";
  EXPECT_EQ(Pixel(639, 10), 4) << "the side face is not filled";
}

TEST_F(ScreenTest, EmptyMessageBlanksTheWholeStrip) {
  OpenGraphics();
  SetFillStyle(SolidFill, 4);
  Bar(0, 0, 639, 349);
  ShowMessage("Hello there");
  // Erasing reaches one column further than the bar does: column 639 turns black too, and no
  // outline is drawn.
  ShowMessage("");
  EXPECT_EQ(CountNot(0, 0, 639, 20, 0), 0) << "black from (0, 0) to (GetMaxX, 20)";
  EXPECT_EQ(CountColor(0, 21, 639, 21, 4), 640);
}

TEST_F(ScreenTest, MessageBarWithLowResolutionLineHeight) {
  OpenGraphics();
  // Set after opening, because StartGraphics would put it back to 20 for VGA. The bar now ends at
  // row 9 div 2 + 10 = 14.
  lineHeight = 9;
  ShowMessage("Hi");
  EXPECT_EQ(Pixel(300, 14), 15) << "bar rows 0 to 14";
  EXPECT_EQ(Pixel(300, 13), 1);
  EXPECT_EQ(Pixel(300, 15), 0);
  EXPECT_EQ(TextAt(11, 4, 2, 15), "Hi") << "text at cell (2, 1) = (11, 4)";
}

TEST_F(ScreenTest, MessageLeavesTheFullScreenViewport) {
  OpenGraphics();
  // Drawing is relative to the selected viewport and clipped to it, so if ShowMessage left this
  // one selected, the pixel below would fall outside it.
  SelectViewport(0);
  ShowMessage("x");
  PutPixel(10, 340, 14);  // outside viewport 0: lands there only on the full screen
  EXPECT_EQ(Pixel(10, 340), 14);
}

TEST_F(ScreenTest, FatalErrorShowsTheMessageWaitsAndHalts) {
  OpenGraphics();
  EXPECT_EQ(RunCaught([] { FatalError("Out of luck"); }), scriptOut) << "waits for a key";
  // The text is up although no key ever came, so it is drawn before the wait.
  EXPECT_EQ(MessageText(), "Out of luck");
  ScriptKey('k');
  EXPECT_EQ(RunCaught([] { FatalError("Out of luck"); }), 1) << "a failure, not a success";
}

TEST_F(ScreenTest, WaitKeyTakesOneWholeKey) {
  OpenGraphics();
  // An extended key arrives as two characters, 0 and then 81. Taking just the first would leave 81
  // for ReadKey in place of 'a'.
  ScriptExtendedKey(81);
  ScriptKey('a');
  WaitKey();
  EXPECT_EQ(ReadKey(), 'a') << "an extended key's scan code is taken with its 0";
  ScriptKey('b');
  ScriptKey('c');
  WaitKey();
  EXPECT_EQ(ReadKey(), 'c') << "a plain key is one character";
}

TEST_F(ScreenTest, BeepIsA220HzToneOf200Ms) {
  OpenGraphics();
  // The headless clock is read before and after, which shows that Beep holds its caller for the
  // whole tone.
  uint32_t before = VirtualMillis();
  Beep();
  ASSERT_EQ(RecordedTones().size(), 1u);
  EXPECT_EQ(RecordedTones()[0].hz, 220);
  EXPECT_EQ(RecordedTones()[0].durationMs, 200u);
  EXPECT_EQ(VirtualMillis() - before, 200u);
}

TEST_F(ScreenTest, BannerWaitsForAKeyThenErases) {
  OpenGraphics();
  // The run stops inside the wait, so the banner can be read before the second call erases it.
  EXPECT_EQ(RunCaught([] { ShowBanner(); }), scriptOut);
  EXPECT_EQ(MessageText(), "VENTARIS screen toolkit, version 1.0");
  ScriptKey(' ');
  ShowBanner();
  EXPECT_EQ(CountNot(0, 0, 639, 20, 0), 0);
}

// Only highlight 1 swaps the colours to blue on white; 2 is treated like 0. The text is cut to ten
// characters, A to J, which at 8 pixels each fill the box from 200 - 40 = 160 to 200 + 40 = 240.
TEST_F(ScreenTest, CaptionBoxColoursAndCut) {
  OpenGraphics();
  struct Case {
    int16_t highlight;
    int fill, ink;
  } cases[] = {{1, 15, 1}, {0, 1, 15}, {2, 1, 15}};
  for (const Case& c : cases) {
    ClearScreen();
    DrawCaptionBox(200, 100, c.highlight, "ABCDEFGHIJKL");
    SCOPED_TRACE("highlight " + std::to_string(c.highlight));
    EXPECT_EQ(Pixel(162, 94), c.fill) << "inside the box, above the text";
    EXPECT_EQ(Pixel(160, 94), 15) << "left outline at x - 5 * charWidth";
    EXPECT_EQ(Pixel(240, 94), 15) << "right outline";
    EXPECT_EQ(Pixel(200, 92), 15) << "top outline at y - 8";
    EXPECT_EQ(Pixel(200, 108), 15) << "bottom outline at y + 8";
    EXPECT_EQ(Pixel(200, 110), 0);
    // The first cell shares its left column with the outline: read from the second.
    EXPECT_EQ(TextAt(168, 96, 9, c.ink), "BCDEFGHIJ");
    EXPECT_EQ(CountColor(150, 96, 159, 103, c.ink), 0) << "nothing left of the ten characters";
    // An eleventh character would occupy columns 240 to 247, so ink beyond the outline would give
    // it away.
    EXPECT_EQ(CountColor(244, 96, 250, 103, c.ink), 0) << "no eleventh character";
  }
}

TEST_F(ScreenTest, DateBoxAtTheRightEndOfTheStrip) {
  OpenGraphics();
  SetHeadlessDate(1994, 6, 1);
  // The box has the caption box's measures around (579, 12): 40 pixels to either side and 8 above
  // and below.
  DrawDateBox();
  EXPECT_EQ(Pixel(539, 12), 15) << "left edge x 539";
  EXPECT_EQ(Pixel(619, 12), 15) << "right edge x 619";
  EXPECT_EQ(Pixel(579, 4), 15) << "top y 4";
  EXPECT_EQ(Pixel(579, 20), 15) << "bottom y 20";
  EXPECT_EQ(Pixel(538, 12), 0);
  EXPECT_EQ(Pixel(545, 6), 1) << "plain blue fill";
  EXPECT_EQ(CentredTextAt(579, 12, 6, 15), "6/1/94");
}
