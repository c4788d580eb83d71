// The graph screen's layout, ranges, ticks and static frame.
#include <cmath>
#include <limits>

#include "DisplayFixture.h"

namespace {

struct Rect {
  int16_t left, top, right, bottom;
};

struct FrameCase {
  int16_t plotType;
  int16_t vNum;
  Rect rect;
};

class GraphFrames : public DisplayTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(GraphFrames, ViewportIsOutlinedOnItsRectangle) {
  const FrameCase& c = GetParam();
  plotType = c.plotType;
  DrawGraphScreen();
  const ViewportRec& v = viewports[c.vNum];
  EXPECT_EQ(v.left, c.rect.left);
  EXPECT_EQ(v.top, c.rect.top);
  EXPECT_EQ(v.right, c.rect.right);
  EXPECT_EQ(v.bottom, c.rect.bottom);
  const int midX = (v.left + v.right) / 2, midY = (v.top + v.bottom) / 2;
  const int edge[][2] = {{v.left, v.top},  {v.right, v.top}, {v.left, v.bottom}, {v.right, v.bottom},
                         {v.left, midY},   {v.right, midY},  {midX, v.top},      {midX, v.bottom}};
  for (const auto& p : edge) EXPECT_EQ(Pixel(p[0], p[1]), 7) << "frame at " << p[0] << "," << p[1];
  EXPECT_NE(Pixel(v.left - 1, midY), 7);
  EXPECT_NE(Pixel(v.right + 1, midY), 7);
  EXPECT_NE(Pixel(midX, v.top - 1), 7);
}

INSTANTIATE_TEST_SUITE_P(Layout, GraphFrames,
                         ::testing::Values(FrameCase{1, 5, {64, 209, 607, 314}},
                                           FrameCase{1, 6, {64, 35, 607, 175}},
                                           FrameCase{2, 5, {64, 209, 607, 314}},
                                           FrameCase{2, 1, {64, 35, 288, 175}},
                                           FrameCase{2, 2, {351, 35, 575, 175}}));

TEST_F(DisplayTest, EachPlotTypeDrawsOnlyItsOwnGraphs) {
  // Viewport 6's right edge lies right of graph 2; graph 1's right edge inside 6.
  plotType = 2;
  DrawGraphScreen();
  EXPECT_EQ(Pixel(607, 100), 0);
  plotType = 1;
  DrawGraphScreen();
  EXPECT_EQ(Pixel(607, 100), 7);
  EXPECT_EQ(Pixel(288, 100), 0);
}

struct RangeCase {
  Real limit, range, step;
};

TEST(RoundRangeUp, RoundsTo2Or5Or10TimesAPowerOfTen) {
  const RangeCase cases[] = {{1.5, 2, 0.5},    {3, 5, 1},         {7, 10, 2},  {0.3, 0.5, 0.1},
                             {0.05625, 0.1, 0.02}, {1, 1, 0.2},   {10, 20, 5}, {6, 10, 2},
                             {250, 500, 100}};
  for (const RangeCase& c : cases) {
    Real limit = c.limit;
    const Real step = RoundRangeUp(limit);
    EXPECT_NEAR(limit, c.range, 1e-9 * c.range) << "limit " << c.limit;
    EXPECT_NEAR(step, c.step, 1e-9 * c.range) << "limit " << c.limit;
  }
}

TEST(RoundRangeUp, GivesAUsableRangeForNoLimit) {
  const Real cases[] = {0, -3, std::numeric_limits<Real>::quiet_NaN(), std::numeric_limits<Real>::infinity()};
  for (Real c : cases) {
    Real limit = c;
    const Real step = RoundRangeUp(limit);
    EXPECT_TRUE(std::isfinite(limit) && limit > 0) << "limit " << c;
    EXPECT_TRUE(std::isfinite(step) && step > 0) << "limit " << c;
  }
}

// The ranges hold what the pulse becomes: the cartoon's (and the y graph's) the
// pulse grown where it crosses from heavy to light masses (by 2 Z1 / (Z1 + Z2),
// Z = sqrt(K m)) and doubled at a free end, with a quarter more room; the vy and
// ay graphs' the drive's fastest speed and largest acceleration, doubled where
// a wave meets its reflection, with the start's jerk and 40 % room.
struct SetUpCase {
  const char* what;
  Real leftKg, rightKg, amplitudeMm, durationS;
  int16_t farEnd;
  Real yMax, yTickMm, vyRange, ayRange, energyRange, energyTickUj;
};

class GraphRanges : public DisplayTest, public ::testing::WithParamInterface<SetUpCase> {};

TEST_P(GraphRanges, FollowFromThePulseTheMassesAndTheFarEnd) {
  const SetUpCase& c = GetParam();
  StringData d;
  d.leftKg = c.leftKg;
  d.rightKg = c.rightKg;
  UseString(d);
  pulseAmplitude = c.amplitudeMm / 1000;
  pulseDuration = c.durationS;
  farEnd = c.farEnd;
  SetUpGraphScreen();
  EXPECT_NEAR(graphYMax, c.yMax, 1e-9);
  EXPECT_EQ(graphYMin, -graphYMax);
  EXPECT_NEAR(yTick, c.yTickMm, 1e-9);
  EXPECT_NEAR(energyTick, c.energyTickUj, 1e-12);
  for (int16_t s : {1, 5}) {
    EXPECT_EQ(scales[s].yMin, graphYMin) << "scale " << s;
    EXPECT_EQ(scales[s].yMax, graphYMax) << "scale " << s;
  }
  EXPECT_NEAR(scales[2].yMax, c.vyRange, 1e-9);
  EXPECT_NEAR(scales[3].yMax, c.ayRange, 1e-9);
  for (int16_t s : {2, 3}) EXPECT_EQ(scales[s].yMin, -scales[s].yMax) << "scale " << s;
  EXPECT_EQ(scales[6].yMin, 0);
  EXPECT_NEAR(scales[6].yMax, c.energyRange, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Data, GraphRanges,
    ::testing::Values(SetUpCase{"template", 0.2, 0.2, 1.5, 2, absorbingEnd, 2, 1, 1, 2, 0.1, 0.02},
                      SetUpCase{"templateFixedEnd", 0.2, 0.2, 1.5, 2, fixedEnd, 2, 1, 2, 5, 0.1, 0.02},
                      SetUpCase{"templateFreeEnd", 0.2, 0.2, 1.5, 2, freeEnd, 5, 2, 2, 5, 0.1, 0.02},
                      SetUpCase{"heavyLeft", 20, 0.2, 1.5, 2, absorbingEnd, 5, 2, 2, 2, 10, 2},
                      SetUpCase{"heavyLeftFreeEnd", 20, 0.2, 1.5, 2, freeEnd, 10, 4, 5, 5, 10, 2},
                      SetUpCase{"heavyRight", 0.2, 0.8, 1.5, 2, absorbingEnd, 2, 1, 2, 2, 0.2, 0.05},
                      SetUpCase{"heavyRightFreeEnd", 0.2, 0.8, 1.5, 2, freeEnd, 5, 2, 2, 2, 0.2, 0.05},
                      SetUpCase{"negativeAmplitude", 0.2, 0.2, -1.5, 2, absorbingEnd, 2, 1, 1, 2, 0.1, 0.02},
                      SetUpCase{"zeroAmplitude", 0.2, 0.2, 0, 2, absorbingEnd, 2, 1, 1, 1, 0.1, 0.02},
                      SetUpCase{"zeroDuration", 0.2, 0.2, 1.5, 0, absorbingEnd, 2, 1, 1, 1, 0.1, 0.02}),
    [](const ::testing::TestParamInfo<SetUpCase>& info) { return std::string(info.param.what); });

TEST_F(DisplayTest, ScalesAndAxisTextsOfTheGraphs) {
  const struct {
    int16_t s;
    Real xMax, yMax;
    const char *xName, *yName, *xUnit, *yUnit;
  } cases[] = {{1, 200, 2, "time", "y", "s", "mm"},
               {2, 200, 1, "time", "vy", "s", "mm/s"},
               {3, 200, 2, "time", "ay", "s", "mm/s/s"},
               {5, 20, 2, "x", "y", "m", "mm"},
               {6, 20, 0.1, "x", "energy", "m", "microjoules"}};
  for (const auto& c : cases) {
    EXPECT_EQ(scales[c.s].xMin, 0) << "scale " << c.s;
    EXPECT_EQ(scales[c.s].xMax, c.xMax) << "scale " << c.s;
    EXPECT_NEAR(scales[c.s].yMax, c.yMax, 1e-12) << "scale " << c.s;
    EXPECT_EQ(scaleNames[c.s].xName, c.xName);
    EXPECT_EQ(scaleNames[c.s].yName, c.yName);
    EXPECT_EQ(scaleUnits[c.s].xName, c.xUnit);
    EXPECT_EQ(scaleUnits[c.s].yName, c.yUnit);
  }
  EXPECT_TRUE(scaleNames[4].xName.empty() && scaleUnits[4].yName.empty());
}

// dt 0.02 s and 10 steps a frame: 200 samples span 40 s, ticks every 10 s. The
// vy graph spans -1..1 mm/s with its own ticks, a quarter of the range apart.
TEST_F(DisplayTest, TimeGraphAxesInSeconds) {
  StringData d;
  d.n = 5;
  UseString(d);
  plotType = 2;
  curveType1 = 1;
  curveType2 = 2;
  displayEvery = 10;
  DrawGraphScreen();
  EXPECT_EQ(scales[7].xMin, 0);
  EXPECT_NEAR(scales[7].xMax, 40, 1e-9);
  EXPECT_EQ(scales[7].yMin, scales[2].yMin);
  EXPECT_EQ(scales[7].yMax, scales[2].yMax);
  EXPECT_EQ(currentScale, 2);
  int x = 0, y = 0;
  // The 10 s tick rises from graph 1's bottom edge; none between ticks.
  AbsolutePixel(1, 1, 50, -2, x, y);
  EXPECT_EQ(Pixel(x, y - 2), 7);
  EXPECT_EQ(Pixel(x - 10, y - 2), 0);
  // Graph 1 (y, -2..2 mm) has ticks every quarter of its range: one at 1 mm.
  AbsolutePixel(1, 1, 0, 1, x, y);
  EXPECT_EQ(Pixel(x + 2, y), 7);
  EXPECT_EQ(Pixel(x + 2, y - 10), 0);
  // Graph 2 (vy) has ticks at -0.5 and 0.5 mm/s but not at 0.25.
  EXPECT_EQ(scales[2].yMax, 1);
  for (Real v : {-0.5, 0.5}) {
    AbsolutePixel(2, 2, 0, v, x, y);
    EXPECT_EQ(Pixel(x + 2, y), 7) << "vy tick " << v;
  }
  AbsolutePixel(2, 2, 0, 0.25, x, y);
  EXPECT_EQ(Pixel(x + 2, y), 0);
}

}  // namespace
