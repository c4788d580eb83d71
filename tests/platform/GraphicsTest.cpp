// Pixel tests of the drawing operations, read back from the framebuffer.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/Graphics.h"
#include "platform/headless/Headless.h"

namespace {

class Graphics : public ::testing::Test {
 protected:
  void SetUp() override {
    UseHeadlessBackend();
    int16_t driver = VGA, mode = VGAMed;
    InitGraph(driver, mode, "");
    ASSERT_EQ(GraphResult(), grOk);
  }
  static int Px(int x, int y) { return PagePixel(ActivePage(), x, y); }
  // Pixels of colour c inside the absolute rectangle.
  static int Count(int x1, int y1, int x2, int y2, int c) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += Px(x, y) == c;
    return n;
  }
};

TEST_F(Graphics, ClippingOnStopsAtTheViewportAndOffStopsAtTheScreen) {
  SetViewPort(100, 100, 199, 149, true);
  SetColor(14);
  Line(-50, 10, 500, 10);
  EXPECT_EQ(Px(99, 110), 0);
  EXPECT_EQ(Px(100, 110), 14);
  EXPECT_EQ(Px(199, 110), 14);
  EXPECT_EQ(Px(200, 110), 0);

  SetViewPort(100, 100, 199, 149, false);
  Line(-150, 20, 900, 20);
  EXPECT_EQ(Px(50, 120), 14);
  EXPECT_EQ(Px(639, 120), 14);
  EXPECT_EQ(Count(0, 120, 639, 120, 14), 640);
}

TEST_F(Graphics, RefusedViewportKeepsTheOldOne) {
  SetViewPort(10, 20, 30, 40, true);
  const int bad[][4] = {{-1, 0, 10, 10}, {0, 0, 640, 10}, {0, 0, 10, 350}, {20, 0, 10, 10}, {0, 20, 10, 10}};
  for (const auto& r : bad) {
    SetViewPort(r[0], r[1], r[2], r[3], false);
    EXPECT_EQ(GraphResult(), grError) << r[0] << "," << r[1] << "," << r[2] << "," << r[3];
    EXPECT_EQ(GraphResult(), grOk) << "reading the result resets it";
  }
  PutPixel(0, 0, 9);
  PutPixel(21, 0, 9);  // outside the kept, clipping viewport
  EXPECT_EQ(Px(10, 20), 9);
  EXPECT_EQ(Px(31, 20), 0);
}

TEST_F(Graphics, ClearViewPortFillsZeroAndHomesThePosition) {
  SetFillStyle(SolidFill, 4);
  Bar(0, 0, 639, 349);
  SetViewPort(10, 10, 20, 20, false);
  MoveTo(5, 5);
  ClearViewPort();
  EXPECT_EQ(Count(10, 10, 20, 20, 0), 121);
  EXPECT_EQ(Px(9, 10), 4);
  EXPECT_EQ(Px(21, 20), 4);
  SetColor(15);
  LineTo(0, 0);  // from (0, 0): one pixel
  EXPECT_EQ(Px(10, 10), 15);
  EXPECT_EQ(Px(11, 11), 0);
}

TEST_F(Graphics, HugeAndReversedCoordinatesAreSafe) {
  SetColor(2);
  SetFillStyle(SolidFill, 3);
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
  SetViewPort(639, 349, 639, 349, true);
  Line(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
}

}  // namespace
