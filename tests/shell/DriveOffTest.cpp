// The setup's off=T through the command line: the drive stops by itself at T
// simulated seconds, as the key would, so that a batch run's numbers show the
// ring-down; the key is written back and checked like every other; the batch
// outputs refuse the hand, which has no pointer to follow there.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "display/ProgramString.h"
#include "model/ModelState.h"
#include "shell/BatchCommand.h"
#include "shell/CommandLine.h"
#include "shell/KeptSetup.h"
#include "shell/MainProgram.h"
#include "shell/SetupText.h"
#include "tests/common/ResetLayers.h"
#include "tests/shell/CommandAnswer.h"

namespace fs = std::filesystem;

namespace {

std::string Folder(const char* name) {
  const std::string folder = std::string(VENTARIS_TEST_OUTPUT) + "/drive-off-" + name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// The rows of a run's CSV as numbers, the header left out.
std::vector<std::vector<double>> Rows(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  std::vector<std::vector<double>> rows;
  while (std::getline(in, line)) {
    std::vector<double> row;
    std::stringstream fields(line);
    std::string field;
    while (std::getline(fields, field, ',')) row.push_back(std::strtod(field.c_str(), nullptr));
    rows.push_back(row);
  }
  return rows;
}

// The columns of a 30-mass run: t, y1 ... y31, ke, pe, work, damped, absorbed.
constexpr size_t timeColumn = 0, drivenColumn = 1, kineticColumn = 32, potentialColumn = 33;

// The standing wave of mode 3 with its drive stopped at 300 s: the driven end
// rests from its next pass through 0 (within half a period, 4.1 s), and the
// string's energy then falls as exp(-gamma t).
TEST(DriveOff, ABatchRunShowsTheRingDown) {
  const std::string path = Folder("csv") + "/ring.csv";
  const CommandAnswer a = AnswerAndRun(
      {"--setup", "end=fixed drive=sine mode=3 damp=0.01 off=300", "--csv", path.c_str(), "--to", "600"});
  ASSERT_EQ(a.code, 0) << a.err;
  const std::vector<std::vector<double>> rows = Rows(path);
  ASSERT_GT(rows.size(), 100u);
  double largestBefore = 0, e400 = 0, e500 = 0;
  for (const std::vector<double>& row : rows) {
    const double t = row[timeColumn];
    if (t < 300) largestBefore = std::max(largestBefore, std::fabs(row[drivenColumn]));
    if (t > 304.2) {
      ASSERT_EQ(row[drivenColumn], 0) << "t = " << t;
    }
    if (std::fabs(t - 400) < 1e-6) e400 = row[kineticColumn] + row[potentialColumn];
    if (std::fabs(t - 500) < 1e-6) e500 = row[kineticColumn] + row[potentialColumn];
  }
  EXPECT_NEAR(largestBefore, 1.5, 1e-3) << "the drive swung (mm) until the stop";
  ASSERT_GT(e400, 0);
  const double expected = e400 * std::exp(-0.01 * 100);
  EXPECT_NEAR(e500, expected, 0.02 * expected);
}

TEST(DriveOff, TheKeyIsCheckedAndWrittenBack) {
  struct Case {
    const char* setup;
    bool taken;
    const char* written;  // what the setup in use then says of it
  };
  const Case cases[] = {
      {"off=300", true, "off=300"}, {"off=0", true, ""},    {"off=12.5", true, "off=12.5"},
      {"off=-1", false, ""},        {"off=x", false, ""},
  };
  for (const Case& c : cases) {
    ResetEveryLayer();
    StartStringAndOptions();
    std::string reason;
    EXPECT_EQ(ApplySetupText(c.setup, reason), c.taken) << c.setup << ": " << reason;
    if (!c.taken) {
      EXPECT_EQ(reason.rfind(std::string(c.setup) + ":", 0), 0u) << reason;
      EXPECT_EQ(driveOffTime, 0) << c.setup << ": nothing changes";
      continue;
    }
    EXPECT_EQ(CurrentSetupText(), c.written) << c.setup;
  }
}

TEST(DriveOff, TheBatchOutputsRefuseTheHand) {
  const std::string path = Folder("hand") + "/hand.csv";
  const CommandAnswer a = AnswerAndRun({"--setup", "drive=hand", "--csv", path.c_str(), "--to", "10"});
  EXPECT_EQ(a.code, 2);
  EXPECT_NE(a.err.find("drive=hand"), std::string::npos) << a.err;
  EXPECT_FALSE(fs::exists(path));
}

}  // namespace
