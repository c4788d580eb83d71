// A free far end lifts the end of the string to twice the pulse's height: the
// cartoon's range, set up when the options screen chooses the far end, holds
// it, so the top of the reflected pulse is drawn where it is, not flattened on
// the cartoon's top edge.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/common/ScalePixel.h"
#include "tests/shell/ProgramRun.h"
#include "toolkit/Viewports.h"

namespace {

using FreeEndRange = ProgramRun;

constexpr int lightRed = 12;

// Graphs from the introduction, far end 3 on the options screen that follows,
// then Go for 81 frames of 0.2 s: at 16.2 s the pulse stands on the free end,
// at 1.97 times its height.
TEST_F(FreeEndRange, HoldsTheEndAtTwiceThePulsesHeight) {
  ScriptKey('G');
  ScriptEdits({{8, "3"}});
  ScriptKey(enterKey);
  ScriptIdle(81);
  ScriptKey(escapeKey);
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);
  ASSERT_EQ(farEnd, freeEnd);
  EXPECT_NEAR(simTime, 16.2, 1e-9);
  const int16_t n = massCount;
  const Real endHeight = 1000 * posY[n + 1];
  EXPECT_GT(endHeight, 1.9 * 1000 * pulseAmplitude) << "the end at about twice the pulse's height";
  EXPECT_GE(graphYMax, endHeight) << "the cartoon's range holds it";
  const ViewportRec& v = viewports[cartoonViewport];
  int x = 0, y = 0;
  // The ring around the rod, which stands 2 pixels inside the right edge: white
  // left of the rod, and whole below the top.
  AbsolutePixel(cartoonViewport, cartoonScale, 20, endHeight, x, y);
  EXPECT_EQ(Pixel(x - 4, y), white) << "the ring at (" << x - 4 << ", " << y << ")";
  EXPECT_GT(y - 4, v.top) << "the ring lies below the top edge";
  // The last mass, as high as the ring (a free end is level with it).
  AbsolutePixel(cartoonViewport, cartoonScale, posX[n], 1000 * posY[n], x, y);
  EXPECT_EQ(Pixel(x, y), lightRed) << "the last mass at (" << x << ", " << y << ")";
  EXPECT_GT(y - 3, v.top) << "the last mass lies below the top edge";
}

}  // namespace
