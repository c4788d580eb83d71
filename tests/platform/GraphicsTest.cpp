// Pixel tests of the drawing operations, read back from the framebuffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "platform/Graphics.h"
#include "platform/headless/Headless.h"
#include "tests/platform/HeadlessGraphics.h"

namespace {

// Each test draws through the graphics library's own calls and then reads the page memory back,
// comparing single pixels or the number of pixels of one colour in a rectangle. The inherited
// fixture reopens the library before a test, so a test starts from cleared pages and starting
// settings and depends on no other. Drawing calls take coordinates relative to the viewport, while
// the checks use absolute ones. The last test compares whole pages before and after a drawing call
// with the rows the library noted as written.
class Graphics : public HeadlessGraphics {
 protected:
  // Reads the page that is active at the time of the call, so after SetActivePage the same
  // coordinates mean another page. The viewport plays no part: a test adds its origin by hand.
  static int Px(int x, int y) { return PagePixel(ActivePage(), x, y); }
  // Pixels of colour c inside the absolute rectangle.
  static int Count(int x1, int y1, int x2, int y2, int c) {
    int n = 0;
    // Both corners are included: 10 to 20 is 11 columns, which is why an 11 x 11 square counts
    // 121.
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += Px(x, y) == c;
    return n;
  }
};

TEST_F(Graphics, ClippingOnStopsAtTheViewportAndOffStopsAtTheScreen) {
  // Row 10 of this viewport is screen row 110, and columns 100 to 199 belong to it. The line runs
  // past both sides, so the pixels at 99 and 200 show where it is cut.
  SetViewPort(100, 100, 199, 149, true);
  SetColor(14);
  Line(-50, 10, 500, 10);
  EXPECT_EQ(Px(99, 110), 0);
  EXPECT_EQ(Px(100, 110), 14);
  EXPECT_EQ(Px(199, 110), 14);
  EXPECT_EQ(Px(200, 110), 0);

  // The same viewport without clipping still moves the origin: the line runs from x = -50 to 1000
  // on row 120, and the screen's 640 columns are what remains of it.
  SetViewPort(100, 100, 199, 149, false);
  Line(-150, 20, 900, 20);
  EXPECT_EQ(Px(50, 120), 14);
  EXPECT_EQ(Px(639, 120), 14);
  EXPECT_EQ(Count(0, 120, 639, 120, 14), 640);
}

TEST_F(Graphics, RefusedViewportKeepsTheOldOne) {
  SetViewPort(10, 20, 30, 40, true);
  // One fault each: a negative left edge, a right edge one past 639, a bottom edge one past 349,
  // left beyond right, top beyond bottom.
  const int bad[][4] = {{-1, 0, 10, 10}, {0, 0, 640, 10}, {0, 0, 10, 350}, {20, 0, 10, 10}, {0, 20, 10, 10}};
  for (const auto& r : bad) {
    SetViewPort(r[0], r[1], r[2], r[3], false);
    EXPECT_EQ(GraphResult(), grError) << r[0] << "," << r[1] << "," << r[2] << "," << r[3];
    EXPECT_EQ(GraphResult(), grOk) << "reading the result resets it";
  }
  // The origin must still be (10, 20), so this lands there. The refused calls passed false for
  // clipping, so the next pixel, at x = 31, also shows that the old clipping flag survived.
  PutPixel(0, 0, 9);
  PutPixel(21, 0, 9);  // outside the kept, clipping viewport
  EXPECT_EQ(Px(10, 20), 9);
  EXPECT_EQ(Px(31, 20), 0);
}

TEST_F(Graphics, ClearViewPortFillsZeroAndHomesThePosition) {
  // The whole screen is coloured first, so that the cleared 11 x 11 square and its untouched
  // neighbours can be told apart.
  SetFillStyle(SolidFill, 4);
  Bar(0, 0, 639, 349);
  SetViewPort(10, 10, 20, 20, false);
  MoveTo(5, 5);
  ClearViewPort();
  EXPECT_EQ(Count(10, 10, 20, 20, 0), 121);
  EXPECT_EQ(Px(9, 10), 4);
  EXPECT_EQ(Px(21, 20), 4);
  SetColor(15);
  // Had the position stayed at (5, 5), this line would run from (15, 15) to (10, 10) on the screen
  // and colour (11, 11) too.
  LineTo(0, 0);  // from (0, 0): one pixel
  EXPECT_EQ(Px(10, 10), 15);
  EXPECT_EQ(Px(11, 11), 0);
}

TEST_F(Graphics, HugeAndReversedCoordinatesAreSafe) {
  SetColor(2);
  SetFillStyle(SolidFill, 3);
  // Most of these calls have no expectation of their own: the test is that they return. Limits of
  // int make sums such as an origin plus a coordinate, or a width taken as a difference, overflow
  // if they are computed in int.
  Line(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  Rectangle(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
  Bar(INT_MAX, 5, INT_MIN, 5);
  Bar3D(INT_MAX, INT_MAX, INT_MIN, INT_MIN, INT_MAX, true);
  FillEllipse(320, 175, INT_MAX, INT_MIN);
  FillEllipse(INT_MIN, INT_MAX, 3, 3);
  PointType pts[3] = {{INT_MIN, 0}, {INT_MAX, 100}, {0, INT_MAX}};
  FillPoly(3, pts);
  OutTextXY(INT_MAX, INT_MIN, "overflow");
  PutPixel(INT_MIN, INT_MAX, 1);
  EXPECT_EQ(GetPixel(INT_MIN, 0), 0);
  EXPECT_EQ(ImageSize(INT_MIN, INT_MIN, INT_MAX, INT_MAX), ImageSize(INT_MAX, INT_MAX, INT_MIN, INT_MIN));
  // An origin of (639, 349) is added to INT_MAX here, a sum that does not fit in an int.
  SetViewPort(639, 349, 639, 349, true);
  Line(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
}

TEST_F(Graphics, InitGraphDetectsTheModeAndDefaultsEverything) {
  // Both variables are passed by reference: Detect goes in, and the driver and mode chosen come
  // back.
  int16_t driver = Detect, mode = 0;
  InitGraph(driver, mode, "");
  EXPECT_EQ(GraphResult(), grOk);
  EXPECT_EQ(driver, VGA);
  EXPECT_EQ(mode, VGAMed);
  EXPECT_EQ(GetMaxX(), 639);
  EXPECT_EQ(GetMaxY(), 349);
  uint16_t xAsp = 0, yAsp = 0;
  GetAspectRatio(xAsp, yAsp);
  EXPECT_EQ(xAsp, 7292);
  EXPECT_EQ(yAsp, 10000);

  // Every setting is moved away from its default first, so that GraphDefaults has something to
  // restore; the active page is the exception it must leave alone.
  SetActivePage(1);
  SetViewPort(100, 100, 120, 120, false);
  SetColor(3);
  SetFillStyle(SolidFill, 4);
  SetTextStyle(DefaultFont, VertDir, 2);
  SetTextJustify(RightText, BottomText);
  MoveTo(7, 7);
  GraphDefaults();
  EXPECT_EQ(ActivePage(), 1) << "pages are kept";
  EXPECT_EQ(GetColor(), 15);
  // With the old origin of (100, 100) the bar would fall off the screen. From (0, 0) its columns
  // 630 to 639 and rows 340 to 349 remain, 100 pixels, in fill colour 15 instead of 4.
  Bar(630, 340, 700, 400);  // whole screen viewport, clipped at its edge
  EXPECT_EQ(Count(630, 340, 639, 349, 15), 100);
  LineTo(0, 0);  // position back at (0, 0)
  EXPECT_EQ(PagePixel(1, 0, 0), 15);
  EXPECT_EQ(PagePixel(1, 7, 7), 0);
  // One full block at size 1 covers 8 x 8 = 64 pixels from (0, 0) to (7, 7). The old size 2 would
  // give more, and the old justification would push it off the corner.
  OutTextXY(0, 0, "\u2588");  // horizontal, size 1, left/top
  EXPECT_EQ(Count(0, 0, 9, 9, 15), 64);
  EXPECT_EQ(PagePixel(1, 7, 7), 15);
  EXPECT_EQ(PagePixel(1, 8, 0), 0);
  EXPECT_EQ(PagePixel(0, 0, 0), 0) << "drawing went to the active page only";
}

TEST_F(Graphics, NoDisplayIsAnErrorWithAReason) {
  UseHeadlessBackend();
  SetHeadlessDisplayAvailable(false);
  int16_t driver = VGA, mode = VGAMed;
  InitGraph(driver, mode, "");
  // Reading the result resets it, so the code is kept in a variable for both checks.
  int16_t result = GraphResult();
  EXPECT_NE(result, grOk);
  EXPECT_FALSE(GraphErrorMsg(result).empty());
}

TEST_F(Graphics, Bar3DHasAFilledOutlinedFaceAndAnUpRightSideAndTop) {
  SetColor(15);
  SetFillStyle(SolidFill, 1);
  // The face spans (10, 20) to (30, 40). Its inside is 19 x 19; the two horizontal edges have 21
  // pixels each, corners included, and the two vertical ones 19 each without them, so no corner is
  // counted twice.
  Bar3D(30, 40, 10, 20, 3, true);  // corners in any order
  EXPECT_EQ(Count(11, 21, 29, 39, 1), 19 * 19) << "front face filled";
  EXPECT_EQ(Count(10, 20, 30, 20, 15) + Count(10, 40, 30, 40, 15), 42) << "front face outlined";
  EXPECT_EQ(Count(10, 21, 10, 39, 15) + Count(30, 21, 30, 39, 15), 38);
  // A depth of 3 moves the face's corners 3 right and 3 up: (30, 20) goes to (33, 17) and (30, 40)
  // to (33, 37). So (33, 37) is drawn and (33, 38) is not.
  struct Case {
    int x, y, c;
  } cases[] = {
      {31, 19, 15}, {32, 18, 15}, {33, 17, 15},  // edge from the top right corner
      {33, 30, 15}, {33, 37, 15}, {31, 39, 15},  // back edge of the side, bottom edge of the side
      {11, 19, 15}, {13, 17, 15}, {20, 17, 15},  // top face
      {20, 18, 0},  {32, 30, 0},  {34, 30, 0},   // faces are not filled; nothing beyond
      {20, 16, 0},  {33, 38, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Px(c.x, c.y), c.c) << "at " << c.x << "," << c.y;

  Bar3D(110, 20, 130, 40, 3, false);
  EXPECT_EQ(Px(120, 17), 0) << "no top";
  EXPECT_EQ(Px(133, 30), 15) << "side face still drawn";
}

TEST_F(Graphics, BarFillsWithoutOutline) {
  SetColor(15);
  SetFillStyle(SolidFill, 5);
  Bar(20, 20, 10, 10);
  EXPECT_EQ(Count(10, 10, 20, 20, 5), 121);
  // The area is one pixel wider on each side than the bar, so an outline on its edge or just
  // around it would be found.
  EXPECT_EQ(Count(9, 9, 21, 21, 15), 0);
}

TEST_F(Graphics, FillPolyFillsInsideInFillColourAndOutlinesInDrawingColour) {
  SetViewPort(100, 50, 200, 150, true);
  SetColor(7);
  SetFillStyle(SolidFill, 8);
  // An L shape: its notch (the upper right) must stay empty.
  PointType l[6] = {{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}, {0, 20}};
  // The viewport's origin adds (100, 50) to each point: the notch's inner corner (10, 10) is
  // screen pixel (110, 60).
  FillPoly(6, l);
  EXPECT_EQ(Count(101, 51, 109, 60, 8), 9 * 10) << "upper arm filled";
  EXPECT_EQ(Count(101, 61, 119, 69, 8), 19 * 9) << "lower arm filled";
  EXPECT_EQ(Count(111, 50, 120, 59, 8) + Count(111, 50, 120, 59, 7), 0) << "notch stays empty";
  EXPECT_EQ(Count(100, 50, 110, 50, 7), 11) << "top edge";
  EXPECT_EQ(Count(100, 70, 120, 70, 7), 21) << "bottom edge";
  EXPECT_EQ(Count(120, 60, 120, 70, 7), 11) << "right edge";
  EXPECT_EQ(Count(110, 50, 110, 60, 7), 11) << "notch's inner edge";

  // The closing diagonal passes through (5, 5), screen pixel (105, 55), which the fill had left in
  // colour 8.
  DrawPoly(3, l);  // closed: (10, 10) is joined back to (0, 0)
  EXPECT_EQ(Px(105, 55), 7);
}

// A polygon that starts above and left of a clipping viewport: the rows from
// the clipped top on are filled as they would be unclipped, the notch too.
TEST_F(Graphics, FillPolyClippedAtTheTopKeepsItsShape) {
  SetViewPort(100, 50, 200, 150, true);
  SetColor(7);
  SetFillStyle(SolidFill, 8);
  PointType l[6] = {{-10, -10}, {10, -10}, {10, 10}, {20, 10}, {20, 20}, {-10, 20}};
  FillPoly(6, l);
  // The left edge lies at screen x = 90, outside the viewport, so no outline takes column 100 and
  // the fill begins there: 10 columns by 11 rows, against 9 by 10 in the test before.
  EXPECT_EQ(Count(100, 50, 109, 60, 8), 10 * 11) << "upper arm from the clipped top";
  EXPECT_EQ(Count(100, 61, 119, 69, 8), 20 * 9) << "lower arm";
  EXPECT_EQ(Count(111, 50, 120, 59, 8) + Count(111, 50, 120, 59, 7), 0) << "notch stays empty";
  EXPECT_EQ(Count(90, 40, 99, 80, 8) + Count(90, 40, 200, 49, 8), 0) << "nothing outside the viewport";
}

TEST_F(Graphics, FillEllipseIsAClosedOutlineAroundItsFill) {
  SetColor(14);
  SetFillStyle(SolidFill, 1);
  FillEllipse(100, 100, 10, 5);
  struct Case {
    int x, y, c;
  } cases[] = {
      {100, 100, 1}, {110, 100, 14}, {90, 100, 14}, {111, 100, 0}, {89, 100, 0}, {109, 100, 1},
      {100, 95, 14}, {100, 105, 14}, {100, 94, 0},  {100, 106, 0}, {100, 96, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(Px(c.x, c.y), c.c) << "at " << c.x << "," << c.y;
  // No fill pixel touches the outside, and the shape is symmetric.
  for (int y = 94; y <= 106; ++y)
    for (int x = 88; x <= 112; ++x) {
      // A fill pixel beside a background pixel would mean a gap in the outline. The loops reach
      // beyond the ellipse on every side, so all its fill pixels are examined.
      if (Px(x, y) == 1) {
        EXPECT_NE(Px(x + 1, y), 0);
        EXPECT_NE(Px(x - 1, y), 0);
        EXPECT_NE(Px(x, y + 1), 0);
        EXPECT_NE(Px(x, y - 1), 0);
      }
      // Mirroring about the centre at 100 takes x to 200 - x, for example 90 to 110.
      EXPECT_EQ(Px(x, y), Px(200 - x, y)) << x << "," << y;
      EXPECT_EQ(Px(x, y), Px(x, 200 - y)) << x << "," << y;
    }
  // The cartoon's ball: radii 3 and 2.
  FillEllipse(300, 300, 3, 2);
  EXPECT_EQ(Px(297, 300), 14);
  EXPECT_EQ(Px(303, 300), 14);
  EXPECT_EQ(Px(300, 298), 14);
  EXPECT_EQ(Px(300, 302), 14);
  EXPECT_EQ(Px(300, 300), 1);
  EXPECT_EQ(Px(304, 300), 0);
  EXPECT_EQ(Px(300, 297), 0);
  FillEllipse(400, 300, 0, 0);
  EXPECT_EQ(Count(399, 299, 401, 301, 14), 1) << "radius 0 is one outline pixel";
}

// A text of two full blocks is a solid 16 x 8 box: where it lands shows the
// justification.
TEST_F(Graphics, TextJustificationPlacesTheTextBox) {
  // left and top are the expected corner of the text box. Right justification puts the last column
  // on x = 100, so a 16 pixel wide text starts at 85; centring starts it at 100 - 8 = 92. Upward
  // text swaps the box's width and height.
  struct Case {
    int h, v, dir, left, top;
  } cases[] = {
      {LeftText, TopText, HorizDir, 100, 100},   {CenterText, TopText, HorizDir, 92, 100},
      {RightText, TopText, HorizDir, 85, 100},   {LeftText, CenterText, HorizDir, 100, 96},
      {LeftText, BottomText, HorizDir, 100, 93}, {CenterText, CenterText, HorizDir, 92, 96},
      {LeftText, TopText, VertDir, 100, 100},    {CenterText, CenterText, VertDir, 96, 92},
      {RightText, BottomText, VertDir, 93, 85},
  };
  for (const Case& c : cases) {
    // The previous case's text must go, or the count over the whole screen below would include it.
    ClearViewPort();
    SetColor(12);
    SetTextStyle(DefaultFont, c.dir, 1);
    SetTextJustify(c.h, c.v);
    OutTextXY(100, 100, "\u2588\u2588");
    int w = c.dir == HorizDir ? 16 : 8, h = c.dir == HorizDir ? 8 : 16;
    EXPECT_EQ(Count(c.left, c.top, c.left + w - 1, c.top + h - 1, 12), 128)
        << "h " << c.h << " v " << c.v << " dir " << c.dir;
    // All 128 pixels were found inside the box, so the same total for the screen means none lie
    // outside it.
    EXPECT_EQ(Count(0, 0, 639, 349, 12), 128);
  }
}

// Upward text is the horizontal text turned a quarter counter-clockwise: the
// first character at the bottom, the glyphs' tops to the left.
TEST_F(Graphics, UpwardTextIsHorizontalTextTurnedCounterClockwise) {
  SetColor(15);
  OutTextXY(0, 0, "Ag");
  SetTextStyle(DefaultFont, VertDir, 1);
  OutTextXY(200, 100, "Ag");
  int set = 0;
  for (int u = 0; u < 16; ++u)
    for (int v = 0; v < 8; ++v) {
      // u runs along the horizontal text and v down it. Column u = 0 lands on the bottom row, 115,
      // and u = 15 on row 100; the glyphs' top row v = 0 becomes column 200.
      EXPECT_EQ(Px(200 + v, 100 + 15 - u), Px(u, v)) << "u " << u << " v " << v;
      set += Px(u, v) == 15;
    }
  // Two blank boxes would match each other as well, so some pixels must be set.
  EXPECT_GT(set, 20);
  EXPECT_EQ(Count(200, 100, 207, 115, 15), set);
}

TEST_F(Graphics, TextIsClippedAtTheViewportAndAtTheScreen) {
  SetColor(15);
  SetViewPort(100, 100, 111, 200, true);
  OutTextXY(0, 0, "\u2588\u2588");
  // The viewport is 12 columns wide, so 12 of the text's 16 columns remain.
  EXPECT_EQ(Count(100, 100, 115, 107, 15), 12 * 8);
  SetViewPort(100, 100, 111, 200, false);
  OutTextXY(0, 20, "\u2588\u2588");
  EXPECT_EQ(Count(100, 120, 115, 127, 15), 16 * 8);
  SetViewPort(0, 0, 639, 349, false);
  OutTextXY(636, 346, "\u2588");
  // Even without viewport clipping the screen's edge cuts the block: columns 636 to 639 and rows
  // 346 to 349 remain, 4 x 4.
  EXPECT_EQ(Count(630, 340, 639, 349, 15), 16);
}

TEST_F(Graphics, ImageSizeCountsAFourPlaneImageIn16Bits) {
  // Six bytes, plus four planes of rows rounded up to whole bytes. A width of 9 takes 2 bytes, so
  // two rows need 2 x 4 x 2 = 16; a width of 321 takes 41, and 41 x 4 x 350 + 6 = 57406.
  EXPECT_EQ(ImageSize(0, 0, 0, 0), 6 + 4);
  EXPECT_EQ(ImageSize(0, 0, 7, 0), 6 + 4);
  EXPECT_EQ(ImageSize(0, 0, 8, 1), 6 + 16);
  EXPECT_EQ(ImageSize(0, 0, 320, 349), 57406);
  EXPECT_EQ(ImageSize(0, 0, 639, 349), 112006 - 65536) << "wraps";
  EXPECT_EQ(ImageSize(320, 349, 0, 0), 57406) << "corners in any order";
}

// The animation's copy of the screen to the other page, in strips.
TEST_F(Graphics, GetImageAndPutImageCopyAPageInStrips) {
  // The colour depends on both coordinates, and x / 13 breaks the repetition every 16 columns, so
  // a strip put down in the wrong place shows as a difference.
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x) PutPixel(x, y, (x * 7 + y * 3 + x / 13) % 16);
  // 320 divides the screen evenly, 213 leaves a last strip one column wide, and 1 makes every
  // strip a single column.
  for (int stripWidth : {320, 213, 1}) {
    SetActivePage(1);
    // Without this the copy made with the previous width would still be there and hide a failed
    // one.
    ClearViewPort();
    SetActivePage(0);
    // The corners are inclusive, so this allows one column more than a strip needs. The size has
    // 16 bits: at this height it wraps from 369 columns on, and a wider strip would get too small
    // a buffer.
    std::string buffer(ImageSize(0, 0, stripWidth, 349), '\0');
    for (int left = 0; left < 640; left += stripWidth) {
      int right = std::min(left + stripWidth, 640) - 1;
      // GetImage and PutImage both work on the active page, so it is switched between reading from
      // page 0 and writing to page 1.
      GetImage(left, 0, right, 349, buffer.data());
      SetActivePage(1);
      PutImage(left, 0, buffer.data(), NormalPut);
      SetActivePage(0);
    }
    int differ = 0;
    for (int y = 0; y < 350; ++y)
      for (int x = 0; x < 640; ++x) differ += PagePixel(0, x, y) != PagePixel(1, x, y);
    EXPECT_EQ(differ, 0) << "strip width " << stripWidth;
  }
}

TEST_F(Graphics, PutImageIsClippedAndGetImageIsViewportRelative) {
  SetFillStyle(SolidFill, 6);
  Bar(10, 10, 19, 19);
  std::string buffer(ImageSize(0, 0, 9, 9), '\0');
  SetViewPort(5, 5, 100, 100, true);
  GetImage(5, 5, 14, 14, buffer.data());  // absolute 10..19
  SetViewPort(50, 50, 54, 54, true);
  // The 10 x 10 image would cover 48 to 57 both ways; the viewport keeps 50 to 54. The counted
  // area leaves out the original bar at 10 to 19.
  PutImage(-2, -2, buffer.data(), NormalPut);
  EXPECT_EQ(Count(40, 40, 70, 70, 6), 25) << "only the viewport's 5 x 5";
}

}  // namespace

namespace {

// Every drawing operation notes the rows it drew on, on the page it drew on:
// a row that changed and is not noted would stay stale in the window.
TEST_F(Graphics, EveryOperationNotesTheRowsItDrewOn) {
  // The cases are plain function pointers, so their lambdas capture nothing and can use only
  // static data such as this buffer and the triangle.
  static uint8_t image[4096];
  SetColor(15);
  SetFillStyle(SolidFill, 15);
  Bar(200, 200, 230, 220);
  GetImage(200, 200, 230, 220, image);
  struct Case {
    const char* what;
    void (*draw)();
  };
  static const PointType triangle[3] = {{10, 100}, {60, 140}, {5, 160}};
  // Clearing comes last because it needs the earlier drawings: on a blank page it would change no
  // row and fail the check that something was drawn.
  const Case cases[] = {
      {"pixel", [] { PutPixel(3, 7, 9); }},
      {"line", [] { Line(0, 20, 639, 40); }},
      {"steep line", [] { Line(100, 0, 110, 349); }},
      {"rectangle", [] { Rectangle(50, 60, 90, 80); }},
      {"bar", [] { Bar(300, 10, 320, 30); }},
      {"bar 3D", [] { Bar3D(400, 100, 450, 150, 8, true); }},
      {"polygon", [] { FillPoly(3, triangle); }},
      {"ellipse", [] { FillEllipse(500, 300, 30, 20); }},
      {"text", [] { OutTextXY(20, 330, "Time: 12.345"); }},
      {"upward text", [] { SetTextStyle(DefaultFont, VertDir, 1); OutTextXY(600, 100, "y (mm)"); }},
      {"image", [] { PutImage(10, 250, image, 0); }},
      {"viewport cleared", [] { SetViewPort(0, 0, 639, 349, true); ClearViewPort(); }},
  };
  for (int page = 0; page < pageCount; ++page) {
    for (const Case& c : cases) {
      // Settings are renewed for each case, since a case may change them, as the upward text does
      // with its direction.
      SetActivePage(page);
      SetViewPort(0, 0, 639, 349, true);
      SetTextStyle(DefaultFont, HorizDir, 1);
      SetColor(page == 0 ? 12 : 10);
      SetFillStyle(SolidFill, 13);
      std::vector<uint8_t> before(PageData(page), PageData(page) + screenWidth * screenHeight);
      // 1 - page names the other page, which works for pages 0 and 1.
      std::vector<uint8_t> other(PageData(1 - page), PageData(1 - page) + screenWidth * screenHeight);
      // The notes are dropped after the setup and right before drawing, so those found afterwards
      // come from the case alone.
      ForgetPageRowsWritten(0);
      ForgetPageRowsWritten(1);
      c.draw();
      int changedRows = 0;
      for (int y = 0; y < screenHeight; ++y) {
        bool changed = !std::equal(before.begin() + y * screenWidth, before.begin() + (y + 1) * screenWidth,
                                   PageData(page) + y * screenWidth);
        changedRows += changed;
        // The check goes one way: a changed row must be noted, but a noted row may be unchanged,
        // as when a pixel is redrawn in its own colour.
        if (changed) {
          EXPECT_NE(PageRowsWritten(page)[y], 0) << c.what << " on page " << page << ", row " << y;
        }
        EXPECT_EQ(PageRowsWritten(1 - page)[y], 0) << c.what << " noted on the other page, row " << y;
      }
      // If nothing had changed, the row checks above would have had nothing to test.
      EXPECT_GT(changedRows, 0) << c.what << " drew nothing";
      EXPECT_TRUE(std::equal(other.begin(), other.end(), PageData(1 - page))) << c.what;
    }
  }
}

}  // namespace
