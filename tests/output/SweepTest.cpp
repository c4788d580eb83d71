// The resonance sweep through the built program: its rows on standard output
// or in a file, the same bytes on one thread and on many, the curve measured
// against the theory, and the sweeps refused before they start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "tests/output/ProgramRuns.h"

#ifdef VENTARIS_PROGRAM

namespace {

using namespace programruns;

// Ten masses, a fixed end and a damping of 0.05 1/s, whose ringing from rest
// has died away to e^-6 by 240 s; Verlet at 0.01 s, whose own frequencies lie
// close enough to the exact string's for the flanks of the peaks (at 0.02 s
// the curve 8 mHz below the fourth peak stands 0.9 % low).
const std::string sweptString = "n=10 drive=2 end=fixed method=2 dt=0.01 damp=0.05 m1=2 m2=9";

std::vector<std::vector<double>> Rows(const std::string& text) {
  std::vector<std::vector<double>> rows;
  std::istringstream lines(text);
  std::string line;
  std::getline(lines, line);  // the header
  while (std::getline(lines, line)) {
    std::vector<double> row;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, ',');) row.push_back(std::strtod(cell.c_str(), nullptr));
    rows.push_back(row);
  }
  return rows;
}

TEST(Sweep, OneThreadAndEightWriteTheSameBytes) {
  const std::string folder = TestFolder("sweep-jobs");
  const std::vector<std::string> sweep = {"--setup", sweptString, "--sweep", "0.02:0.4:24", "--to", "240"};
  std::vector<std::string> one = sweep, eight = sweep;
  one.insert(one.end(), {"--jobs", "1"});
  eight.insert(eight.end(), {"--jobs", "8"});
  const Ran first = RunProgram(folder, one);
  const Ran second = RunProgram(folder, eight);
  ASSERT_EQ(first.status, 0) << first.err;
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(first.out.substr(0, first.out.find('\n')), "f,a2,a9,theory2,theory9");
  EXPECT_EQ(Rows(first.out).size(), 24u);
  EXPECT_EQ(first.out, second.out);
  EXPECT_EQ(first.err, "");
}

// Every row: the frequencies evenly from F1 to F2, and the amplitudes
// measured within 1 % of the theory's (mm).
TEST(Sweep, RowsFollowTheTheoryIntoAFile) {
  const std::string folder = TestFolder("sweep-file");
  const std::string path = folder + "/curve.csv";
  const Ran ran = RunProgram(folder, {"--setup", sweptString, "--sweep", "0.05:0.45:9", "--to", "240", "--csv", path});
  ASSERT_EQ(ran.status, 0) << ran.err;
  EXPECT_EQ(ran.out, "");
  const auto rows = Rows(FileText(path));
  ASSERT_EQ(rows.size(), 9u);
  for (size_t i = 0; i < rows.size(); ++i) {
    ASSERT_EQ(rows[i].size(), 5u);
    EXPECT_NEAR(rows[i][0], 0.05 + 0.05 * static_cast<double>(i), 1e-12);
    for (int g = 0; g < 2; ++g) {
      EXPECT_GT(rows[i][3 + g], 0);
      EXPECT_NEAR(rows[i][1 + g], rows[i][3 + g], 0.01 * rows[i][3 + g]) << "row " << i << ", mass " << g;
    }
  }
}

TEST(Sweep, SweepsThatMakeNoSenseAreRefused) {
  const std::string folder = TestFolder("sweep-refused");
  struct Case {
    std::vector<std::string> arguments;
    const char* words;
  } cases[] = {
      {{"--setup", "drive=2 end=absorbing", "--sweep", "0.1:0.5:4", "--to", "10"}, "an absorbing end has no own modes"},
      {{"--setup", "drive=1 end=fixed", "--sweep", "0.1:0.5:4", "--to", "10"}, "the sine drive"},
      {{"--setup", "drive=2 end=fixed", "--sweep", "0.1:0.5", "--to", "10"}, "give F1:F2:COUNT"},
      {{"--setup", "drive=2 end=fixed", "--sweep", "0.5:0.1:4", "--to", "10"}, "0 < F1 <= F2"},
      {{"--setup", "drive=2 end=fixed", "--sweep", "0.1:0.5:2.5", "--to", "10"}, "COUNT must be a whole number"},
      {{"--setup", "drive=2 end=fixed", "--sweep", "0.1:0.5:4", "--to", "10", "--jobs", "0"}, "--jobs 0"},
      {{"--setup", "drive=2 end=fixed", "--sweep", "0.1:0.5:4"}, "--sweep needs --to"},
      {{"--csv", "x.csv", "--to", "10", "--jobs", "2"}, "--jobs does not go with --csv"},
      {{"--setup", "drive=2 end=fixed dt=0.001", "--sweep", "0.1:0.5:100000", "--to", "1e6"}, "refused"},
  };
  for (const Case& c : cases) {
    const Ran ran = RunProgram(folder, c.arguments);
    EXPECT_EQ(ran.status, 2) << c.words;
    EXPECT_NE(ran.err.find(c.words), std::string::npos) << ran.err;
    EXPECT_EQ(ran.out, "") << c.words;
  }
}

}  // namespace

#endif
