// The energy bars and the time graphs.
#include <cmath>
#include <limits>
#include <vector>

#include "DisplayFixture.h"
#include "display/Cartoon.h"
#include "display/Graphs.h"
#include "model/Samples.h"
#include "toolkit/Plotting.h"

namespace {

class EnergyGraph : public DisplayTest {
 protected:
  // A string of n masses, straight and at rest, with the energy graph's frame.
  void StillString(int16_t n) {
    StringData d;
    d.n = n;
    UseString(d);
    for (int i = 1; i <= n + 1; ++i) posY[i] = velX[i] = velY[i] = 0;
    plotType = 1;
    DrawGraphScreen();
  }
  // The colours along a row of viewport 6 just above the tick marks that rise from
  // energy 0 (2 % of the range: 3 pixels).
  std::vector<int> BarRow() {
    const ViewportRec& v = viewports[6];
    std::vector<int> row;
    for (int x = v.left + 1; x <= v.right; ++x) row.push_back(Pixel(x, v.bottom - 4));
    return row;
  }
};

// N = 1, spacing 20 m, bar width 10 m: KE of point 1 over 0..5 m, PE of spring 1
// over 5..15 m, KE of point 2 from 15 m to the right edge (pixels 136 and 407 of
// a 543-pixel viewport).
TEST_F(EnergyGraph, BarsOfOneMassTileTheAxis) {
  StillString(1);
  velY[1] = velY[2] = 0.001;
  posY[2] = 0.01;  // spring 1 longer than the spacing
  DrawGraphs();
  const std::vector<int> row = BarRow();
  ASSERT_EQ(row.size(), 543u);
  for (int x = 1; x <= 543; ++x) {
    const int expected = x <= 136 ? 14 : x <= 407 ? 9 : 14;
    ASSERT_EQ(row[x - 1], expected) << "column " << x;
  }
}

// 2N + 1 bars alternate kinetic and potential without a gap from pixel 1 to the
// right edge.
TEST_F(EnergyGraph, BarsOfFiftyMassesTileWithoutGaps) {
  StillString(50);
  for (int i = 1; i <= 51; ++i) {
    velY[i] = 0.001;
    posY[i] = (i % 2 == 0) ? 0.01 : 0;  // every spring stretched
  }
  DrawGraphs();
  int runs = 0, last = -1;
  for (int c : BarRow()) {
    ASSERT_TRUE(c == 14 || c == 9) << "gap of colour " << c;
    if (c != last) {
      EXPECT_EQ(c, runs % 2 == 0 ? 14 : 9);
      ++runs;
      last = c;
    }
  }
  EXPECT_EQ(runs, 101);
}

TEST_F(EnergyGraph, BarsAreClampedToTheViewport) {
  StillString(1);
  const ViewportRec& v = viewports[6];
  DrawGraphs();  // all energies zero: no bar, the frame's right edge shows
  const std::vector<int> row = BarRow();
  for (size_t x = 0; x + 1 < row.size(); ++x) ASSERT_EQ(row[x], 0) << "column " << x + 1;
  velY[1] = 1000;  // far above the range: the bar reaches the top edge
  posX[2] = 10;    // spring 1 shorter than the spacing: negative energy, no bar
  DrawGraphs();
  EXPECT_EQ(Pixel(v.left + 50, v.top + 1), 14);
  EXPECT_EQ(Pixel(v.left + 50, v.top - 1), 0);
  EXPECT_EQ(Pixel(v.left + 300, v.bottom - 1), 0);
}

TEST_F(EnergyGraph, CaptionInTwoColours) {
  StillString(5);
  DrawGraphs();
  const ViewportRec& v = viewports[6];
  const int middle = (v.left + v.right) / 2;
  auto count = [&](int x1, int x2, int color) {
    int n = 0;
    for (int y = v.top + 15; y <= v.top + 27; ++y) {
      for (int x = x1; x <= x2; ++x) n += Pixel(x, y) == color;
    }
    return n;
  };
  EXPECT_GT(count(v.left, middle, 9), 0);
  EXPECT_EQ(count(v.left, middle, 14), 0);
  EXPECT_GT(count(middle + 1, v.right, 14), 0);
  EXPECT_EQ(count(middle + 1, v.right, 9), 0);
}

class TimeGraphs : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    plotType = 2;
    atomIndex1 = 3;
    atomIndex2 = 2;
    InitialState();
    DrawGraphScreen();
  }
  // The first and last columns of a viewport that hold curve pixels.
  static void CurveExtent(int16_t vNum, int& first, int& last) {
    const ViewportRec& v = viewports[vNum];
    first = last = -1;
    for (int x = v.left; x <= v.right; ++x) {
      for (int y = v.top; y <= v.bottom; ++y) {
        if (Pixel(x, y) != 15) continue;
        if (first < 0) first = x;
        last = x;
      }
    }
  }
};

