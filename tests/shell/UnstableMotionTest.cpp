// A run that has become unstable says so on the message line while it is
// animated; a run that keeps its energy never does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/Animation.h"
#include "display/ProgramString.h"
#include "model/Stability.h"
#include "tests/shell/ProgramRun.h"

namespace {

using UnstableMotion = ProgramRun;

// New data from the introduction, the options edited and accepted, the data
// edited and accepted, then `frames` frames of the animation that follows; the
// script ends while it still runs.
void ScriptRun(const std::vector<FieldEdit>& options, const std::vector<FieldEdit>& data, int frames) {
  ScriptKey('N');
  ScriptEdits(options);
  ScriptKey(enterKey);
  ScriptEdits(data);
  ScriptKey(enterKey);
  ScriptIdle(frames);
  ScriptEnd();
}

// The template string at dt 0.5: both methods are past their stable step, and
// the message stands within the first second of Go (60 frames).
TEST_F(UnstableMotion, ATooLargeTimeStepIsReportedWhileGoRuns) {
  for (const char* method : {"1", "2"}) {
    SetUp();
    ScriptRun({{7, method}}, {{6, "0.5  "}}, 60);
    EXPECT_EQ(Run(), scriptUsedUp) << "method " << method;
    EXPECT_DOUBLE_EQ(dt, 0.5);
    EXPECT_TRUE(MessageLineShows(unstableMotionMessage)) << "method " << method;
  }
}

// In slow motion (one step every 2 frames, so that every step lands on the
// same page) the frames that show a step again say it too, on either page.
TEST_F(UnstableMotion, SlowMotionReportsItOnBothPages) {
  for (int frames : {20, 21}) {
    SetUp();
    ScriptKey('N');
    ScriptEdits({{6, "1   "}});
    ScriptKey(enterKey);
    ScriptEdits({{6, "0.5  "}});
    ScriptKey(enterKey);
    ScriptIdle(60);
    ScriptKey('-');
    ScriptIdle(frames);
    ScriptEnd();
    EXPECT_EQ(Run(), scriptUsedUp);
    EXPECT_TRUE(MessageLineShows(unstableMotionMessage)) << frames << " frames after the key";
  }
}

// Runs to 1000 s of model time (display every 1000 steps of 0.02 s: 50
// frames) that keep their energy: the message line still asks for Escape.
TEST_F(UnstableMotion, RunsThatKeepTheirEnergyAreNeverReported) {
  struct Case {
    const char* name;
    std::vector<FieldEdit> options, data;
  };
  const Case cases[] = {
      {"template, midpoint", {{6, "1000"}, {7, "1"}}, {}},
      {"template, Verlet", {{6, "1000"}, {7, "2"}}, {}},
      {"0.2/0.05 kg, Verlet", {{6, "1000"}, {7, "2"}}, {{3, "0.05"}}},
      {"0.05/0.2 kg, Verlet", {{6, "1000"}, {7, "2"}}, {{2, "0.05"}}},
  };
  for (const Case& c : cases) {
    SetUp();
    ScriptRun(c.options, c.data, 52);
    EXPECT_EQ(Run(), scriptUsedUp) << c.name;
    EXPECT_GE(simTime, 1000.0) << c.name;
    EXPECT_TRUE(MessageLineShows(GoMessage())) << c.name;
  }
}

}  // namespace
