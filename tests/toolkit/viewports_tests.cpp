// Viewport and scale tables, their fatal definitions, selection, filling and the
// world-to-pixel mapping.
#include <functional>
#include <limits>

#include "platform/Input.h"
#include "tests/toolkit/Fixture.h"
#include "toolkit/Viewports.h"

using namespace fixture;

namespace {
// Infinities and NaN go through WorldToPixel below, which must still give pixels inside the
// viewport: NaN lands on the minimum end of each axis, x 0 and y 279.
constexpr Real inf = std::numeric_limits<Real>::infinity();
constexpr Real nan = std::numeric_limits<Real>::quiet_NaN();
}  // namespace

class ViewportsTest : public ToolkitTest {
 protected:
  // Graphics is open before each test, so viewport 0 already holds {64, 35, 575, 314} and is the
  // current one.
  void SetUp() override {
    ToolkitTest::SetUp();
    OpenGraphics();
  }
};

TEST_F(ViewportsTest, DefinitionsStoreRoundedPixelsAndOnlyScalesBecomeCurrent) {
  struct Case {
    int16_t vNum;
    Real xLeft, xRight, yBottom, yTop;
    ViewportRec want;
  } cases[] = {
      {1, 0.1, 0.9, 0.1, 0.9, {64, 35, 575, 314}},
      {19, 0.0, 1.0, 0.0, 1.0, {0, 0, 639, 349}},
      // Reversed pairs pass; 319.5 and 174.5 round away from zero.
      {2, 0.5, 0.25, 0.5, 0.25, {320, 262, 160, 175}},
      {4, 0, 100, 0, 1, {0, 0, 32767, 349}},  // too far to fit int16: saturates
  };
  for (const Case& c : cases) {
    // Bounds are fractions of the page, with y counted from the bottom: yTop 0.9 gives row (1 -
    // 0.9) * 349 = 34.9, stored as 35. An xRight of 100 would be 63900, beyond int16, and is held
    // at 32767.
    DefineViewport(c.vNum, c.xLeft, c.xRight, c.yBottom, c.yTop);
    const ViewportRec& v = viewports[c.vNum];
    SCOPED_TRACE("viewport " + std::to_string(c.vNum));
    EXPECT_EQ(v.left, c.want.left);
    EXPECT_EQ(v.top, c.want.top);
    EXPECT_EQ(v.right, c.want.right);
    EXPECT_EQ(v.bottom, c.want.bottom);
  }
  EXPECT_EQ(currentViewport, 0) << "DefineViewport leaves currentViewport alone";
  // The arguments come as both x values and then both y values, but a ScaleRec is laid out xMin,
  // yMin, xMax, yMax. Keep the two orders apart when writing scales by hand.
  DefineScale(7, 1, 2, 3, 4);
  EXPECT_EQ(currentScale, 7);
  EXPECT_EQ(scales[7].xMin, 1);
  EXPECT_EQ(scales[7].yMin, 3);
  EXPECT_EQ(scales[7].xMax, 2);
  EXPECT_EQ(scales[7].yMax, 4);
  DefineScale(19, 5, 1, 5, 1);  // reversed ranges pass
  EXPECT_EQ(currentScale, 19);
}

