// The mode energies (plot type 3) and the energy balance (plot type 4)
// through the whole program: the options' plot type chosen, the graphs drawn
// by Step and Go in their viewports, and Values reading their coordinates.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "display/GraphScreen.h"
#include "display/ModeGraphs.h"
#include "display/ProgramString.h"
#include "model/EnergyBalance.h"
#include "model/ModeEnergies.h"
#include "platform/Numeric.h"
#include "tests/shell/ProgramRun.h"
#include "tests/shell/ScreenText.h"
#include "toolkit/Viewports.h"

namespace {

using ModePlots = ProgramRun;

constexpr int yellow = 14, lightBlue = 9, lightGreen = 10;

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
    ScriptGraphs(keys, 12, true);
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

// The legend's words in the frame colour, and the notes on the rows under it.
std::string LegendRow(int16_t viewport, int16_t row, int colour) {
  const ViewportRec& v = viewports[viewport];
  return ReadRow(VisualPage(), LegendRowTop(row), v.left, v.right, colour).text;
}

// Light grey inside a viewport (the frame's own lines and ticks aside): text
// written over the graph.
int GreyInside(int16_t viewport) {
  const ViewportRec& v = viewports[viewport];
  int grey = 0;
  for (int y = v.top + 6; y < v.bottom - 6; ++y)
    for (int x = v.left + 12; x < v.right - 12; ++x) grey += Pixel(x, y) == lightGrey;
  return grey;
}

// An absorbing end has no modes of its own: the fixed end's serve as the
// basis, and a note under the legend says so; a reflecting end has none. A
// driven end that moves has its note too. The notes and the legend stand
// above the bars, each on a row of its own.
TEST_F(ModePlots, TheNotesStandUnderTheLegendAboveTheBars) {
  const std::string absorbing = "absorbing end: the fixed end's modes as the basis";
  const std::string moving = "drive moving: the string as if held at the driven end";
  struct Case {
    const char* setup;
    std::string row1, row2;
  } cases[] = {
      {"plot=modes", absorbing, ""},
      {"plot=modes end=fixed", "", ""},
      {"plot=modes drive=sine freq=0.2", absorbing, moving},
      {"end=fixed drive=sine mode=3 damp=0.02 plot=modes method=verlet", moving, ""},
  };
  for (const Case& c : cases) {
    SetUp();
    GiveSetup(c.setup);
    ScriptKey('G');
    ScriptKey(enterKey);  // the options screen
    ScriptIdle(120);
    ScriptKey(escapeKey);
    ScriptEnd();
    ASSERT_EQ(Run(), scriptUsedUp) << c.setup;
    ASSERT_EQ(plotType, 3) << c.setup;
    EXPECT_EQ(LegendRow(modeBarsViewport, 0, lightGrey), "in each own mode") << c.setup;
    EXPECT_EQ(LegendRow(modeBarsViewport, 1, lightGrey), c.row1) << c.setup;
    EXPECT_EQ(LegendRow(modeBarsViewport, 2, lightGrey), c.row2) << c.setup;
    EXPECT_LT(LegendRowTop(2) + 8, viewports[modeBarsViewport].top) << "the notes' rows lie above the bars";
    EXPECT_EQ(GreyInside(modeBarsViewport), 0) << c.setup << ": no text over the bars";
  }
}

// Mode n's bar and frequency stand on the tick labelled n: the label's
// number is centred on the bar's middle.
TEST_F(ModePlots, EachModeStandsOnItsTickNumber) {
  GiveSetup("n=6 end=fixed drive=sine mode=3 damp=0.02 plot=modes method=verlet");
  ScriptKey('G');
  ScriptKey(enterKey);
  ScriptIdle(200);
  ScriptKey(escapeKey);
  ScriptEnd();
  ASSERT_EQ(Run(), scriptUsedUp);
  ASSERT_EQ(ownModes.count, 5);
  const ViewportRec& v = viewports[modeBarsViewport];
  for (int16_t k = 1; k <= 5; ++k) {
    int x = 0, y = 0;
    ScreenPixel(modeBarsViewport, modeBarsScale, k, 0, x, y);
    const ReadText label = ReadRow(VisualPage(), v.bottom + 6, x - 12, x + 12, lightGrey);
    EXPECT_EQ(label.text, std::to_string(k));
    EXPECT_LE(std::abs((label.first + label.last) / 2 - x), 1) << "mode " << k << "'s label about its tick";
  }
  int x = 0, y = 0;
  ScreenPixel(modeBarsViewport, modeBarsScale, 3, 0, x, y);
  const int colour = Pixel(x, y - 2);
  EXPECT_TRUE(colour == lightBlue || colour == yellow) << "the driven mode's bar on its tick: colour " << colour;
}

// The balance's legends stand above its graphs, where no curve runs; its
// axes name one unit each, the residual's labels in nanojoules.
TEST_F(ModePlots, TheBalanceLegendsStandAboveTheGraphs) {
  GiveSetup("drive=sine freq=0.2 damp=0.01 plot=balance method=verlet");
  ScriptKey('G');
  ScriptKey(enterKey);
  ScriptIdle(150);
  ScriptKey(escapeKey);
  ScriptEnd();
  ASSERT_EQ(Run(), scriptUsedUp);
  EXPECT_EQ(LegendRow(timeGraph1Viewport, 0, white), "work");
  EXPECT_EQ(LegendRow(timeGraph1Viewport, 0, lightGreen), "absorbed");
  EXPECT_EQ(LegendRow(timeGraph2Viewport, 0, white), "residual");
  EXPECT_LT(LegendRowTop(0) + 8, viewports[timeGraph1Viewport].top);
  for (int16_t viewport : {timeGraph1Viewport, timeGraph2Viewport}) {
    const ViewportRec& v = viewports[viewport];
    const std::string caption = ReadColumn(VisualPage(), v.left - 42 - 4, v.top - 20, v.bottom + 20, lightGrey).text;
    EXPECT_EQ(caption, viewport == timeGraph1Viewport ? "microjoules" : "nanojoules");
  }
}

// The balance: the work (white) and the absorbed energy (light green) of a
// pulse that has left through the absorbing end, each at its last sample.
TEST_F(ModePlots, TheBalanceDrawsItsCurves) {
  ScriptGraphs("4", 150, true);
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
