// ventaris --setup TEXT --modes: the string's own frequencies on standard
// output, one "n f" a line in full precision; an absorbing end has none.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "shell/BatchCommand.h"
#include "shell/CommandLine.h"
#include "shell/KeptSetup.h"
#include "tests/shell/CommandAnswer.h"

// The closed forms of a uniform string, the driven end held: a fixed end's
// f_n = sqrt(K/m)/pi sin(n pi / 2N), a free end's sin((2n - 1) pi / (4N - 2)).
// Each line reads back as the number the model holds (17 digits).
TEST(ModesOutput, WritesTheOwnFrequenciesOneALine) {
  struct Case {
    const char* setup;
    int n;
    Real k, m;
    bool free;
  } cases[] = {{"end=fixed", 30, 1.2, 0.2, false},
               {"end=free n=12 k=4.8", 12, 4.8, 0.2, true},
               {"end=fixed n=50 left=0.05 right=0.05 k=0.3", 50, 0.3, 0.05, false}};
  for (const Case& c : cases) {
    const CommandAnswer a = AnswerAndRun({"--setup", c.setup, "--modes"});
    EXPECT_EQ(a.code, 0) << c.setup << ": " << a.err;
    EXPECT_EQ(a.err, "") << c.setup;
    std::istringstream lines(a.out);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
      ++count;
      int number = 0;
      char tail[64] = {};
      ASSERT_EQ(std::sscanf(line.c_str(), "%d %63s", &number, tail), 2) << line;
      EXPECT_EQ(number, count) << line;
      EXPECT_EQ(line, std::to_string(number) + " " + tail) << "one space, nothing else";
      Real f = std::strtod(tail, nullptr);
      Real angle = c.free ? (2 * number - 1) * std::numbers::pi / (4 * c.n - 2) : number * std::numbers::pi / (2 * c.n);
      Real expected = std::sqrt(c.k / c.m) / std::numbers::pi * std::sin(angle);
      EXPECT_NEAR(f, expected, 1e-10 * expected) << c.setup << ": " << line;
      EXPECT_GE(std::string(tail).size(), 15u) << "full precision: " << line;
    }
    EXPECT_EQ(count, c.n - 1) << c.setup;
  }
}

// No standing wave with an absorbing end (the default): the reason on standard
// error and exit status 2, nothing on standard output. A single mass has no
// moving point and no own frequency: it says so, with exit status 2 too.
// --modes takes no value and goes with --setup alone.
TEST(ModesOutput, AnAbsorbingEndHasNone) {
  for (auto args : {std::vector<const char*>{"--modes"}, std::vector<const char*>{"--setup", "n=20", "--modes"}}) {
    const CommandAnswer a = AnswerAndRun(args);
    EXPECT_EQ(a.code, usageErrorCode);
    EXPECT_EQ(a.out, "");
    EXPECT_EQ(a.err,
              "ventaris: There is no standing wave with an absorbing end: the own frequencies need end=fixed or "
              "end=free\n");
  }
  CommandAnswer a = AnswerAndRun({"--setup", "n=1 end=fixed", "--modes"});
  EXPECT_EQ(a.code, usageErrorCode);
  EXPECT_EQ(a.out, "");
  EXPECT_EQ(a.err, "ventaris: a string of one mass has no own mode: it needs n=2 or more\n");
  a = AnswerAndRun({"--modes", "--png", "x.png", "--at", "1"});
  EXPECT_EQ(a.code, usageErrorCode);
  EXPECT_EQ(a.err.rfind("ventaris: only one of --png, --gif, --csv, --modes-csv, --wav, --modes, --sweep and --describe at a time\n", 0), 0u) << a.err;
  a = AnswerAndRun({"--setup", "mode=3", "--modes"});
  EXPECT_EQ(a.code, usageErrorCode);
  EXPECT_EQ(a.err, "ventaris: mode=3: There is no standing wave with an absorbing end: mode number must be 0\n");
}
