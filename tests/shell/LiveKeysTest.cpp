// The keys that act on the moving string during Go, through the whole
// program: each changes the model at once without a new run and says so on
// the message line; a change the step cannot follow is refused and the run
// goes on as it was; after Go the setup in use holds the new values.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "display/Animation.h"
#include "display/LiveKeys.h"
#include "display/ModeGraphs.h"
#include "toolkit/Viewports.h"
#include "display/ProgramString.h"
#include "display/DataScreen.h"
#include "model/Drive.h"
#include "model/ModelState.h"
#include "model/Stability.h"
#include "model/ModeEnergies.h"
#include "model/OwnFrequencies.h"
#include "model/Validation.h"
#include "shell/SetupText.h"
#include "tests/shell/ProgramRun.h"

namespace {

using LiveKeys = ProgramRun;

// A key during Go: a character, or an extended key by its scan code.
struct Key {
  char c = 0;
  unsigned char scan = 0;
};

void ScriptGoKey(const Key& k) {
  if (k.c != 0) {
    ScriptKey(static_cast<unsigned char>(k.c));
  } else {
    ScriptExtendedKey(k.scan);
  }
}

constexpr const char* sineSetup = "drive=sine freq=0.1 end=fixed";

// The lowest own frequency of the string in use above f.
Real OwnFrequencyAbove(Real f, int16_t& mode) {
  UpdateOwnFrequencies(springConstant, farEnd);
  for (mode = 1; mode <= ownModes.count; ++mode)
    if (ownModes.frequency[mode] > f * (1 + 1e-9)) return ownModes.frequency[mode];
  return 0;
}

TEST_F(LiveKeys, EachKeyChangesTheMovingString) {
  struct Case {
    const char* what;
    Key key;
    std::function<bool()> holds;
    const char* message;  // on the message line after the key
  };
  const Case cases[] = {
      {"Right: f up 1 %", {0, scanRightKey}, [] { return std::fabs(driveFrequency - 0.101) < 1e-12; }, "f = 0.101 Hz"},
      {"Left: f down 1 %", {0, scanLeftKey}, [] { return std::fabs(driveFrequency - 0.1 / 1.01) < 1e-12; }, "f = 0.09901 Hz"},
      {"PgUp: f up 10 %", {0, scanPageUpKey}, [] { return std::fabs(driveFrequency - 0.11) < 1e-12; }, "f = 0.11 Hz"},
      {"PgDn: f down 10 %", {0, scanPageDownKey}, [] { return std::fabs(driveFrequency - 0.1 / 1.1) < 1e-12; }, "f = 0.09091 Hz"},
      {"A: amplitude up", {'A'}, [] { return std::fabs(pulseAmplitude - 0.00165) < 1e-15; }, "amplitude 1.65 mm"},
      {"a: amplitude down", {'a'}, [] { return std::fabs(pulseAmplitude - 0.0015 / 1.1) < 1e-15; }, "amplitude 1.364 mm"},
      {"D: damping up", {'D'}, [] { return dampingRate == 0.001; }, "damping 0.001 1/s"},
      {"d: damping stays at 0", {'d'}, [] { return dampingRate == 0; }, "damping 0 1/s"},
      {"K: spring constant up", {'K'}, [] { return std::fabs(springConstant - 1.32) < 1e-12 && stiffness[5] == springConstant; }, "K = 1.32 N/m"},
      {"k: spring constant down", {'k'}, [] { return std::fabs(springConstant - 1.2 / 1.1) < 1e-12; }, "K = 1.091 N/m"},
      {"o: drive off", {'o'}, [] { return DriveSwitchedOff(); }, "drive off"},
  };
  for (const Case& c : cases) {
    SetUp();
    GiveSetup(sineSetup);
    ScriptStart('G');
    ScriptIdle(5);
    ScriptGoKey(c.key);
    ScriptIdle(3);
    ScriptEnd();
    EXPECT_EQ(Run(), scriptUsedUp) << c.what;
    EXPECT_TRUE(c.holds()) << c.what;
    EXPECT_NEAR(simTime, 10 * displayEvery * dt, 1e-9) << c.what << ": the run goes on, no new run";
    EXPECT_NE(GoMessage().find(c.message), std::string::npos) << c.what << ": " << GoMessage();
    EXPECT_TRUE(MessageLineShows(GoMessage())) << c.what;
  }
}

// The resonance finder lands on the string's own frequencies, up and down,
// fixed or free far end; with a reflecting end the mode is the setup's.
TEST_F(LiveKeys, TheFinderLandsOnTheOwnFrequencies) {
  for (const char* end : {"fixed", "free"}) {
    SetUp();
    GiveSetup(std::string("drive=sine freq=0.1 end=") + end);
    ScriptStart('G');
    ScriptText("]]]");
    ScriptIdle(2);
    ScriptText("[");
    ScriptIdle(2);
    ScriptEnd();
    EXPECT_EQ(Run(), scriptUsedUp) << end;
    int16_t first = 0;
    OwnFrequencyAbove(0.1, first);
    const int16_t expected = static_cast<int16_t>(first + 1);  // three up, one down
    EXPECT_EQ(driveMode, expected) << end;
    EXPECT_EQ(driveFrequency, ownModes.frequency[expected]) << end;
    EXPECT_NE(GoMessage().find("own frequency " + std::to_string(expected)), std::string::npos) << GoMessage();
  }
}

// A change the step cannot follow, or a frequency the string does not carry,
// is refused with its reason: pressed on and on, the value stops at the last
// one the step (or the string) takes, and the run goes on as it was.
TEST_F(LiveKeys, RefusedChangesLeaveTheRunAsItWas) {
  struct Case {
    const char* what;
    const char* setup;
    Key key;
    const char* reason;
    std::function<bool()> lastTaken;  // the value stands below the bound, one step more would not
  };
  const Case cases[] = {
      {"K past the step", "drive=sine freq=0.1 end=fixed dt=0.15 method=verlet", {'K'}, "cannot follow K",
       [] { return SpringRefusal(springConstant).empty() && !SpringRefusal(springConstant * 1.1).empty(); }},
      {"damping past the step", "drive=sine freq=0.1 end=fixed dt=0.15 damp=5", {'D'}, "cannot follow a damping",
       [] { return dampingRate == 5; }},
      {"f past the string", "drive=sine freq=0.1 end=fixed", {0, scanPageUpKey}, "The string carries up to",
       [] { return FrequencyRefusal(driveFrequency).empty() && !FrequencyRefusal(driveFrequency * 1.1).empty(); }},
  };
  constexpr int presses = 25;
  for (const Case& c : cases) {
    SetUp();
    GiveSetup(c.setup);
    ScriptStart('G');
    for (int i = 0; i < presses; ++i) ScriptGoKey(c.key);
    ScriptIdle(1);
    ScriptEnd();
    ASSERT_EQ(Run(), scriptUsedUp) << c.what;
    EXPECT_NE(GoMessage().find(c.reason), std::string::npos) << c.what << ": " << GoMessage();
    EXPECT_TRUE(c.lastTaken()) << c.what << ": K " << springConstant << ", gamma " << dampingRate << ", f "
                               << driveFrequency;
    EXPECT_NEAR(simTime, (presses + 3) * displayEvery * dt, 1e-9) << c.what << ": the run goes on";
    EXPECT_FALSE(MotionUnstable()) << c.what;
  }
}

// K on the mode plot: the bars are the new string's modes, and the frequency
// axis reaches above its highest own frequency.
TEST_F(LiveKeys, TheModePlotFollowsK) {
  GiveSetup("end=fixed plot=modes");
  ScriptStart('G');
  ScriptIdle(2);
  ScriptText("KKKK");
  ScriptIdle(2);
  ScriptEnd();
  ASSERT_EQ(Run(), scriptUsedUp);
  const Real k = 1.2 * std::pow(1.1, 4);
  EXPECT_NEAR(springConstant, k, 1e-12);
  ASSERT_TRUE(ownModes.hasShapes);
  EXPECT_EQ(modeEnergies.count, ownModes.count) << "the string is projected on the new modes";
  EXPECT_NEAR(OwnFrequencyOfMode(1), std::sqrt(k / 0.2) / std::numbers::pi * std::sin(std::numbers::pi / 60), 1e-9)
      << "a fixed end's f_1 = sqrt(K/m)/pi sin(pi / 2N)";
  EXPECT_GE(scales[dispersionScale].yMax, ownModes.frequency[ownModes.count]);
}

// After Go the setup in use, the data screen and what the kept setup writes
// hold the values the string now has.
TEST_F(LiveKeys, TheSetupInUseHoldsTheChanges) {
  GiveSetup(sineSetup);
  ScriptStart('G');
  ScriptExtendedKey(scanRightKey);
  ScriptText("KD");
  ScriptKey(escapeKey);
  ScriptEnd();
  ASSERT_EQ(Run(), scriptUsedUp);
  const std::string setup = CurrentSetupText();
  for (const char* pair : {"freq=0.101", "k=1.32", "damp=0.001"})
    EXPECT_NE(setup.find(pair), std::string::npos) << pair << " in " << setup;
  EXPECT_EQ(dataScreen.element[frequencyField].text.substr(0, 5), "0.101");
  EXPECT_EQ(dataScreen.element[springField].text.substr(0, 4), "1.32");
}

}  // namespace
