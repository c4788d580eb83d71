// The far end's option, line 16 of the options screen, through the whole
// program: 1 to 3 are taken, anything else is refused like the other options.
#include <gtest/gtest.h>

#include <string>

#include "display/ProgramString.h"
#include "model/Validation.h"
#include "platform/Numeric.h"
#include "tests/shell/ProgramRun.h"
#include "toolkit/Screen.h"

namespace {

using FarEndOption = ProgramRun;

constexpr int farEndField = 8;

TEST_F(FarEndOption, TakesOneToThreeAndRefusesTheRest) {
  struct Case {
    const char* typed;
    int16_t farEnd;       // stored when taken
    const char* refusal;  // message when refused, or nullptr
  };
  const std::string letters = " INPUT SCREEN ERROR: Letters in Numeric field " + NumToStr(farEndField, 2, 0) + " ";
  const Case cases[] = {
      {"1", absorbingEnd, nullptr},
      {"2", fixedEnd, nullptr},
      {"3", freeEnd, nullptr},
      {"0", absorbingEnd, "Far end must be 1, 2 or 3"},
      {"4", absorbingEnd, "Far end must be 1, 2 or 3"},
      {"x", absorbingEnd, letters.c_str()},
  };
  for (const Case& c : cases) {
    SetUp();
    ScriptKey('H');  // Help on the introduction: the options screen first
    ScriptEdits({{farEndField, c.typed}});
    ScriptKey(enterKey);
    if (c.refusal == nullptr) {
      ScriptKey(enterKey);  // leaves the help page
      ScriptKey('Q');
    }
    ScriptEnd();
    int result = Run();
    EXPECT_EQ(farEnd, c.farEnd) << c.typed;
    if (c.refusal == nullptr) {
      EXPECT_EQ(result, 0) << c.typed << ": taken, and the program quits";
      EXPECT_TRUE(RecordedTones().empty()) << c.typed;
    } else {
      EXPECT_EQ(result, scriptUsedUp) << c.typed << ": the screen stays open";
      EXPECT_TRUE(MessageLineShows(c.refusal)) << c.typed;
      EXPECT_EQ(RecordedTones().size(), 1u) << c.typed;
    }
  }
}

// A fixed end needs no delay ring, so the data screen takes a time step too
// small for one; the options screen then refuses to make that string's end
// absorbing, and names the step it would need.
TEST_F(FarEndOption, AnAbsorbingEndNeedsAStepTheRingCanServe) {
  ScriptKey('N');
  ScriptEdits({{farEndField, "2"}});
  ScriptKey(enterKey);
  ScriptEdits({{6, "0.001"}});
  ScriptKey(enterKey);
  ScriptKey(escapeKey);  // the animation
  ScriptKey('R');
  ScriptKey('O');
  ScriptEdits({{farEndField, "1"}});
  ScriptKey(enterKey);
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);
  EXPECT_DOUBLE_EQ(dt, 0.001) << "taken with the fixed end";
  EXPECT_EQ(farEnd, fixedEnd);
  EXPECT_TRUE(MessageLineShows("An absorbing end needs a time step of at least .0011 s (New data)"));
}

// Verlet takes a damping the midpoint step cannot (it damps exactly): the
// options screen then refuses to switch that string to the midpoint step, and
// names the damping it would take.
TEST_F(FarEndOption, TheMidpointStepNeedsADampingItCanStep) {
  constexpr int methodField = 7, dampingEntry = 11;
  ScriptKey('N');
  ScriptEdits({{methodField, "2"}});
  ScriptKey(enterKey);
  ScriptEdits({{dampingEntry, "150  "}});
  ScriptKey(enterKey);
  ScriptKey(escapeKey);  // the animation
  ScriptKey('R');
  ScriptKey('O');
  ScriptEdits({{methodField, "1"}});
  ScriptKey(enterKey);
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);
  EXPECT_DOUBLE_EQ(dampingRate, 150) << "taken with Verlet";
  EXPECT_EQ(solutionMethod, verletMethod);
  EXPECT_TRUE(MessageLineShows("The midpoint step takes a damping of at most 50 1/s at this time step (New data)"));
}

}  // namespace
