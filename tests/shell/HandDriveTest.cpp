// The hand through the whole program: while Go runs the driven end follows
// the pointer's height over the cartoon, or Up and Down; a click over the
// cartoon is the hand's, one elsewhere still stops Go.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "display/Animation.h"
#include "display/GraphScreen.h"
#include "display/LiveKeys.h"
#include "display/ProgramString.h"
#include "model/ModelState.h"
#include "tests/shell/ProgramRun.h"
#include "toolkit/Viewports.h"

namespace {

using HandDrive = ProgramRun;

// The displacement (m) the cartoon shows at pixel row y.
Real CartoonHeightAt(int y) {
  const ViewportRec& v = viewports[cartoonViewport];
  const ScaleRec& s = scales[cartoonScale];
  return (s.yMax - (y - v.top) * (s.yMax - s.yMin) / (v.bottom - v.top)) / 1000;
}

// A pointer path over the cartoon: the end stands where the pointer stood a
// few pictures before, at each mark of the path.
TEST_F(HandDrive, TheEndFollowsAScriptedPointerPath) {
  GiveSetup("drive=hand end=fixed");
  ScriptStart('G');
  ScriptIdle(2);
  ASSERT_EQ(Run(), scriptUsedUp);  // the graph screen laid out, to aim at it
  const ViewportRec v = viewports[cartoonViewport];
  const int x = (v.left + v.right) / 2;
  struct Mark {
    int y;
  };
  const Mark path[] = {{v.top + (v.bottom - v.top) / 4}, {v.bottom - (v.bottom - v.top) / 5}, {(v.top + v.bottom) / 2}};
  for (size_t upTo = 1; upTo <= std::size(path); ++upTo) {
    SetUp();
    GiveSetup("drive=hand end=fixed");
    ScriptStart('G');
    for (size_t i = 0; i < upTo; ++i) {
      ScriptMouseMove(x, path[i].y);
      ScriptIdle(20);
    }
    ScriptEnd();
    ASSERT_EQ(Run(), scriptUsedUp) << "mark " << upTo;
    const Real expected = CartoonHeightAt(path[upTo - 1].y);
    EXPECT_NEAR(posY[1], expected, 1e-3 * std::fabs(scales[cartoonScale].yMax) / 1000 + 1e-9) << "mark " << upTo;
    EXPECT_NE(GoMessage().find("the pointer, Up and Down move the end"), std::string::npos) << GoMessage();
  }
}

// Up and Down move where the hand points by a twentieth of the cartoon's
// height; a click over the cartoon does not stop Go, one elsewhere does.
TEST_F(HandDrive, KeysMoveTheHandAndOnlyAClickElsewhereStopsGo) {
  GiveSetup("drive=hand end=fixed");
  ScriptStart('G');
  ScriptIdle(1);
  ScriptExtendedKey(scanUpKey);
  ScriptExtendedKey(scanUpKey);
  ScriptExtendedKey(scanUpKey);
  ScriptExtendedKey(scanDownKey);
  ScriptIdle(30);
  ScriptEnd();
  ASSERT_EQ(Run(), scriptUsedUp);
  const Real step = 0.05 * (graphYMax - graphYMin) / 1000;
  EXPECT_NEAR(posY[1], 2 * step, 1e-6 * step);

  SetUp();
  GiveSetup("drive=hand end=fixed");
  ScriptStart('G');
  ScriptIdle(2);
  ASSERT_EQ(Run(), scriptUsedUp);
  const ViewportRec v = viewports[cartoonViewport];
  for (bool overTheCartoon : {true, false}) {
    SetUp();
    GiveSetup("drive=hand end=fixed");
    ScriptStart('G');
    ScriptIdle(2);
    ScriptClick(overTheCartoon ? (v.left + v.right) / 2 : 5, overTheCartoon ? (v.top + v.bottom) / 2 : 340);
    ScriptIdle(3);
    ScriptEnd();
    EXPECT_EQ(Run(), scriptUsedUp);
    EXPECT_EQ(MessageLineShows(GoMessage()), overTheCartoon) << (overTheCartoon ? "over the cartoon" : "elsewhere");
  }
}

}  // namespace
