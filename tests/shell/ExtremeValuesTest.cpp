// Extreme values on the data screen and the far end's change on the options
// screen, through the whole program: whatever is typed, the check answers at
// once, so the program goes on reading keys. Each case runs in a child process
// with a deadline: a case that hangs fails instead of stopping the suite.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "display/ProgramString.h"
#include "model/Derivation.h"
#include "model/Validation.h"
#include "platform/Numeric.h"
#include "tests/shell/ProgramRun.h"

namespace {

// A case normally takes well under a second, also under the sanitizers.
constexpr int caseDeadlineSeconds = 30;

// Runs `check` in a forked child and waits at most `seconds` for its answer,
// which comes back through a pipe: what went wrong, or "" when all is well. A
// child that has not answered by then is killed, and the answer says so.
std::string AnswerWithin(int seconds, const std::function<std::string()>& check) {
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  std::fflush(nullptr);
  pid_t child = fork();
  if (child < 0) return "no fork";
  if (child == 0) {
    close(fds[0]);
    std::string answer = check();
    ssize_t written = write(fds[1], answer.data(), answer.size());
    _exit(written == static_cast<ssize_t>(answer.size()) ? 0 : 1);
  }
  close(fds[1]);
  std::string answer;
  bool ended = false;
  for (;;) {
    pollfd p{fds[0], POLLIN, 0};
    if (poll(&p, 1, seconds * 1000) <= 0) break;  // no word within the deadline
    char buffer[512];
    ssize_t got = read(fds[0], buffer, sizeof buffer);
    if (got <= 0) {
      ended = true;
      break;
    }
    answer.append(buffer, static_cast<size_t>(got));
  }
  close(fds[0]);
  if (!ended) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return "no answer within " + std::to_string(seconds) + " s: the program hangs";
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "ended with " + std::to_string(WEXITSTATUS(status));
  return answer;
}

constexpr int farEndField = 8;
constexpr int timeStepField = 6;

// The data screen's template values, in field order 1..6 (entry 0 unused).
struct Entries {
  Real value[7] = {0, 30, 0.2, 0.2, 1.5, 2, 0.02};
};

// One data screen: the far end set on the options screen first, then fields
// overtyped (each text fills its field, blanks included).
struct DataCase {
  const char* farEndText;
  std::vector<FieldEdit> edits;
};

// The entries as the screen reads them, or the first field with letters.
int ReadTyped(const DataCase& c, Entries& e, bool& outOfRange) {
  for (const FieldEdit& edit : c.edits) {
    std::string digits;
    for (char ch : edit.text)
      if (ch != ' ') digits.push_back(ch);
    int16_t code = 0;
    Val(digits, e.value[edit.field], code);
    outOfRange = NumberOutOfRange(digits);
    if (code != 0) return edit.field;
  }
  return 0;
}

void ScriptDataCase(const DataCase& c) {
  ScriptKey('N');
  ScriptEdits({{farEndField, c.farEndText}});
  ScriptKey(enterKey);
  ScriptEdits(c.edits);
  ScriptKey(enterKey);
  ScriptIdle(3);  // a few frames of the animation, when it starts
  ScriptEnd();
}

std::string Describe(const DataCase& c) {
  std::string text = "far end " + std::string(c.farEndText);
  for (const FieldEdit& edit : c.edits) text += ", field " + std::to_string(edit.field) + " '" + std::string(edit.text) + "'";
  return text;
}

// In the child: the whole program on the case. It must still be reading keys
// when the script ends, show the refusal the check gives (or take the values
// when there is none), and name a time step that fits its field.
std::string RunDataCase(const DataCase& c) {
  ResetEveryLayer();
  ScriptDataCase(c);
  int result = RunHeadless(MainProgram);
  std::ostringstream wrong;
  if (result != scriptUsedUp) wrong << "program ended with " << result << "; ";
  Entries e;
  bool outOfRange = false;
  int letters = ReadTyped(c, e, outOfRange);
  const Real* v = e.value;
  farEnd = static_cast<int16_t>(c.farEndText[0] - '0');
  StringDataVerdict verdict = letters != 0 ? StringDataVerdict{false, static_cast<int16_t>(letters), ""}
                                           : CheckStringData(v[1], v[2], v[3], v[4], v[5], v[6]);
  if (letters != 0)
    verdict.message = std::string(outOfRange ? " INPUT SCREEN ERROR: Number out of range in field "
                                             : " INPUT SCREEN ERROR: Letters in Numeric field ") +
                      NumToStr(letters, 2, 0) + " ";
  if (verdict.ok) {
    if (!(leftMass == v[2] && rightMass == v[3] && pulseAmplitude == v[4] / 1000 && pulseDuration == v[5] &&
          dt == v[6]))
      wrong << "accepted values not stored; ";
    if (!RecordedTones().empty()) wrong << "a beep on accepted values; ";
  } else {
    ::testing::AssertionResult shown = MessageLineShows(verdict.message);
    if (!shown) wrong << shown.message() << "; ";
    if (RecordedTones().size() != 1) wrong << RecordedTones().size() << " beeps on a refusal; ";
    if (verdict.message.size() > 80) wrong << "message longer than 80 characters; ";
    size_t at = verdict.message.find("at least ");
    if (at != std::string::npos) {
      std::string named = verdict.message.substr(at + 9, verdict.message.find(' ', at + 9) - (at + 9));
      if (named.size() > 5) wrong << "the named step " << named << " does not fit its field; ";
    }
  }
  return wrong.str();
}

void ExpectAnswers(const DataCase& c) {
  std::string answer = AnswerWithin(caseDeadlineSeconds, [&] { return RunDataCase(c); });
  EXPECT_EQ(answer, "") << Describe(c);
}

// The largest and smallest numbers, both signs, that each field can hold (the
// fields are 3, 4, 4, 5, 3 and 5 characters wide), with every far end.
TEST(ExtremeValues, EveryFieldTakesOrRefusesItsExtremesAtOnce) {
  const std::vector<FieldEdit> extremes = {
      {1, "999"},   {1, "1e9"},   {1, ".01"},   {1, "-99"},   {1, "0  "},
      {2, "9e99"},  {2, "1e30"},  {2, "1e-9"},  {2, "-9e9"},
      {3, "9e99"},  {3, "1e30"},  {3, "1e-9"},  {3, "-9e9"},  {3, "1e20"},
      {4, "1e300"}, {4, "1e308"}, {4, "1e309"}, {4, "1e-99"}, {4, "-1e99"},
      {5, "9e9"},   {5, ".01"},   {5, "-9e"},   {5, "1e-"},
      {6, "1e300"}, {6, "1e308"}, {6, "1e-99"}, {6, "-1e99"}, {6, ".0001"}, {6, "1e309"},
  };
  for (const char* end : {"1", "2", "3"}) {
    for (const FieldEdit& edit : extremes) ExpectAnswers({end, {edit}});
  }
}

// Extremes together: the hang that was found (0.2 kg left, 1e30 kg right,
// the template pulse and step, an absorbing end), the masses at which the old
// search began to hang, and the heaviest and lightest right halves with the
// largest and smallest steps.
TEST(ExtremeValues, CombinedExtremesAreAnsweredAtOnce) {
  const DataCase cases[] = {
      {"1", {{3, "1e30"}}},
      {"1", {{3, "2e29"}}},
      {"1", {{3, "9e99"}, {6, "1e-99"}}},
      {"1", {{3, "9e99"}, {6, "1e300"}}},
      {"1", {{1, "50 "}, {2, "1e-9"}, {3, "9e99"}, {4, "1e300"}, {5, "9e9"}, {6, "1e-99"}}},
      {"1", {{1, "1  "}, {2, "9e99"}, {3, "1e-9"}, {4, "1e-99"}, {5, ".01"}, {6, "1e-99"}}},
      {"1", {{2, "9e99"}, {3, "9e99"}, {4, "1e300"}, {6, "1e300"}}},
      {"3", {{2, "1e-9"}, {3, "9e99"}, {4, "1e300"}, {6, "1e300"}}},
  };
  for (const DataCase& c : cases) ExpectAnswers(c);
}

// A string taken with a fixed end (whose step no ring bounds), then the
// options screen asked for an absorbing end: taken when the ring serves the
// step, else refused with the step the ring would need, at once, however
// heavy the right half.
TEST(ExtremeValues, AnAbsorbingEndChosenLaterIsAnsweredAtOnce) {
  struct Case {
    const char* right;
    const char* step;
    const char* left = "0.2 ";
  } cases[] = {{"1e30", "0.02 "}, {"2e29", "0.02 "}, {"9e99", "1e-99"}, {"9e99", "1e40 ", "9e99"},
               {"1e-9", "1e-99"}, {"0.2 ", "1e-99"}};
  for (const Case& c : cases) {
    std::string answer = AnswerWithin(caseDeadlineSeconds, [&] {
      ResetEveryLayer();
      ScriptKey('N');
      ScriptEdits({{farEndField, "2"}});
      ScriptKey(enterKey);
      ScriptEdits({{2, c.left}, {3, c.right}, {timeStepField, c.step}});
      ScriptKey(enterKey);
      ScriptKey(escapeKey);  // the animation
      ScriptKey('R');
      ScriptKey('O');
      ScriptEdits({{farEndField, "1"}});
      ScriptKey(enterKey);
      ScriptEnd();
      std::ostringstream wrong;
      int result = RunHeadless(MainProgram);
      if (result != scriptUsedUp) wrong << "program ended with " << result << "; ";
      std::string refusal = AbsorbingEndRefusal();
      if (refusal.empty()) {
        if (farEnd != absorbingEnd) wrong << "far end " << farEnd << " instead of absorbing; ";
        return wrong.str();
      }
      if (farEnd != fixedEnd) wrong << "far end " << farEnd << " instead of fixed; ";
      if (refusal.size() > 80) wrong << "refusal '" << refusal << "' too long; ";
      ::testing::AssertionResult shown = MessageLineShows(refusal);
      if (!shown) wrong << shown.message();
      return wrong.str();
    });
    EXPECT_EQ(answer, "") << "right half " << c.right << " kg, dt " << c.step << " s";
  }
}

// Below the screen: the check and the refusal for every field from 1e-300 to
// 1e300, both signs, one decade in ten, against the template string; each
// answer is a message of at most 80 characters, and a named step fits the
// time step's field.
TEST(ExtremeValues, TheCheckAnswersForEveryDecade) {
  std::string answer = AnswerWithin(caseDeadlineSeconds, [] {
    std::ostringstream wrong;
    for (int16_t end : {absorbingEnd, fixedEnd, freeEnd}) {
      for (int field = 1; field <= 6; ++field) {
        for (int exponent = -300; exponent <= 300; exponent += 10) {
          for (Real sign : {1.0, -1.0}) {
            Entries e;
            e.value[field] = sign * std::pow(10.0, exponent);
            const Real* v = e.value;
            farEnd = end;
            StringDataVerdict verdict = CheckStringData(v[1], v[2], v[3], v[4], v[5], v[6]);
            if (verdict.message.size() > 80) wrong << verdict.message << " is too long; ";
            if (!verdict.ok && verdict.message.empty()) wrong << "field " << field << " refused without words; ";
            // The string the check has seen, with a fixed end, then made absorbing.
            farEnd = fixedEnd;
            if (!CheckStringData(v[1], v[2], v[3], v[4], v[5], v[6]).ok) continue;
            massCount = static_cast<int16_t>(std::min(v[1], 50.0));
            rightMass = v[3];
            dt = std::fabs(v[6]);
            crossingTime = CrossingTime(massCount, rightMass, springConstant);
            std::string refusal = AbsorbingEndRefusal();
            if (refusal.size() > 80) wrong << refusal << " is too long; ";
          }
        }
      }
    }
    return wrong.str();
  });
  EXPECT_EQ(answer, "");
}

}  // namespace
