// Axes, tick marks and labels, curves, autoscaling and viewport captions, read
// back from the framebuffer at the pixels the mapping gives.
#include <limits>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "tests/toolkit/Fixture.h"
#include "toolkit/Plotting.h"
#include "toolkit/Viewports.h"

using namespace fixture;

namespace {

constexpr Real inf = std::numeric_limits<Real>::infinity();
constexpr Real nan = std::numeric_limits<Real>::quiet_NaN();
constexpr int ink = 14;  // the drawing colour the tests set

// Viewport 0 of start-up, absolute pixels.
constexpr int vLeft = 64, vTop = 35, vRight = 575, vBottom = 314;

// Absolute pixel of a world point through the current scale and viewport 0.
PointType At(Real x, Real y) {
  int16_t px = 0, py = 0;
  WorldToPixel(x, y, px, py);
  return {vLeft + px, vTop + py};
}

// The x label of value x, as written: the number (without the blanks of its
// width) centred under the tick, 6 pixels below the bottom edge.
std::string XLabelAt(Real x, int length) {
  PointType p = At(x, scales[currentScale].yMin);
  return TextAt(p.x - 4 * length, p.y + 6, length, ink);
}

// The y label of value y: ending 5 pixels left of the left edge, centred on it.
std::string YLabelAt(Real y, int length) {
  PointType p = At(scales[currentScale].xMin, y);
  return TextAt(p.x - 5 - 8 * length + 1, p.y - 4, length, ink);
}

// Whether a bottom-edge x tick stands at x (a pixel just above the bottom edge).
bool XTickAt(Real x) {
  PointType p = At(x, scales[currentScale].yMin);
  return Pixel(p.x, p.y - 2) == ink;
}

// Whether a left-edge y tick stands at y (a pixel just right of the left edge).
bool YTickAt(Real y) {
  PointType p = At(scales[currentScale].xMin, y);
  return Pixel(p.x + 2, p.y) == ink;
}

RealArray Points(std::initializer_list<Real> values) {
  RealArray a{};
  int i = 1;
  for (Real v : values) a[i++] = v;
  return a;
}

}  // namespace

class PlottingTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    OpenGraphics();
    SelectViewport(0);
    SetColor(ink);
  }
};

// The tick-size table's form: decimals by the tick size, right-aligned (x in 3,
// y in 4 characters, both in 4 above a tick of 10); with a power of ten, the
// value and the tick are divided by it first.
TEST_F(PlottingTest, TickLabelFormatsByTickSize) {
  struct Case {
    Real value, tic;
    LabelFormat format;
    bool yAxis;
    const char* text;
  } cases[] = {
      {0, 100, {0, 0}, false, "   0"},       {200, 100, {0, 0}, false, " 200"},  {20, 20, {0, 0}, true, "  20"},
      {10, 10, {0, 0}, false, " 10"},        {-10, 10, {0, 0}, true, " -10"},    {5, 1, {0, 0}, false, "  5"},
      {5, 1, {0, 0}, true, "   5"},          {-0.5, 0.5, {0, 1}, false, "-0.5"}, {0.5, 0.5, {0, 1}, true, " 0.5"},
      {0.05, 0.05, {0, 2}, false, "0.05"},   {0.005, 0.005, {0, 3}, false, "0.005"},
      {-2.5, 2.5, {0, 1}, true, "-2.5"},     {0, 2.5, {0, 1}, true, " 0.0"},
      {-20000, 10000, {3, 0}, true, " -20"}, {3e8, 1e8, {6, 0}, true, " 300"},
      {100010, 10, {3, 1}, false, "100.0"},  {-4e-5, 2e-5, {-6, 0}, true, " -40"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TickLabel(c.value, c.tic, c.format, c.yAxis), c.text)
        << "value " << c.value << ", tick " << c.tic << ", power " << c.format.power << (c.yAxis ? ", y" : ", x");
  }
}

