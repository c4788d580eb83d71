// The mode energies (plot type 3) and the energy balance (plot type 4)
// through the whole program: the options' plot type chosen, the graphs drawn
// by Step and Go in their viewports, and Values reading their coordinates.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "display/GraphScreen.h"
#include "display/ModeGraphs.h"
#include "model/EnergyBalance.h"
#include "model/ModeEnergies.h"
#include "platform/Numeric.h"
#include "tests/shell/ProgramRun.h"
#include "toolkit/Viewports.h"

namespace {

using ModePlots = ProgramRun;

constexpr int yellow = 14, lightBlue = 9, lightGreen = 10;

// The options with the plot type (and any further keys), the template data
// accepted, Go for `frames` frames, then Escape; Step afterwards when asked.
void ScriptPlot(const char* optionsKeys, int frames, bool step) {
  ScriptKey('N');
  ScriptText(optionsKeys);
  ScriptKey(enterKey);
  ScriptKey(enterKey);
  ScriptIdle(frames);
  ScriptKey(escapeKey);
  if (step) ScriptKey('S');
  ScriptEnd();
}

// The pixel of world point (x, y) of a scale in a viewport, on the screen.
void ScreenPixel(int16_t viewport, int16_t scale, Real x, Real y, int& px, int& py) {
  const ViewportRec& v = viewports[viewport];
  const ScaleRec& s = scales[scale];
  px = v.left + static_cast<int>(std::lround((x - s.xMin) / (s.xMax - s.xMin) * (v.right - v.left)));
  py = v.bottom - static_cast<int>(std::lround((y - s.yMin) / (s.yMax - s.yMin) * (v.bottom - v.top)));
}

// Fixed and free ends, both methods, Go then Step: each mode's bar stands on
// the axis in the potential or kinetic colour where the mode holds energy, and
// beneath, each mode's frequency is marked in white.
TEST_F(ModePlots, BarsOfTheModesOverTheirFrequencies) {
  // The plot type fills its field; five Tabs reach the method, which fills
  // its own, and the far end follows.
  for (const char* keys : {"3\t\t\t\t\t12", "3\t\t\t\t\t23"}) {
    SetUp();
    ScriptPlot(keys, 12, true);
    ASSERT_EQ(Run(), scriptUsedUp) << keys;
    ASSERT_EQ(plotType, 3);
    ASSERT_TRUE(farEnd == fixedEnd || farEnd == freeEnd) << keys;
    ProjectStringOnModes();
    int bars = 0;
    for (int16_t k = 1; k <= modeEnergies.count; ++k) {
      int x = 0, y = 0;
      ScreenPixel(modeBarsViewport, modeBarsScale, k, 0, x, y);
      const int colour = Pixel(x + 2, y - 2);  // beside the tick marks at every fifth mode
      if (modeEnergies.energy[k] * 1e6 > 0.05 * scales[modeBarsScale].yMax) {
        EXPECT_TRUE(colour == lightBlue || colour == yellow) << keys << ", mode " << k << ": colour " << colour;
        ++bars;
      }
      ScreenPixel(dispersionViewport, dispersionScale, k, ownModes.frequency[k], x, y);
      EXPECT_EQ(Pixel(x, y), white) << keys << ", the frequency of mode " << k;
    }
    EXPECT_GE(bars, 3) << keys << ": a pulse fills several bars";
  }
}

// An absorbing end has no modes of its own: the fixed end's serve as the
// basis, and a note under the caption says so; a reflecting end has none.
TEST_F(ModePlots, AnAbsorbingEndIsNamedOnTheGraph) {
  for (int16_t end : {absorbingEnd, fixedEnd}) {
    SetUp();
    ScriptPlot(end == absorbingEnd ? "3" : "3\t\t\t\t\t\t2", 120, false);
    ASSERT_EQ(Run(), scriptUsedUp);
    ASSERT_EQ(farEnd, end);
    ASSERT_FALSE(DriveMoving()) << "the pulse has passed the driven end by 24 s";
    const ViewportRec& v = viewports[modeBarsViewport];
    int lit = 0;
    for (int x = v.left + 4; x < v.left + 4 + 8 * 49; ++x)
      for (int y = v.top + 24; y < v.top + 32; ++y) lit += Pixel(x, y) == lightGrey;
    if (end == absorbingEnd) {
      EXPECT_GT(lit, 100) << "the note on the absorbing end";
    } else {
      EXPECT_EQ(lit, 0) << "no note with a fixed end";
    }
  }
}

// The balance: the work (white) and the absorbed energy (light green) of a
// pulse that has left through the absorbing end, each at its last sample.
TEST_F(ModePlots, TheBalanceDrawsItsCurves) {
  ScriptPlot("4", 150, true);
  ASSERT_EQ(Run(), scriptUsedUp);
  ASSERT_EQ(plotType, 4);
  ASSERT_GT(energyBalance.absorbed, 0.9 * energyBalance.work) << "the pulse has left";
  int x = 0, y = 0;
  ScreenPixel(timeGraph1Viewport, balanceScale, sampleIndex, balanceTraces[4][sampleIndex], x, y);
  EXPECT_EQ(Pixel(x - 1, y), lightGreen) << "the absorbed energy's curve";
  ScreenPixel(timeGraph2Viewport, residualScale, sampleIndex, balanceTraces[5][sampleIndex], x, y);
  EXPECT_EQ(Pixel(x - 1, y), white) << "the residual's curve";
  EXPECT_LT(std::fabs(balanceTraces[5][sampleIndex]), 1e-3 * balanceTraces[1][sampleIndex]);
}

std::string Readout(const std::string& xName, Real x, const std::string& xUnit, const std::string& yName, Real y,
                    const std::string& yUnit) {
  return "      " + xName + " = " + NumToStr(x, 4, 2) + " " + xUnit + "  :   " + yName + " = " + NumToStr(y, 4, 2) +
         " " + yUnit;
}

// Values in the new graphs: the mode number and energy in the bars, the mode
// number and frequency beneath, the time and energy in the balance.
TEST_F(ModePlots, ValuesReadsTheNewGraphs) {
  struct Case {
    const char* plotKey;
    int16_t viewport;
    int x, y;
  };
  const Case cases[] = {
      {"3", modeBarsViewport, 336, 100},
      {"3", dispersionViewport, 336, 157},
      {"4", timeGraph1Viewport, 176, 87},
      {"4", timeGraph2Viewport, 463, 87},
  };
  for (const Case& c : cases) {
    SetUp();
    ScriptKey('N');
    ScriptText(c.plotKey);
    ScriptKey(enterKey);
    ScriptKey(enterKey);
    ScriptKey(escapeKey);
    ScriptKey('V');
    ScriptClick(c.x, c.y);
    ScriptIdle(4);
    ScriptEnd();
    EXPECT_EQ(Run(), scriptUsedUp);
    const int16_t scale = c.viewport == modeBarsViewport     ? modeBarsScale
                          : c.viewport == dispersionViewport ? dispersionScale
                          : c.viewport == timeGraph1Viewport ? balanceScale
                                                             : residualScale;
    const ViewportRec& v = viewports[c.viewport];
    const ScaleRec& s = scales[scale];
    Real x = s.xMin + (c.x - v.left) * (s.xMax - s.xMin) / (v.right - v.left);
    const Real y = s.yMax - (c.y - v.top) * (s.yMax - s.yMin) / (v.bottom - v.top);
    if (plotType == 4) x = SweepStart() + x * displayEvery * dt;
    const std::string expected =
        Readout(scaleNames[scale].xName, x, scaleUnits[scale].xName, scaleNames[scale].yName, y, scaleUnits[scale].yName);
    EXPECT_TRUE(MessageLineShows(expected)) << expected;
  }
}

}  // namespace