// Equal bounds are refused, and for viewports they are checked before the number: 25 with equal x
// bounds reports the bounds. The bounds and scale value messages pad the number to two places, the
// number messages do not.
TEST_F(ViewportsTest, BadDefinitionsStopWithTheirMessage) {
  struct Case {
    std::function<void()> define;
    const char* message;
  } cases[] = {
      {[] { DefineViewport(2, 0.5, 0.5, 0.1, 0.9); }, "Error in definition of bounds of viewport  2"},
      {[] { DefineViewport(2, 0.1, 0.9, 0.3, 0.3); }, "Error in definition of bounds of viewport  2"},
      {[] { DefineViewport(20, 0.1, 0.9, 0.1, 0.9); },
       "Error in viewport number 20.  vNum must be less than 20."},
      {[] { DefineViewport(-1, 0.1, 0.9, 0.1, 0.9); },
       "Error in viewport number -1.  vNum must be less than 20."},
      {[] { DefineViewport(25, 0.5, 0.5, 0.1, 0.9); }, "Error in definition of bounds of viewport 25"},
      {[] { DefineScale(3, 0, 1, 5, 5); }, "Error in definition of scale values for scale  3"},
      {[] { DefineScale(3, 2, 2, 0, 1); }, "Error in definition of scale values for scale  3"},
      {[] { DefineScale(20, 0, 1, 0, 1); }, "Error in scale number 20.  sNum must be less than 20."},
      {[] { DefineScale(-4, 0, 1, 0, 1); }, "Error in scale number -4.  sNum must be less than 20."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Known values go in before each case, so that a partial store by the refused definition would
    // show.
    viewports[2] = ViewportRec{1, 2, 3, 4};
    scales[3] = ScaleRec{1, 2, 3, 4};
    currentScale = 9;
    ScriptKey('k');
    // The second key must survive the fatal wait. Reading it back below also leaves the script
    // empty for the next case.
    ScriptKey('z');
    EXPECT_EQ(RunCaught(c.define), 1) << "the fatal message ends the program as a failure";
    EXPECT_EQ(MessageText(), c.message);
    EXPECT_EQ(ReadKey(), 'z') << "one key was awaited";
    EXPECT_EQ(viewports[2].right, 3) << "nothing stored";
    EXPECT_EQ(scales[3].xMax, 3) << "nothing stored";
    EXPECT_EQ(currentScale, 9);
  }
}

TEST_F(ViewportsTest, WorldToPixelMapsAndClamps) {
  struct Case {
    Real x, y;
    int16_t px, py;
  } cases[] = {
      {2, 8, 102, 56},    {20, -5, 511, 279}, {0, 10, 0, 0},       {10, 0, 511, 279},
      {5, 5, 256, 140},  // 255.5 and 139.5 round away from zero
      {-3, 12, 0, 0},    {nan, nan, 0, 279},  {inf, -inf, 511, 279}, {-inf, inf, 0, 0},
  };
  // DefineScale also makes scale 1 current, so only the viewport has to be chosen by hand.
  DefineScale(1, 0, 10, 0, 10);
  currentViewport = 0;
  for (const Case& c : cases) {
    int16_t px = -1, py = -1;
    // Results count from the viewport's own corner, over 575 - 64 = 511 columns and 314 - 35 = 279
    // rows. For (2, 8) that is 0.2 * 511 = 102.2, so 102, and (10 - 8) / 10 * 279 = 55.8, so 56.
    WorldToPixel(c.x, c.y, px, py);
    EXPECT_EQ(px, c.px) << "x " << c.x;
    EXPECT_EQ(py, c.py) << "y " << c.y;
  }
}

TEST_F(ViewportsTest, WorldToPixelOnDegenerateScalesAndNumbers) {
  struct Case {
    const char* what;
    int16_t viewport, scale;
    ScaleRec s;
    int16_t px, py;
  } cases[] = {
      {"reversed ranges end on the minimum", 0, 1, {10, 10, 0, 0}, 0, 279},
      {"never-defined scale of zeros", 0, 1, {0, 0, 0, 0}, 0, 0},
      {"zero x span only", 0, 1, {3, 0, 3, 10}, 0, 140},
      {"current viewport out of range", 25, 1, {0, 0, 10, 10}, 0, 0},
      {"current scale out of range", 0, -1, {0, 0, 10, 10}, 0, 0},
  };
  for (const Case& c : cases) {
    // Written straight into the table, because DefineScale would halt on the ranges with no span.
    scales[1] = c.s;
    currentViewport = c.viewport;
    currentScale = c.scale;
    // No case expects -1, so an output left unwritten fails the check.
    int16_t px = -1, py = -1;
    // With the range 0 to 10 a valid pair of numbers would give (256, 140), so (0, 0) in the last
    // two cases comes from the bad viewport or scale number.
    WorldToPixel(5, 5, px, py);
    EXPECT_EQ(px, c.px) << c.what;
    EXPECT_EQ(py, c.py) << c.what;
  }
}

TEST_F(ViewportsTest, SelectAndFillUseTheEntryAndIgnoreBadNumbers) {
  SelectViewport(0);
  SetColor(15);
  // Row 10 of the viewport is page row 35 + 10 = 45, where the pixels on both sides of each edge
  // are read.
  Line(-100, 10, 1000, 10);  // clipped to the viewport
  EXPECT_EQ(Pixel(63, 45), 0);
  EXPECT_EQ(Pixel(64, 45), 15);
  EXPECT_EQ(Pixel(575, 45), 15);
  EXPECT_EQ(Pixel(576, 45), 0);

  ClearScreen();
  SetColor(7);
  FillViewport(0);
  EXPECT_EQ(Pixel(64, 35), 7) << "outline in the drawing colour";
  EXPECT_EQ(Pixel(575, 314), 7);
  EXPECT_EQ(Pixel(300, 35), 7);
  EXPECT_EQ(Pixel(100, 100), 8) << "inside in viewportFillColor";
  EXPECT_EQ(Pixel(63, 100), 0);
  EXPECT_EQ(Pixel(300, 315), 0);

  ClearScreen();
  // Neither value is 0 or one of the bad numbers, so both a reset and a wrongly accepted number
  // would show.
  currentViewport = 3;
  currentScale = 4;
  // One number below the table, the first past its end, and one far beyond.
  for (int16_t bad : {-1, 20, 300}) {
    FillViewport(bad);
    SelectViewport(bad);
    SelectScale(bad);
  }
  EXPECT_EQ(currentViewport, 3);
  EXPECT_EQ(currentScale, 4);
  EXPECT_EQ(CountNot(0, 0, 639, 349, 0), 0) << "nothing painted";
  SelectScale(12);
  EXPECT_EQ(currentScale, 12);
}
