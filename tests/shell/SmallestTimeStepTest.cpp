// The smallest time step that a refusal names, through the whole program: the
// number in the message, typed into the time step's field, is accepted.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "display/ProgramString.h"
#include "model/Validation.h"
#include "tests/shell/ProgramRun.h"

namespace {

using SmallestTimeStep = ProgramRun;

constexpr int timeStepField = 6;
constexpr int farEndField = 8;
constexpr size_t timeStepWidth = 5;

// The step named in "... at least X s ...".
std::string NamedStep(const std::string& message) {
  const std::string before = "at least ";
  size_t at = message.find(before);
  if (at == std::string::npos) return "";
  at += before.size();
  return message.substr(at, message.find(' ', at) - at);
}

// A text padded with blanks to fill the time step's field.
std::string FillField(std::string text) {
  text.resize(std::max(text.size(), timeStepWidth), ' ');
  return text;
}

struct Case {
  std::vector<FieldEdit> edits;  // the refused data
  Real n, left, right, step;     // as the check sees them
  const char* named;             // the step the message names
};

// Plain decimals wherever the field's four decimals and five digits reach the
// bound, among them the 50 masses of 0.4/0.1 kg once named as "73e-5"; one
// digit and a power of ten beyond them.
TEST_F(SmallestTimeStep, TheNamedStepTypedIntoTheFieldIsAccepted) {
  const Case cases[] = {
      {{{1, "50 "}, {2, "0.4 "}, {3, "0.1 "}, {6, ".0005"}}, 50, 0.4, 0.1, 0.0005, ".0008"},
      {{{6, "0.001"}}, 30, 0.2, 0.2, 0.001, ".0011"},
      {{{3, "9999"}, {6, "0.01 "}}, 30, 0.2, 9999, 0.01, ".2283"},
      // halves of one weight: a step the ring needs also follows the string's swings
      {{{2, "1e13"}, {3, "1e13"}, {6, "1    "}}, 30, 1e13, 1e13, 1, "7217"},
      {{{3, "1e-9"}, {6, "1e-99"}}, 30, 0.2, 1e-9, 1e-99, "8e-8"},
      {{{2, "1e20"}, {3, "1e20"}}, 30, 1e20, 1e20, 0.02, "3e7"},
  };
  for (const Case& c : cases) {
    SetUp();
    StringDataVerdict verdict = CheckStringData(c.n, c.left, c.right, 1.5, 2, c.step);
    std::string named = NamedStep(verdict.message);
    ASSERT_EQ(named, c.named) << verdict.message;
    ScriptKey('N');
    ScriptKey(enterKey);  // the options as they are: an absorbing end
    ScriptEdits(c.edits);
    ScriptKey(enterKey);
    ScriptEnd();
    EXPECT_EQ(Run(), scriptUsedUp) << named;
    EXPECT_TRUE(MessageLineShows(verdict.message)) << named;

    SetUp();
    ScriptKey('N');
    ScriptKey(enterKey);
    ScriptEdits(c.edits);
    ScriptKey(enterKey);
    ScriptText(FillField(named));  // the cursor waits on the time step
    ScriptKey(enterKey);
    ScriptEnd();
    EXPECT_EQ(Run(), scriptUsedUp) << named;
    EXPECT_EQ(RecordedTones().size(), 1u) << named << ": only the refusal beeps";
    EXPECT_DOUBLE_EQ(dt, std::strtod(named.c_str(), nullptr)) << named;
    EXPECT_DOUBLE_EQ(rightMass, c.right) << named;
    EXPECT_EQ(farEnd, absorbingEnd) << named;
  }
}

// A string taken with a fixed end, then an absorbing end refused on the
// options screen: the step it names, typed on the data screen (New data), lets
// the options screen take the absorbing end.
TEST_F(SmallestTimeStep, TheStepAnAbsorbingEndNeedsIsAcceptedForIt) {
  ScriptKey('N');
  ScriptEdits({{farEndField, "2"}});
  ScriptKey(enterKey);
  ScriptEdits({{1, "50 "}, {2, "0.4 "}, {3, "0.1 "}, {timeStepField, ".0005"}});
  ScriptKey(enterKey);
  ScriptKey(escapeKey);  // the animation
  ScriptKey('R');
  ScriptKey('O');
  ScriptEdits({{farEndField, "1"}});
  ScriptKey(enterKey);
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);
  const std::string refusal = "An absorbing end needs a time step of at least .0008 s (New data)";
  EXPECT_EQ(AbsorbingEndRefusal(), refusal);
  EXPECT_TRUE(MessageLineShows(refusal));

  SetUp();
  ScriptKey('N');
  ScriptEdits({{farEndField, "2"}});
  ScriptKey(enterKey);
  ScriptEdits({{1, "50 "}, {2, "0.4 "}, {3, "0.1 "}, {timeStepField, FillField(NamedStep(refusal))}});
  ScriptKey(enterKey);
  ScriptKey(escapeKey);
  ScriptKey('R');
  ScriptKey('O');
  ScriptEdits({{farEndField, "1"}});
  ScriptKey(enterKey);
  ScriptEnd();
  Run();
  EXPECT_DOUBLE_EQ(dt, 0.0008);
  EXPECT_EQ(farEnd, absorbingEnd);
  EXPECT_TRUE(RecordedTones().empty());
}

}  // namespace
