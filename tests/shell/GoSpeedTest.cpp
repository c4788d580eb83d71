// The speed keys during Go, through the whole program: + and - double and halve
// the steps per frame within 1 to 999 while the run goes on, below one step a
// frame each step is held for 2, 4 or 8 frames, the message line shows the
// speed, and Escape still ends Go.
#include <gtest/gtest.h>

#include <string>

#include "display/Animation.h"
#include "display/OptionsScreen.h"
#include "display/ProgramString.h"
#include "model/ModelState.h"
#include "shell/KeptSetup.h"
#include "tests/shell/ProgramRun.h"

namespace {

class GoSpeed : public ProgramRun {
 protected:
  // Graphs at once (Go runs), the options screen accepted with `every`.
  void StartGo(const char* every) {
    GiveSetup(std::string("every=") + every);
    ScriptStart('G');
  }
};

// Each key is read at the end of a frame; every frame after it runs at the new
// speed, and the time goes on from where it stood. Five frames: one for each
// key, the rest idle, the last reads Escape.
TEST_F(GoSpeed, PlusAndMinusDoubleAndHalveTheStepsPerFrame) {
  struct Case {
    const char* every;
    const char* keys;
    int16_t stepsPerFrame;  // after the keys
    int steps;              // in the five frames of Go
  };
  const Case cases[] = {
      {"10", "+", 20, 10 + 4 * 20},
      {"10", "++", 40, 10 + 20 + 3 * 40},
      {"10", "-", 5, 10 + 4 * 5},
      {"5", "-", 2, 5 + 4 * 2},
      {"500", "+", 999, 500 + 4 * 999},
      {"999", "+", 999, 5 * 999},
      {"1000", "+", 1000, 5 * 1000},
      {"1000", "-", 500, 1000 + 4 * 500},
      {"10", "x", 10, 5 * 10},
  };
  for (const Case& c : cases) {
    SetUp();
    StartGo(c.every);
    for (const char* k = c.keys; *k != '\0'; ++k) ScriptKey(static_cast<unsigned char>(*k));
    ScriptIdle(4 - static_cast<int>(std::string(c.keys).size()));
    ScriptKey(escapeKey);
    ScriptEnd();
    const std::string what = std::string("every=") + c.every + ", keys " + c.keys;
    EXPECT_EQ(Run(), scriptUsedUp) << what << ": the animation menu waits";
    EXPECT_EQ(displayEvery, c.stepsPerFrame) << what;
    EXPECT_NEAR(simTime, c.steps * dt, 1e-9) << what << ": no new run";
    EXPECT_EQ(optionsScreen.element[displayEveryField].text.substr(0, 4),
              (std::to_string(c.stepsPerFrame) + "    ").substr(0, 4))
        << what << ": the options screen shows the steps per frame in use";
  }
}

// While Go runs the message line says how to stop it and the speed in use.
TEST_F(GoSpeed, TheMessageLineShowsTheSpeed) {
  struct Case {
    const char* every;
    const char* keys;
    const char* speed;
  };
  const Case cases[] = {
      {"10", "", "10 steps a frame"},
      {"10", "+", "20 steps a frame"},
      {"2", "-", "1 step a frame"},
      {"1", "-", "1 step every 2 frames"},
      {"1", "---", "1 step every 8 frames"},
      {"1", "----+", "1 step every 4 frames"},
  };
  for (const Case& c : cases) {
    SetUp();
    StartGo(c.every);
    for (const char* k = c.keys; *k != '\0'; ++k) ScriptKey(static_cast<unsigned char>(*k));
    ScriptIdle(2);
    ScriptEnd();
    const std::string what = std::string("every=") + c.every + ", keys " + c.keys;
    EXPECT_EQ(Run(), scriptUsedUp) << what << ": Go still runs";
    EXPECT_EQ(GoMessage(), std::string("Press <ESC> to stop animation; + or - for speed: ") + c.speed) << what;
    EXPECT_TRUE(MessageLineShows(GoMessage())) << what;
  }
}

// In slow motion a frame that does not step shows the last step again: the
// time moves on by one step every framesPerStep frames.
TEST_F(GoSpeed, SlowMotionHoldsEachStepForSeveralFrames) {
  struct Case {
    const char* keys;
    int16_t framesPerStep;
    int frames;  // after the keys, the last of them reads Escape
  };
  for (const Case& c : {Case{"-", 2, 8}, Case{"--", 4, 8}, Case{"---", 8, 16}, Case{"----", 8, 17}}) {
    SetUp();
    StartGo("1");
    for (const char* k = c.keys; *k != '\0'; ++k) ScriptKey(static_cast<unsigned char>(*k));
    ScriptIdle(c.frames - 1);
    ScriptKey(escapeKey);
    ScriptEnd();
    EXPECT_EQ(Run(), scriptUsedUp) << c.keys << ": the animation menu waits";
    EXPECT_EQ(framesPerStep, c.framesPerStep) << c.keys;
    EXPECT_EQ(displayEvery, 1) << c.keys;
    // The frame that reads a key steps; after the last, every framesPerStep-th.
    const int keys = static_cast<int>(std::string(c.keys).size());
    const int steps = keys + (c.frames + c.framesPerStep - 1) / c.framesPerStep;
    EXPECT_NEAR(simTime, steps * dt, 1e-9) << c.keys;
  }
}

// Escape still ends Go at any speed; Step ignores the speed keys as it ignores
// any key but Escape, and Go after a slow run that ended starts slow again
// only while one step a frame is the options' speed.
TEST_F(GoSpeed, EscapeStopsGoAndStepIgnoresTheSpeedKeys) {
  StartGo("1");
  ScriptKey('-');
  ScriptKey(escapeKey);
  ScriptKey('S');
  ScriptKey('+');  // read by the Step loop: it keeps stepping, no faster
  ScriptKey(escapeKey);
  ScriptIdle(1);
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);
  EXPECT_EQ(animationMenu.selected, 2) << "Step";
  EXPECT_EQ(displayEvery, 1);
  EXPECT_EQ(framesPerStep, 2) << "slow motion stays for the next Go";
  EXPECT_NEAR(simTime, 4 * dt, 1e-9) << "two frames of Go, the first held half; two of Step";
}

}  // namespace
