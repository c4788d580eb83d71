// The axis lines and tick marks inside the cartoon and the graphs stand in every
// frame of Go, on both pages, and after Step, although each frame clears those
// viewports: read on the visible page at the places the scales give.
#include <gtest/gtest.h>

#include "tests/common/ScalePixel.h"
#include "tests/shell/ProgramRun.h"
#include "toolkit/Viewports.h"

namespace {

using AxesInFrames = ProgramRun;

struct Spot {
  const char* what;
  int x, y;
};

// The absolute pixel of a world point of a scale in a viewport, moved by (dx, dy).
Spot At(const char* what, int16_t vNum, int16_t sNum, Real x, Real y, int dx = 0, int dy = 0) {
  int ax = 0, ay = 0;
  AbsolutePixel(vNum, sNum, x, y, ax, ay);
  return Spot{what, ax + dx, ay + dy};
}

// Places inside the viewports, off their outlines, where only an axis line or a
// tick mark is light grey: ticks reach 2 % of a range in from an edge.
std::vector<Spot> AxisSpots(int16_t plotType) {
  const Real yMax = scales[cartoonScale].yMax;
  std::vector<Spot> spots = {
      At("cartoon: tick hanging from the top at 10 m", cartoonViewport, cartoonScale, 10, yMax, 0, 1),
      At("cartoon: tick rising from the bottom at 4 m", cartoonViewport, cartoonScale, 4, -yMax, 0, -1),
      At("cartoon: tick in from the left at the top tick", cartoonViewport, cartoonScale, 0, yTick, 3),
      At("cartoon: tick in from the right at the top tick", cartoonViewport, cartoonScale, 20, yTick, -3),
  };
  if (plotType == 1) {
    spots.push_back(At("energy: tick rising from 0 at 10 m", energyViewport, energyScale, 10, 0, 0, -1));
    spots.push_back(At("energy: tick in from the left", energyViewport, energyScale, 0, energyTick, 3));
  } else {
    for (int16_t v : {timeGraph1Viewport, timeGraph2Viewport}) {
      spots.push_back(At("time graph: tick rising at the middle time", v, 1, 100, graphYMin, 0, -1));
      const Real quarter = (graphYMax - graphYMin) / 4;  // the y graph's tick
      spots.push_back(At("time graph: tick in from the left", v, 1, 0, graphYMin + quarter, 2));
    }
  }
  return spots;
}

void ExpectAxesShown(const std::string& context, int16_t plotType) {
  for (const Spot& s : AxisSpots(plotType)) {
    EXPECT_EQ(Pixel(s.x, s.y), lightGrey) << context << ", " << s.what << " at (" << s.x << ", " << s.y << ")";
  }
}

// Go stopped by the end of the script after some frames (one poll each): one
// more frame puts the picture on view on the other page.
TEST_F(AxesInFrames, StandInEveryFrameOfGoOnBothPages) {
  for (int16_t plotType : {1, 2}) {
    bool pageSeen[2] = {false, false};
    for (int frames : {3, 4}) {
      SetUp();
      ScriptKey('G');
      ScriptText(plotType == 1 ? "1" : "2");
      ScriptKey(enterKey);
      ScriptIdle(frames);
      EXPECT_EQ(Run(), scriptUsedUp);
      pageSeen[VisualPage()] = true;
      ExpectAxesShown("plot type " + std::to_string(plotType) + ", page " + std::to_string(VisualPage()),
                      plotType);
    }
    EXPECT_TRUE(pageSeen[0] && pageSeen[1]) << "plot type " << plotType << ": frames on both pages";
  }
}

TEST_F(AxesInFrames, StandAfterStepAndAfterGo) {
  for (bool step : {false, true}) {
    SetUp();
    ScriptStart('G');
    ScriptIdle(2);
    ScriptKey(escapeKey);  // Go ends: the final state drawn again on page 0
    if (step) ScriptKey('S');
    ScriptEnd();
    EXPECT_EQ(Run(), scriptUsedUp);
    EXPECT_EQ(VisualPage(), 0);
    ExpectAxesShown(step ? "after Step" : "after Go", 2);
  }
}

}  // namespace