// 200 samples span the width; the next sweep starts again at the left.
TEST_F(TimeGraphs, CurvesSweepAcrossAndRestartAtTheLeft) {
  FullScreenViewport();
  PutPixel(600, 100, 4);  // inside viewport 6 only
  const struct {
    int frames;
    int right1, right2;
  } checkpoints[] = {{1, 65, 352}, {199, 288, 575}, {1, 65, 352}};
  for (const auto& c : checkpoints) {
    for (int f = 0; f < c.frames; ++f) RecordSample();
    DrawGraphs();
    int first = 0, last = 0;
    CurveExtent(1, first, last);
    EXPECT_EQ(first, 64) << "sample index " << sampleIndex;
    EXPECT_EQ(last, c.right1) << "sample index " << sampleIndex;
    CurveExtent(2, first, last);
    EXPECT_EQ(first, 351) << "sample index " << sampleIndex;
    EXPECT_EQ(last, c.right2) << "sample index " << sampleIndex;
  }
  FullScreenViewport();
  EXPECT_EQ(GetPixel(600, 100), 4);
}

// The captions name the atom numbers as entered: point index - 1.
TEST_F(TimeGraphs, CaptionsNameTheAtomNumbers) {
  DrawGraphs();
  const struct {
    int16_t vNum;
    const char* caption;
  } cases[] = {{1, "Mass #2"}, {2, "Mass #1"}};
  for (const auto& c : cases) {
    const ViewportRec& v = viewports[c.vNum];
    const std::vector<uint8_t> drawn = Region(0, v.left + 1, v.top + 10, v.right - 1, v.top + 32);
    SetColor(7);
    FillViewport(c.vNum);
    ViewportLabel(labelInside, c.caption);
    EXPECT_EQ(drawn, Region(0, v.left + 1, v.top + 10, v.right - 1, v.top + 32)) << c.caption;
  }
}

// A blown-up state (NaN, infinities, huge values) is drawn inside the viewports
// and nowhere else.
TEST_F(DisplayTest, NonFiniteStateStaysInsideTheViewports) {
  const Real nan = std::numeric_limits<Real>::quiet_NaN();
  const Real inf = std::numeric_limits<Real>::infinity();
  StringData d;
  d.n = 50;
  UseString(d);
  for (int i = 2; i <= 51; ++i) {
    posX[i] = (i % 3 == 0) ? nan : (i % 3 == 1) ? inf : -1e300;
    posY[i] = (i % 2 == 0) ? -inf : 1e300;
    velX[i] = (i % 2 == 0) ? nan : 1e300;
    velY[i] = inf;
  }
  for (int i = 1; i <= 201; ++i) trace1[i] = trace2[i] = (i % 2 == 0) ? nan : -inf;
  sampleIndex = 201;
  atomIndex1 = 3;
  atomIndex2 = 4;
  for (int16_t type : {1, 2}) {
    plotType = type;
    DrawGraphScreen();
    auto outside = [] {
      std::vector<uint8_t> out;
      for (int y = 0; y < screenHeight; ++y) {
        for (int x = 0; x < screenWidth; ++x) {
          bool in = false;
          for (int16_t vNum : {1, 2, 5, 6}) {
            const ViewportRec& v = viewports[vNum];
            in = in || (x >= v.left && x <= v.right && y >= v.top && y <= v.bottom);
          }
          // The time, right-aligned on the row of the cartoon's x caption.
          const ViewportRec& c = viewports[5];
          in = in || (x > c.right - 20 * 8 && x <= c.right && y >= c.bottom + 17 && y <= c.bottom + 24);
          if (!in) out.push_back(PagePixel(0, x, y));
        }
      }
      return out;
    };
    const std::vector<uint8_t> before = outside();
    DrawStringCartoon();
    DrawGraphs();
    EXPECT_EQ(before, outside()) << "plot type " << type;
  }
}

}  // namespace
