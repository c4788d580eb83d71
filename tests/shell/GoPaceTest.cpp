// Go's pace through the whole program: simulated seconds a real second on the
// platform's clock (the headless clock moves on by one display refresh a
// picture), + and - stepping it, the message line showing it, the time graphs
// sampled every `every` steps whatever the pace, and Step after Go.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "display/Animation.h"
#include "display/GoPace.h"
#include "display/ProgramString.h"
#include "model/ModelState.h"
#include "tests/shell/ProgramRun.h"

namespace {

class GoPaceRun : public ProgramRun {
 protected:
  void SetUp() override {
    ProgramRun::SetUp();
    goPace.picturePerSample = false;
  }
  // Graphs at once (Go runs) on the given setup, then the keys.
  static void StartGo(const std::string& setup, const std::string& keys) {
    GiveSetup(setup);
    ScriptStart('G');
    for (char k : keys) ScriptKey(static_cast<unsigned char>(k));
  }
  // Real seconds since Go began, on the platform's clock, and the simulated
  // time that passed in them.
  static Real GoSeconds() { return static_cast<Real>(goPace.lastClock - goPace.startClock) / 1e6; }
  static Real GoSimulatedTime() { return simTime - goPace.startTime; }
};

// Ten seconds of Go (600 pictures at 60 a second) give ten seconds times the
// pace of simulated time.
TEST_F(GoPaceRun, SimulatedTimeFollowsThePlatformsClock) {
  struct Case {
    const char* keys;
    Real pace;
  };
  for (const Case& c : {Case{"", 1}, Case{"---", 0.125}, Case{"++++", 20}}) {
    SetUp();
    StartGo("end=fixed", c.keys);
    ScriptIdle(600);
    ScriptEnd();
    ASSERT_EQ(Run(), scriptUsedUp) << c.keys;
    const Real real = GoSeconds();
    EXPECT_NEAR(real, 10, 0.2) << c.keys << ": ten seconds of pictures";
    EXPECT_NEAR(GoSimulatedTime(), c.pace * real, 0.02 * c.pace * real) << c.keys << ": pace x" << c.pace;
    EXPECT_EQ(PaceInUse(), c.pace) << c.keys;
  }
}

// The message line names the pace; + and - step through the list, and stop at
// its ends.
TEST_F(GoPaceRun, TheMessageLineShowsThePace) {
  struct Case {
    const char* keys;
    const char* pace;
  };
  const Case cases[] = {
      {"", "x1 real time"}, {"-", "x1/2"},       {"------", "x1/8"}, {"+", "x2"},
      {"++", "x5"},         {"+++++++", "x200"}, {"+-", "x1 real time"},
  };
  for (const Case& c : cases) {
    SetUp();
    StartGo("", c.keys);
    ScriptIdle(3);
    ScriptEnd();
    ASSERT_EQ(Run(), scriptUsedUp) << c.keys;
    const std::string expected = std::string("Press <ESC> to stop animation; + or - for pace ") + c.pace;
    EXPECT_EQ(GoMessage(), expected) << c.keys;
    EXPECT_TRUE(MessageLineShows(expected)) << c.keys;
  }
}

// The time graphs sample every `every` steps at any pace: a change of pace
// keeps the samples taken, and the next ones go on at the same interval.
TEST_F(GoPaceRun, APaceChangeKeepsTheTimeGraphsSamples) {
  StartGo("end=fixed every=5", "++");
  ScriptIdle(60);
  ScriptEnd();
  ASSERT_EQ(Run(), scriptUsedUp);
  const int16_t before = sampleIndex;
  const std::vector<Real> samples(std::begin(trace1) + 1, std::begin(trace1) + before + 1);
  ASSERT_GT(before, 10);

  SetUp();
  StartGo("end=fixed every=5", "++");
  ScriptIdle(60);
  ScriptKey('+');
  ScriptIdle(30);
  ScriptEnd();
  ASSERT_EQ(Run(), scriptUsedUp);
  EXPECT_GT(sampleIndex, before) << "the sweep goes on";
  for (int16_t i = 1; i <= before; ++i) EXPECT_EQ(trace1[i], samples[i - 1]) << "sample " << i;
  const Real interval = 5 * dt;
  EXPECT_NEAR(std::remainder(sampleTime, interval), 0, 1e-9) << "a sample every 5 steps";
}

// Far beyond what a picture's steps can make the message says so, and the
// run goes on at the pace the machine reaches.
TEST_F(GoPaceRun, APaceTheMachineCannotKeepIsNamed) {
  StartGo("n=5 end=fixed dt=0.001", "++++++++++++");
  ScriptIdle(130);
  ScriptEnd();
  ASSERT_EQ(Run(), scriptUsedUp);
  EXPECT_EQ(PaceInUse(), 10000);
  EXPECT_NE(GoMessage().find("pace x10000 (machine manages x"), std::string::npos) << GoMessage();
  EXPECT_LT(GoSimulatedTime(), 10000 * GoSeconds());
}

// Step after Go makes the steps up to the next sample, so the samples stay
// every `every` steps; the pace stays for the next Go.
TEST_F(GoPaceRun, StepAfterGoReachesTheNextSample) {
  StartGo("end=fixed every=10", "-");
  ScriptIdle(10);
  ScriptKey(escapeKey);
  ScriptKey('S');
  ScriptKey(escapeKey);
  ScriptIdle(1);
  ScriptEnd();
  ASSERT_EQ(Run(), scriptUsedUp);
  EXPECT_NEAR(std::remainder(simTime, 10 * dt), 0, 1e-9) << simTime;
  EXPECT_NEAR(sampleTime, simTime, 1e-12);
  EXPECT_EQ(PaceInUse(), 0.5);
}

// Go, Step and Go again: the samples still come every `every` steps.
TEST_F(GoPaceRun, GoAfterStepKeepsTheSamplesInterval) {
  StartGo("end=fixed every=10", "");
  ScriptIdle(6);
  ScriptKey(escapeKey);
  ScriptKey('S');
  ScriptKey(escapeKey);
  ScriptKey('G');
  ScriptIdle(40);
  ScriptEnd();
  ASSERT_EQ(Run(), scriptUsedUp);
  EXPECT_GT(sampleTime, 10 * dt * 1.5) << "Go took samples after the Step";
  EXPECT_NEAR(std::remainder(sampleTime, 10 * dt), 0, 1e-9) << sampleTime;
}

}  // namespace
