// A long batch run shows its progress on a terminal's standard error, one
// line redrawn in place and cleared at the end, and nothing when standard
// error is a file; the limits refuse a run before it starts.
#include <gtest/gtest.h>
#include <pty.h>

#include "tests/output/ProgramRuns.h"

#ifdef VENTARIS_PROGRAM

namespace {

using namespace programruns;

// A run of about 2.5 s (some 1e7 steps a second, optimised) that writes
// little: a row every 1000 steps, stepped by Verlet, which keeps a fixed
// string's energy (the midpoint method gains some over a million steps).
std::vector<std::string> LongRun(const std::string& path) {
  return {"--setup", "every=1000 end=fixed method=2", "--csv", path, "--to", "5e5"};
}

// The program on a pseudo-terminal: everything it wrote there, and its status.
Ran RunOnTerminal(const std::vector<std::string>& arguments, const Environment& environment = {}) {
  std::vector<std::string> words{VENTARIS_PROGRAM};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  int terminal = -1;
  const pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
  if (pid == 0) {
    ChangeEnvironment(environment);
    execv(argv[0], argv.data());
    _exit(127);
  }
  std::string seen;
  char buffer[4096];
  for (ssize_t got; (got = read(terminal, buffer, sizeof buffer)) > 0;) seen.append(buffer, size_t(got));
  close(terminal);
  int status = 0;
  waitpid(pid, &status, 0);
  return Ran{WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), seen, ""};
}

TEST(Progress, ALongRunRedrawsOneLineOnATerminal) {
  const std::string folder = TestFolder("progress-terminal");
  const Ran ran = RunOnTerminal(LongRun(folder + "/long.csv"));
  EXPECT_EQ(ran.status, 0) << ran.out;
  const std::string line = "\rventaris: t = ";
  const size_t first = ran.out.find(line);
  ASSERT_NE(first, std::string::npos) << "no progress line in \"" << ran.out << "\"";
  EXPECT_EQ(first, 0u) << "nothing before the line";
  EXPECT_NE(ran.out.find(" of 500000 s, "), std::string::npos) << ran.out;
  EXPECT_NE(ran.out.find(" % done, about "), std::string::npos) << ran.out;
  EXPECT_NE(ran.out.find(" left\033[K"), std::string::npos) << ran.out;
  EXPECT_EQ(ran.out.find('\n'), std::string::npos) << "the line is redrawn in place, never a new one";
  const std::string cleared = "\r\033[K";
  ASSERT_GE(ran.out.size(), cleared.size());
  EXPECT_EQ(ran.out.substr(ran.out.size() - cleared.size()), cleared) << "the line is cleared at the end";
}

// The line's words in the language in use, its numbers as they are.
TEST(Progress, TheLineSpeaksTheLanguageInUse) {
  const std::string folder = TestFolder("progress-words");
  std::vector<std::string> arguments = LongRun(folder + "/long.csv");
  arguments[1] += " lang=de";
  const Ran ran = RunOnTerminal(arguments, {"LC_ALL=es_ES.UTF-8"});
  EXPECT_EQ(ran.status, 0) << ran.out;
  EXPECT_EQ(ran.out.find("\rventaris: t = "), 0u) << ran.out;
  EXPECT_NE(ran.out.find(" von 500000 s, "), std::string::npos) << ran.out;
  EXPECT_NE(ran.out.find(" % fertig, noch etwa "), std::string::npos) << ran.out;
  EXPECT_EQ(ran.out.find("done"), std::string::npos) << ran.out;
}

TEST(Progress, NothingIsShownWhenStandardErrorIsAFile) {
  const std::string folder = TestFolder("progress-file");
  const Ran ran = RunProgram(folder, LongRun(folder + "/long.csv"));
  EXPECT_EQ(ran.status, 0);
  EXPECT_EQ(ran.err, "");
}

// Runs no user means are refused at once with exit status 2, the estimate and
// the limit, and nothing is written. (Each would run for hours: refused any
// later than before its start, it would pass the test's time limit.)
TEST(Progress, RunsPastTheLimitsAreRefusedAtOnce) {
  const std::string folder = TestFolder("limits");
  struct Case {
    std::vector<std::string> arguments;
    std::string error;
  };
  const std::string file = folder + "/refused.csv";
  const std::string steps = "ventaris: refused: the run would take about 5e10 integration steps, more than the "
                            "limit of 1e10 (a shorter time, or a larger time step)\n";
  const Case cases[] = {
      {{"--csv", file, "--to", "1e9"}, steps},
      {{"--png", file, "--at", "1e9"}, steps},
      {{"--setup", "every=1000", "--modes-csv", file, "--to", "1e300"},
       "ventaris: refused: the run would take about 5e301 integration steps, more than the limit of 1e10 (a shorter "
       "time, or a larger time step)\n"},
      {{"--gif", file, "--to", "2e5", "--fps", "10"},
       "ventaris: refused: the animation would hold about 2e6 pictures, more than the limit of 1e6 (a shorter time, "
       "or fewer pictures a second)\n"},
      {{"--csv", file, "--to", "2e6"},
       "ventaris: refused: the file would be about 8.1e9 bytes, more than the limit of 2e9 (2 GB; a shorter time, or "
       "a larger display every)\n"},
  };
  for (const Case& c : cases) {
    const Ran ran = RunProgram(folder, c.arguments);
    EXPECT_EQ(ran.status, 2) << c.arguments[0] << " " << c.arguments[1];
    EXPECT_EQ(ran.err, c.error);
    EXPECT_FALSE(fs::exists(file));
  }
}

}  // namespace

#endif