// An axis whose labels do not fit as they are (y labels in 4 characters, clear
// of the caption; x labels in 5) is labelled in a power of ten, a multiple of
// 3, that brings its tick to 1 .. 1000 where that fits; the decimals are those
// that write the tick exactly where they fit.
TEST_F(PlottingTest, LabelFormatsShowEveryTickInFull) {
  EXPECT_EQ(YLabelLimit(), 4);
  struct Case {
    const char* what;
    Real lo, hi, cross, tic;
    bool yAxis;
    int16_t power, decimals;
  } cases[] = {
      {"whole numbers", -2, 2, 0, 1, true, 0, 0},
      {"a tick of 2.5 needs a decimal", -5, 5, -5, 2.5, true, 0, 1},
      {"ten thousands in thousands", -20000, 20000, 0, 10000, true, 3, 0},
      {"hundreds of millions in millions", 0, 5e8, 0, 1e8, true, 6, 0},
      {"-0.04 takes 5 characters: a y axis in thousandths", -0.05, 0.05, 0, 0.02, true, -3, 0},
      {"an x axis has room for -0.04", -0.05, 0.05, 0, 0.02, false, 0, 2},
      {"below the table's smallest tick", 0, 5e-14, 0, 1e-14, true, -15, 0},
      {"time axis of the first sweep", 0, 40, 0, 10, false, 0, 0},
      {"times too late for their tick: rounded in thousands", 100000, 100040, 100000, 10, false, 3, 1},
      {"a tick not written exactly in 5 characters", 0, 17.22, 0, 4.305, false, 0, 2},
      {"near the smallest Real", -2e-300, 2e-300, 0, 1e-300, true, -300, 0},
      {"near the largest Real", 0, 5e307, 0, 1e307, false, 306, 0},
  };
  for (const Case& c : cases) {
    const LabelFormat f = ChooseLabelFormat(c.lo, c.hi, c.cross, c.tic, c.yAxis);
    EXPECT_EQ(f.power, c.power) << c.what;
    EXPECT_EQ(f.decimals, c.decimals) << c.what;
  }
  const LabelFormat none = ChooseLabelFormat(0, 1, 0, nan, true);
  EXPECT_EQ(none.power, 0) << "a tick that is no number";
}

TEST_F(PlottingTest, ALabelPowerIsNamedInTheCaption) {
  EXPECT_EQ(std::string_view(WithLabelPower("y (mm)", 0)), "y (mm)");
  EXPECT_EQ(std::string_view(WithLabelPower("y (mm)", 3)), "y (mm) x 1000");
  EXPECT_EQ(std::string_view(WithLabelPower("s", -3)), "s x 0.001");
  EXPECT_EQ(std::string_view(WithLabelPower("microjoules", 6)), "microjoules x 1e6");
  EXPECT_EQ(std::string_view(WithLabelPower("vy (mm/s)", -15)), "vy (mm/s) x 1e-15");
}

// Large values on both axes: the labels are drawn in thousands, never cut.
TEST_F(PlottingTest, AxesOfLargeValuesLabelInThousands) {
  DefineScale(1, 0, 100000, -20000, 20000);
  DrawAxes(0, 0, 20000, 10000);
  EXPECT_EQ(xLabelFormat.power, 3);
  EXPECT_EQ(yLabelFormat.power, 3);
  EXPECT_EQ(XLabelAt(100000, 3), "100");
  EXPECT_EQ(XLabelAt(20000, 2), "20");
  EXPECT_EQ(YLabelAt(-20000, 4), " -20");
  EXPECT_EQ(YLabelAt(10000, 4), "  10");
}

TEST_F(PlottingTest, AxesTicksAndLabelsOnASymmetricScale) {
  DefineScale(1, -1, 1, -1, 1);
  DrawAxes(0, 0, 0.5, 0.5);
  for (Real x : {-1.0, -0.5, 0.0, 0.5, 1.0}) {
    SCOPED_TRACE("x " + std::to_string(x));
    EXPECT_TRUE(XTickAt(x));
    PointType top = At(x, 1);
    EXPECT_EQ(Pixel(top.x, top.y + 2), ink) << "hanging from the top edge";
  }
  EXPECT_EQ(XLabelAt(-1, 4), "-1.0");
  EXPECT_EQ(XLabelAt(-0.5, 4), "-0.5");
  EXPECT_EQ(XLabelAt(0, 3), "0.0");
  EXPECT_EQ(XLabelAt(0.5, 3), "0.5");
  EXPECT_EQ(XLabelAt(1, 3), "1.0") << "at xMax, outside the viewport: clipping is off";
  for (Real y : {-1.0, -0.5, 0.0, 0.5}) {
    SCOPED_TRACE("y " + std::to_string(y));
    EXPECT_TRUE(YTickAt(y));
    PointType right = At(1, y);
    EXPECT_EQ(Pixel(right.x - 2, right.y), ink) << "from the right edge inward";
  }
  EXPECT_FALSE(YTickAt(1)) << "the upward y loop stops one tick below yMax";
  EXPECT_EQ(YLabelAt(1, 4), "");
  EXPECT_EQ(YLabelAt(0.5, 4), " 0.5");
  EXPECT_EQ(YLabelAt(0, 4), " 0.0");
  EXPECT_EQ(YLabelAt(-0.5, 4), "-0.5");
  EXPECT_EQ(YLabelAt(-1, 4), "-1.0");
  // The axes through the crossing point, full length.
  EXPECT_EQ(CountColor(320, vTop + 20, 320, vBottom - 20, ink), vBottom - vTop - 39);
  EXPECT_EQ(CountColor(vLeft + 20, 175, vRight - 20, 175, ink), vRight - vLeft - 39);
  EXPECT_EQ(Pixel(vLeft + 100, vTop + 100), 0);
}

