// The string cartoon: balls by half, followed masses, clamping, the time caption.
#include <algorithm>
#include <utility>
#include <vector>

#include "DisplayFixture.h"
#include "display/Cartoon.h"
#include "tests/shell/ScreenText.h"
#include "toolkit/Plotting.h"

namespace {

class Cartoon : public DisplayTest {
 protected:
  void DrawAtRest(int16_t n) {
    StringData d;
    d.n = n;
    UseString(d);
    for (int i = 1; i <= n + 1; ++i) posY[i] = 0;
    DrawGraphScreen();
    SelectViewport(5);
    ClearViewPort();
    DrawStringCartoon();
  }
  // The colour at the centre of point i's ball (or where it would be).
  int BallColor(int i, int dx = 0) {
    int x = 0, y = 0;
    AbsolutePixel(5, 5, posX[i], 1000 * posY[i], x, y);
    return Pixel(x + dx, y);
  }
  int CountInCartoon(int color) {
    const ViewportRec& v = viewports[5];
    int count = 0;
    for (int y = v.top; y <= v.bottom; ++y) {
      for (int x = v.left; x <= v.right; ++x) count += Pixel(x, y) == color;
    }
    return count;
  }
};

struct BallCase {
  int16_t n;
  std::vector<std::pair<int, int>> pointColors;  // point, colour at its centre
};

TEST_F(Cartoon, BallsAreColouredByHalf) {
  plotType = 1;
  const BallCase cases[] = {
      {2, {{2, 12}}},
      {5, {{2, 9}, {3, 9}, {4, 12}, {5, 12}}},
      {50, {{2, 9}, {13, 9}, {25, 9}, {26, 12}, {40, 12}, {50, 12}}},
  };
  for (const BallCase& c : cases) {
    DrawAtRest(c.n);
    for (const auto& [point, color] : c.pointColors) {
      EXPECT_EQ(BallColor(point), color) << "N " << c.n << " point " << point;
    }
    // The far end is only the end of the last spring: no ball 2 pixels left of it.
    EXPECT_EQ(BallColor(c.n + 1, -2), 7) << "N " << c.n;
  }
}

TEST_F(Cartoon, OneMassIsASpringWithoutBalls) {
  DrawAtRest(1);
  EXPECT_EQ(CountInCartoon(9) + CountInCartoon(12) + CountInCartoon(14), 0);
  EXPECT_EQ(BallColor(1, 100), 7);  // the spring along the rest line
}

struct FollowCase {
  int16_t plotType, atom1, atom2;
  std::vector<int> yellow;
};

TEST_F(Cartoon, FollowedMassesAreYellowOnlyForTimeGraphs) {
  const FollowCase cases[] = {
      {2, 3, 21, {3, 21}}, {2, 10, 10, {10}}, {2, 1, 60, {}}, {2, 51, 1, {}}, {1, 3, 21, {}},
  };
  for (const FollowCase& c : cases) {
    plotType = c.plotType;
    atomIndex1 = c.atom1;
    atomIndex2 = c.atom2;
    DrawAtRest(50);
    for (int point = 2; point <= 50; ++point) {
      const bool followed = std::find(c.yellow.begin(), c.yellow.end(), point) != c.yellow.end();
      const int expected = followed ? 14 : point <= 25 ? 9 : 12;
      EXPECT_EQ(BallColor(point), expected) << "atoms " << c.atom1 << " " << c.atom2 << " point " << point;
    }
  }
}

TEST_F(Cartoon, DisplacementBeyondTheRangeStaysOnTheEdge) {
  StringData d;
  d.n = 5;
  UseString(d);
  atomIndex1 = atomIndex2 = 1;  // no followed mass painted over the balls
  DrawGraphScreen();
  posY[3] = 1.0;   // 1000 mm up
  posY[4] = -1.0;  // 1000 mm down
  SelectViewport(5);
  ClearViewPort();
  DrawStringCartoon();
  const ViewportRec& v = viewports[5];
  int x = 0, y = 0;
  AbsolutePixel(5, 5, posX[3], 0, x, y);
  EXPECT_EQ(Pixel(x, v.top + 1), 9);
  EXPECT_EQ(Pixel(x, v.top - 1), 0);
  AbsolutePixel(5, 5, posX[4], 0, x, y);
  EXPECT_EQ(Pixel(x, v.bottom - 1), 12);
  EXPECT_EQ(Pixel(x, v.bottom + 1), 0);
}

// The time stands below the cartoon, right-aligned on the row of its x
// caption, with three decimals: nothing of it inside the cartoon, where a
// string swung high would run through it; a shorter time leaves nothing of a
// longer one.
TEST_F(Cartoon, TheTimeStandsBelowTheStringWithThreeDecimals) {
  StringData d;
  d.n = 10;
  UseString(d);
  for (int i = 2; i <= 11; ++i) posY[i] = graphYMax / 1000;  // the whole string at the top
  const ViewportRec& v = viewports[5];
  const int row = v.bottom + GetMaxX() / 30 - 4;
  std::vector<uint8_t> inside;
  for (Real time : {12345.5, 2.5}) {
    simTime = time;
    SelectViewport(5);
    ClearViewPort();
    DrawStringCartoon();
    const std::vector<uint8_t> cartoon = Region(0, v.left, v.top, v.right, v.bottom);
    if (!inside.empty()) {
      EXPECT_EQ(cartoon, inside) << "the time draws nothing inside the cartoon";
    }
    inside = cartoon;
  }
  const ReadText time = ReadRow(0, row, v.left + 200, screenWidth - 1, 7);
  EXPECT_EQ(time.text, "Time: 2.500");
  EXPECT_LE(time.last, v.right) << "right-aligned at the cartoon's right edge";
  EXPECT_GE(time.last, v.right - 8) << "right-aligned at the cartoon's right edge";
}

}  // namespace

// The far end shows its kind: nothing but the last spring's end when it
// absorbs, a white block at the right edge when it is fixed, a grey rod over
// the cartoon's height with a white ring at the far end's height when it is free.
TEST_F(Cartoon, TheFarEndShowsItsKind) {
  plotType = 1;
  struct Case {
    int16_t end;
    int block;  // 3 pixels left of the far end, 6 above it
    int rod;    // 2 pixels left, 20 above
    int ring;   // 4 pixels left, level with it (else the last spring)
  } cases[] = {{absorbingEnd, 0, 0, 7}, {fixedEnd, 15, 0, 7}, {freeEnd, 0, 8, 15}};
  for (const Case& c : cases) {
    farEnd = c.end;
    DrawAtRest(30);
    int x = 0, y = 0;
    AbsolutePixel(5, 5, 20.0, 0, x, y);
    EXPECT_EQ(Pixel(x - 3, y - 6), c.block) << "end " << c.end;
    EXPECT_EQ(Pixel(x - 2, y - 20), c.rod) << "end " << c.end;
    EXPECT_EQ(Pixel(x - 4, y), c.ring) << "end " << c.end;
  }
}
