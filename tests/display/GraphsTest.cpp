// The energy bars and the time graphs.
#include <cmath>
#include <limits>
#include <vector>

#include "DisplayFixture.h"
#include "display/Cartoon.h"
#include "display/Graphs.h"
#include "display/ProgramString.h"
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

// N = 1, spacing 20 m, bar width 10 m: the places of KE of point 1 over
// 0..5 m, PE of spring 1 over 5..15 m, KE of point 2 from 15 m to the right
// edge (pixels 136 and 407 of a 543-pixel viewport). The ends are the
// string's boundary, with none of its energy, however they move: only the
// spring's bar shows (the frame's right edge stands in the last column).
TEST_F(EnergyGraph, BarsOfOneMassTileTheAxis) {
  StillString(1);
  velY[1] = velY[2] = 0.001;
  posY[2] = 0.01;  // spring 1 tilted
  DrawGraphs();
  const std::vector<int> row = BarRow();
  ASSERT_EQ(row.size(), 543u);
  for (int x = 1; x < 543; ++x) {
    const int expected = x <= 136 ? 0 : x <= 407 ? 9 : 0;
    ASSERT_EQ(row[x - 1], expected) << "column " << x;
  }
}

// Between the two ends' empty places, 2N - 1 bars alternate potential and
// kinetic without a gap.
TEST_F(EnergyGraph, BarsOfFiftyMassesTileWithoutGaps) {
  StillString(50);
  for (int i = 1; i <= 51; ++i) {
    velY[i] = 0.001;
    posY[i] = (i % 2 == 0) ? 0.01 : 0;  // every spring tilted
  }
  DrawGraphs();
  std::vector<int> row = BarRow();
  row.pop_back();  // the frame's right edge
  size_t first = 0, last = row.size();
  while (first < last && row[first] == 0) ++first;
  while (last > first && row[last - 1] == 0) --last;
  EXPECT_GT(first, 0u) << "the driven end's place is empty";
  EXPECT_LT(last, row.size()) << "the far end's place is empty";
  int runs = 0, previous = -1;
  for (size_t x = first; x < last; ++x) {
    const int c = row[x];
    ASSERT_TRUE(c == 14 || c == 9) << "gap of colour " << c << " at column " << x + 1;
    if (c != previous) {
      EXPECT_EQ(c, runs % 2 == 0 ? 9 : 14);
      ++runs;
      previous = c;
    }
  }
  EXPECT_EQ(runs, 99);
}

// N = 2: point 2's bar about 10 m (pixel 271).
TEST_F(EnergyGraph, BarsAreClampedToTheViewport) {
  StillString(2);
  const ViewportRec& v = viewports[6];
  DrawGraphs();  // all energies zero: no bar, the frame's right edge shows
  const std::vector<int> row = BarRow();
  for (size_t x = 0; x + 1 < row.size(); ++x) ASSERT_EQ(row[x], 0) << "column " << x + 1;
  velY[2] = 1000;  // far above the range: the bar reaches the top edge
  restLength[1] = 0.5;
  posX[2] = 9;  // spring 1 with a rest length, shorter than the spacing: negative energy, no bar
  DrawGraphs();
  EXPECT_EQ(Pixel(v.left + 271, v.top + 1), 14);
  EXPECT_EQ(Pixel(v.left + 271, v.top - 1), 0);
  EXPECT_EQ(Pixel(v.left + 136, v.bottom - 1), 0);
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