TEST_F(PlottingTest, BadTickSizeOrScaleWarnsAndDrawsNothing) {
  struct Case {
    const char* what;
    ScaleRec s;
    Real xTic, yTic;
  } cases[] = {
      {"101 ticks", {0, 0, 10, 1}, 0.09, 1},
      {"y ticks too small", {0, 0, 10, 1}, 1, 0.001},
      {"zero tick", {0, 0, 10, 1}, 0, 1},
      {"NaN tick", {0, 0, 10, 1}, 1, nan},
      {"infinite tick", {0, 0, 10, 1}, inf, 1},
      {"zero span", {0, 0, 0, 0}, 1, 1},
      {"infinite scale", {0, 0, inf, 1}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearScreen();
    scales[1] = c.s;
    currentScale = 1;
    SelectViewport(0);
    ScriptKey('k');
    ScriptKey('z');
    EXPECT_EQ(RunCaught([&] { DrawAxes(0, 0, c.xTic, c.yTic); }), returned);
    EXPECT_EQ(MessageText(), "Error in ticSize or Scale Selection");
    EXPECT_EQ(ReadKey(), 'z') << "one key was awaited";
    EXPECT_EQ(CountNot(0, 21, 639, 349, 0), 0) << "no axes";
  }
}

TEST_F(PlottingTest, ExactlyOneHundredTicksPassAndNegativeTicksGiveBareAxes) {
  DefineScale(1, 0, 10, 0, 10);
  DrawAxes(0, 0, 0.1, 1);
  EXPECT_EQ(CountNot(0, 0, 639, 20, 0), 0) << "no message";
  // Ticks are reached by repeated addition: the 50th step of 0.1 falls just short
  // of 5 and so lands on the pixel left of the one that 5 itself maps to.
  Real fifty = 0;
  for (int i = 0; i < 50; ++i) fifty += 0.1;
  EXPECT_TRUE(XTickAt(fifty));
  EXPECT_EQ(At(fifty, 0).x, At(5, 0).x - 1);
  EXPECT_TRUE(XTickAt(9.9));

  ClearScreen();
  SelectViewport(0);
  SetColor(ink);
  DefineScale(1, -1, 1, -1, 1);
  DrawAxes(0, 0, -0.5, 0.5);
  EXPECT_FALSE(XTickAt(-0.5));
  EXPECT_EQ(XLabelAt(0, 3), "") << "no x labels";
  EXPECT_EQ(CountColor(320, vTop + 20, 320, vBottom - 20, ink), vBottom - vTop - 39) << "the axis";
  EXPECT_TRUE(YTickAt(-0.5));
}

TEST_F(PlottingTest, AxesFromAFarCrossingPointStillEnd) {
  DefineScale(1, 0, 10, 0, 10);
  // Ticks from far outside the scale land clamped on its edge; the loops are bounded.
  EXPECT_EQ(RunCaught([] { DrawAxes(-1e12, 1e17, 1, 1); }), returned);
  EXPECT_EQ(RunCaught([] { DrawAxes(inf, -inf, 1, 1); }), returned);
  EXPECT_EQ(RunCaught([] { DrawAxes(nan, nan, 1, 1); }), returned);
}

TEST_F(PlottingTest, AutoScaleRoundsOutToPowersOfTen) {
  struct Case {
    const char* what;
    std::vector<Real> x, y;
    ScaleRec want;
  } cases[] = {
      {"decades 100 and 10", {0, 50, 200}, {-3.7, 8.4, 1}, {0, -10, 200, 10}},
      {"a single point widens", {3}, {2}, {2, 1, 4, 3}},
      {"equal x values", {2.5, 2.5}, {0, 5}, {2, 0, 3, 5}},
      {"negative values round away", {-0.37, -0.12}, {-1234, 5678}, {-0.4, -2000, -0.1, 6000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearScreen();
    SelectViewport(0);
    SetColor(ink);
    RealArray x{}, y{};
    for (size_t i = 0; i < c.x.size(); ++i) {
      x[i + 1] = c.x[i];
      y[i + 1] = c.y[i];
    }
    AutoScale(4, x, y, static_cast<int16_t>(c.x.size()));
    EXPECT_EQ(currentScale, 4);
    EXPECT_NEAR(scales[4].xMin, c.want.xMin, 1e-12);
    EXPECT_NEAR(scales[4].xMax, c.want.xMax, 1e-12);
    EXPECT_NEAR(scales[4].yMin, c.want.yMin, 1e-12);
    EXPECT_NEAR(scales[4].yMax, c.want.yMax, 1e-12);
    EXPECT_EQ(CountNot(0, 0, 639, 20, 0), 0) << "no message";
  }
}

TEST_F(PlottingTest, AutoScaleExampleAxesAndLabels) {
  RealArray x = Points({0, 50, 200});
  RealArray y = Points({-3.7, 8.4, 1});
  AutoScale(4, x, y, 3);
  for (Real v : {0.0, 100.0, 200.0}) EXPECT_TRUE(XTickAt(v)) << v;
  EXPECT_EQ(XLabelAt(0, 1), "0");
  EXPECT_EQ(XLabelAt(100, 3), "100");
  EXPECT_EQ(XLabelAt(200, 3), "200");
  EXPECT_TRUE(YTickAt(0));
  EXPECT_TRUE(YTickAt(-10));
  EXPECT_FALSE(YTickAt(10));
  EXPECT_EQ(YLabelAt(0, 4), "   0");
  EXPECT_EQ(YLabelAt(-10, 4), " -10");
  EXPECT_EQ(YLabelAt(10, 4), "");
  // Crossing at (0, 0): the x axis halfway down.
  EXPECT_EQ(Pixel(300, vTop + 140), ink);
}

TEST_F(PlottingTest, AutoScaleOfATinyRangeWarnsAfterWidening) {
  RealArray x = Points({0, 1e-8});
  RealArray y = Points({0, 1});
  ScriptKey('k');
  AutoScale(4, x, y, 2);
  EXPECT_NEAR(scales[4].xMin, -1, 1e-12);
  EXPECT_NEAR(scales[4].xMax, 1 + 1e-8, 1e-12);
  EXPECT_EQ(MessageText(), "Error in ticSize or Scale Selection");
}

TEST_F(PlottingTest, PlotCurveDrawsAPolylineAndAutoscalesOnScaleZero) {
  DefineScale(1, 0, 10, 0, 10);
  RealArray x = Points({0, 10, 10});
  RealArray y = Points({0, 10, 0});
  PlotCurve(x, y, 1);
  EXPECT_EQ(CountNot(0, 0, 639, 349, 0), 0) << "one point draws nothing";
  PlotCurve(x, y, 3);
  EXPECT_EQ(Pixel(vLeft, vBottom), ink);
  EXPECT_GT(CountColor(vLeft + 256, vTop + 138, vLeft + 256, vTop + 141, ink), 0) << "the diagonal's middle";
  EXPECT_EQ(Pixel(vRight, vTop), ink);
  EXPECT_EQ(CountColor(vRight, vTop, vRight, vBottom, ink), vBottom - vTop + 1) << "down the right edge";

  ClearScreen();
  SelectViewport(0);
  SetColor(ink);
  SelectScale(0);
  RealArray y2 = Points({0, 10, 5});
  PlotCurve(x, y2, 3);
  EXPECT_EQ(currentScale, 0) << "autoscaled into scale 0, which stays current";
  EXPECT_EQ(scales[0].xMax, 10);
  EXPECT_EQ(scales[0].yMax, 10);
  EXPECT_TRUE(XTickAt(5)) << "axes drawn with it";
  EXPECT_EQ(CountColor(vRight, vTop, vRight, vTop + 140, ink), 141) << "the curve from (10, 10) to (10, 5)";
}

TEST_F(PlottingTest, ViewportLabelPlacesTextAroundTheViewport) {
  struct Case {
    LabelPosition position;
    int direction, x, y;  // absolute centre of the text
  } cases[] = {
      {labelLeft, VertDir, vLeft - 42, vTop + 139},  {labelRight, VertDir, vRight + 21, vTop + 139},
      {labelAbove, HorizDir, vLeft + 255, vTop - 21}, {labelBelow, HorizDir, vLeft + 255, vBottom + 21},
      {labelInside, HorizDir, vLeft + 255, vTop + 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("position " + std::to_string(c.position));
    SetActivePage(1);
    FullScreenViewport();
    ClearViewPort();
    SetColor(ink);
    SetTextStyle(DefaultFont, c.direction, 1);
    SetTextJustify(CenterText, CenterText);
    OutTextXY(c.x, c.y, "Caption");
    SetActivePage(0);
    FullScreenViewport();
    ClearViewPort();
    SelectViewport(0);
    SetColor(ink);
    ViewportLabel(c.position, "Caption");
    EXPECT_TRUE(PagesEqual(0, 1));
    EXPECT_GT(CountColor(0, 0, 639, 349, ink), 20);
  }
  ClearScreen();
  SelectViewport(0);
  SetColor(ink);
  ViewportLabel(5, "Caption");
  EXPECT_EQ(CountNot(0, 0, 639, 349, 0), 0) << "a position above 4 draws nothing";
}
