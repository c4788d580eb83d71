// The lessons show what their lines say: the echoes at the junction of two
// densities and their return from the held driven end, the standing wave's
// loops and node, the beats near a mode and the small swing they leave, the
// same pulse at half and twice the speed, and one mode's share of the energy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "display/OptionsScreen.h"
#include "display/DataScreen.h"
#include "display/ProgramString.h"
#include "model/ModeEnergies.h"
#include "model/ModelState.h"
#include "model/Stepping.h"
#include "shell/Lessons.h"
#include "shell/MainProgram.h"
#include "shell/SetupText.h"
#include "tests/common/ResetLayers.h"

namespace {

// The program's start-up string and options, then the lesson's setup, as the
// lessons screen applies it.
void StartLesson(const char* name) {
  ResetEveryLayer();
  StartStringAndOptions();
  const Lesson* lesson = nullptr;
  for (int16_t i = 0; i < lessonCount; ++i)
    if (std::strcmp(lessons[i].name, name) == 0) lesson = &lessons[i];
  ASSERT_NE(lesson, nullptr) << name;
  std::string reason;
  ASSERT_TRUE(ApplySetupText(lesson->setup, reason)) << name << ": " << reason;
}

void Advance() { AdvanceStep(); }

// The largest |y| of a point from now until `until`, m.
Real Swing(int16_t point, Real until) {
  Real largest = 0;
  while (simTime < until) {
    Advance();
    largest = std::max(largest, std::fabs(posY[point]));
  }
  return largest;
}

// The largest and the smallest y of a point from now until `until`, m.
struct Extremes {
  Real high = 0, low = 0;
};
Extremes SwingBothWays(int16_t point, Real until) {
  Extremes e;
  while (simTime < until) {
    Advance();
    e.high = std::max(e.high, posY[point]);
    e.low = std::min(e.low, posY[point]);
  }
  return e;
}

// The time at which a point's displacement peaks before `until`.
Real PeakTime(int16_t point, Real until) {
  Real best = -1, at = 0;
  while (simTime < until) {
    Advance();
    if (posY[point] > best) {
      best = posY[point];
      at = simTime;
    }
  }
  return at;
}

}  // namespace

// Mass 5 (point 6) stands by a loop's middle, mass 10 (point 11) at a node:
// after 250 s the loop swings eight times as far as the node.
TEST(DriveLessons, StandingWaveGrowsLoopsAroundANode) {
  StartLesson("Standing wave");
  Swing(6, 250);
  Real loop = 0, node = 0;
  while (simTime < 300) {
    Advance();
    loop = std::max(loop, std::fabs(posY[6]));
    node = std::max(node, std::fabs(posY[11]));
  }
  EXPECT_GT(loop, 5 * pulseAmplitude) << "the loops have grown";
  EXPECT_GT(loop, 8 * node) << "loop " << loop << " m, node " << node << " m";
}

// Beats every 77 s: mass 5's swing rises to a peak (by 20 to 50 s), falls
// to less than half of it (70 to 90 s), rises again (100 to 130 s); after
// 800 s the swing left is smaller than the drive's.
TEST(DriveLessons, NearAModeBeatsThenSettles) {
  StartLesson("Near a mode");
  Swing(6, 20);
  Real first = Swing(6, 50);
  Swing(6, 70);
  Real trough = Swing(6, 90);
  Swing(6, 100);
  Real second = Swing(6, 130);
  EXPECT_GT(first, 1.5 * pulseAmplitude);
  EXPECT_LT(trough, 0.5 * first);
  EXPECT_GT(second, 1.5 * trough);
  Swing(6, 800);
  Real steady = Swing(6, 900);
  EXPECT_LT(steady, pulseAmplitude) << "a small steady swing";
  EXPECT_LT(steady, 0.5 * first);
}

// From mass 5 (point 6) to mass 25 (point 26), 13.3 m: 17 s at K 0.3 N/m,
// 4 s at K 4.8 N/m (8.2 s at 1.2 N/m), as the lines say.
TEST(DriveLessons, TheSamePulseOnSlackAndStiffSprings) {
  struct Case {
    const char* lesson;
    Real seconds;
  } cases[] = {{"Slack springs", 17}, {"Stiff springs", 4}};
  for (const Case& c : cases) {
    StartLesson(c.lesson);
    Real near = PeakTime(6, 60);
    StartLesson(c.lesson);
    Real far = PeakTime(26, 60);
    EXPECT_NEAR(far - near, c.seconds, 0.5) << c.lesson;
  }
}

// Mass 15 (point 16) sees the pulse, then the junction's echo, then that echo
// again, turned over by the held driven end, 6 s later; mass 35 (point 36)
// gets the pulse that went on, smaller into the heavy half (2/3 of it by the
// impedances) and taller into the light one (4/3 by the impedances; 1.2 as the
// beads of the heavy half have already spread the pulse a little). Light to heavy: the pulse by 7 s, the echo
// upside down by 12 s, back upright by 18 s. Heavy to light: the slower pulse
// by 11 s, the echo upright by 20 s, back upside down by 31 s.
TEST(DriveLessons, TheJunctionsEchoComesBackFromTheDrivenEnd) {
  struct Case {
    const char* lesson;
    Real pulseBy, echoBy, returnBy;
    Real echoSign;   // +1 upright, -1 upside down
    Real passedLow, passedHigh;  // mass 35's peak over the pulse's height
  } cases[] = {{"Light to heavy", 7, 12, 18, -1, 0.6, 0.75}, {"Heavy to light", 11, 20, 31, +1, 1.15, 1.4}};
  for (const Case& c : cases) {
    StartLesson(c.lesson);
    const Real a = pulseAmplitude;
    EXPECT_GT(SwingBothWays(16, c.pulseBy).high, 0.9 * a) << c.lesson << ": the pulse";
    const Extremes echo = SwingBothWays(16, c.echoBy);
    const Extremes back = SwingBothWays(16, c.returnBy);
    const Real echoHeight = c.echoSign > 0 ? echo.high : -echo.low;
    const Real returnHeight = c.echoSign > 0 ? -back.low : back.high;
    EXPECT_GT(echoHeight, 0.25 * a) << c.lesson << ": the echo";
    EXPECT_GT(returnHeight, 0.25 * a) << c.lesson << ": the echo back the other way up";
    StartLesson(c.lesson);
    const Real passed = SwingBothWays(36, 40).high / a;
    EXPECT_GT(passed, c.passedLow) << c.lesson << ": the pulse passed on";
    EXPECT_LT(passed, c.passedHigh) << c.lesson << ": the pulse passed on";
  }
}

// Mode 2 holds 95 % of the bars' sum from 100 s on and 99 % from 400 s on,
// checked to 1500 s.
TEST(DriveLessons, OneModeAloneGathersTheEnergy) {
  StartLesson("One mode alone");
  UpdateModeBasis();
  struct Stretch {
    Real from, to, share;
  } stretches[] = {{100, 400, 0.95}, {400, 1500, 0.99}};
  while (simTime < stretches[0].from) Advance();
  for (const Stretch& s : stretches) {
    Real least = 1;
    while (simTime < s.to) {
      Advance();
      ProjectStringOnModes();
      least = std::min(least, modeEnergies.energy[driveMode] / modeEnergies.total);
    }
    EXPECT_GE(least, s.share) << s.from << " to " << s.to << " s";
  }
}
