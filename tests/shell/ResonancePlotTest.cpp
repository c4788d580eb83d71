// The resonance curve (plot type 5) through the whole program: the curve of
// each followed mass from the own modes, the own frequencies marked, the
// running drive's frequency and its swing as a point that moves as the live
// keys tune the drive, and the absorbing end, which has no curve.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "display/GraphScreen.h"
#include "display/LiveKeys.h"
#include "display/ProgramString.h"
#include "model/OwnFrequencies.h"
#include "model/ResonanceCurve.h"
#include "tests/shell/ProgramRun.h"
#include "tests/shell/ScreenText.h"
#include "toolkit/Screen.h"
#include "toolkit/Viewports.h"

namespace {

using ResonancePlot = ProgramRun;

constexpr int yellow = 14, lightCyan = 11, darkGrey = 8, lightRed = 12;

// Ten masses, a fixed end, the sine drive at 0.1 Hz with a damping of
// 0.2 1/s (steady after some 50 s), masses 3 and 7 followed, a frame every
// 10 steps of 0.05 s.
const std::string resonanceSetup = "plot=resonance n=10 end=fixed drive=2 freq=0.1 damp=0.2 m1=3 m2=7 dt=0.05 method=2";

void ScreenPixel(Real x, Real y, int& px, int& py) {
  const ViewportRec& v = viewports[energyViewport];
  const ScaleRec& s = scales[resonanceScale];
  px = v.left + static_cast<int>(std::lround((x - s.xMin) / (s.xMax - s.xMin) * (v.right - v.left)));
  py = v.bottom - static_cast<int>(std::lround((y - s.yMin) / (s.yMax - s.yMin) * (v.bottom - v.top)));
}

// Go for 100 s: each mass's curve passes through the theory's amplitude at a
// handful of frequencies off the peaks, every own frequency is marked above
// the curves, and the drive stands at its frequency with the swing each mass
// has reached there on its curve.
TEST_F(ResonancePlot, CurvesOwnFrequenciesAndTheDrivesSwing) {
  GiveSetup(resonanceSetup);
  ScriptStart('G');
  ScriptIdle(200);
  ScriptKey(escapeKey);
  ScriptEnd();
  ASSERT_EQ(Run(), scriptUsedUp);
  ASSERT_EQ(plotType, resonancePlot);
  ASSERT_GE(simTime, 99.0) << "the swing has had some 20 / gamma to settle";
  UpdateOwnModes(springConstant, farEnd);
  const Real top = scales[resonanceScale].yMax;
  const int16_t followed[2] = {atomIndex1, atomIndex2};
  const int colours[2] = {yellow, lightCyan};
  for (int g = 0; g < 2; ++g) {
    // Below the first own frequency and between the first two, where the
    // curve is flat enough for a pixel to stand on it.
    for (Real f : {0.5 * ownModes.frequency[1], 0.5 * (ownModes.frequency[1] + ownModes.frequency[2])}) {
      int x = 0, y = 0;
      ScreenPixel(f, 1000 * SteadyAmplitude(programString, followed[g], f), x, y);
      bool found = false;
      for (int dy = -1; dy <= 1; ++dy) found = found || Pixel(x, y + dy) == colours[g];
      EXPECT_TRUE(found) << "mass " << followed[g] - 1 << " at " << f << " Hz";
    }
  }
  for (int16_t k = 1; k <= ownModes.count; ++k) {
    int x = 0, y = 0;
    ScreenPixel(ownModes.frequency[k], 0.97 * top, x, y);
    EXPECT_EQ(Pixel(x, y), darkGrey) << "own frequency " << k;
  }
  int x = 0, y = 0;
  ScreenPixel(driveFrequency, 0.97 * top, x, y);
  EXPECT_EQ(Pixel(x, y), lightRed) << "the drive's frequency";
  for (int g = 0; g < 2; ++g) {
    ScreenPixel(driveFrequency, 1000 * SteadyAmplitude(programString, followed[g], driveFrequency), x, y);
    EXPECT_EQ(Pixel(x + 1, y), colours[g]) << "the swing of mass " << followed[g] - 1 << " on its curve";
  }
}

// PgUp during Go raises the drive's frequency: the drive's line stands at the
// new frequency and no longer at the old one.
TEST_F(ResonancePlot, TheDrivesPointFollowsTheLiveKeys) {
  GiveSetup(resonanceSetup);
  ScriptStart('G');
  ScriptIdle(4);
  ScriptExtendedKey(scanPageUpKey);
  ScriptIdle(100);
  ScriptKey(escapeKey);
  ScriptEnd();
  ASSERT_EQ(Run(), scriptUsedUp);
  ASSERT_GT(driveFrequency, 0.1);
  const Real top = scales[resonanceScale].yMax;
  int x = 0, y = 0;
  ScreenPixel(driveFrequency, 0.97 * top, x, y);
  EXPECT_EQ(Pixel(x, y), lightRed) << "the drive at " << driveFrequency << " Hz";
  ScreenPixel(0.1, 0.97 * top, x, y);
  EXPECT_NE(Pixel(x, y), lightRed) << "nothing left at 0.1 Hz";
}

// Values in the curve's graph reads the drive's frequency and the amplitude.
TEST_F(ResonancePlot, ValuesReadsTheFrequencyAndTheAmplitude) {
  GiveSetup(resonanceSetup);
  ScriptStart('G');
  ScriptIdle(3);
  ScriptKey(escapeKey);
  ScriptKey('V');
  constexpr int clickX = 336, clickY = 100;
  ScriptClick(clickX, clickY);
  ScriptIdle(4);
  ScriptEnd();
  ASSERT_EQ(Run(), scriptUsedUp);
  const ViewportRec& v = viewports[energyViewport];
  const ScaleRec& s = scales[resonanceScale];
  const Real f = s.xMin + (clickX - v.left) * (s.xMax - s.xMin) / (v.right - v.left);
  const Real a = s.yMax - (clickY - v.top) * (s.yMax - s.yMin) / (v.bottom - v.top);
  const std::string expected = "      f = " + NumToStr(f, 4, 2) + " Hz  :   amplitude = " + NumToStr(a, 4, 2) + " mm";
  EXPECT_TRUE(MessageLineShows(expected)) << expected;
}

// An absorbing end has no own modes: the graph says so and draws no curve.
TEST_F(ResonancePlot, AnAbsorbingEndHasNoCurve) {
  GiveSetup("plot=resonance drive=2 end=absorbing");
  ScriptStart('G');
  ScriptIdle(3);
  ScriptKey(escapeKey);
  ScriptEnd();
  ASSERT_EQ(Run(), scriptUsedUp);
  const ViewportRec& v = viewports[energyViewport];
  const std::string note = ReadRow(VisualPage(), v.top + 6, v.left, v.right, lightGrey).text;
  EXPECT_NE(note.find("absorbing end: no own modes, no resonance curve"), std::string::npos) << note;
}

}  // namespace
