// The page's own buttons (the browser's bar beside the picture), pressed through
// the whole program: the setup link answers with the accepted setup at any
// time; a save writes the picture on view and the numbers so far while the
// graphs are on view (under the animation menu, or during Go, which goes on as
// if nothing had happened) and nowhere else; neither takes a key.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "display/DataScreen.h"
#include "display/ProgramString.h"
#include "model/ModelState.h"
#include "shell/KeptSetup.h"
#include "tests/shell/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

class PageButtons : public ProgramRun {
 protected:
  void SetUp() override {
    ProgramRun::SetUp();
    GiveSetup("n=20 end=fixed");
    // A folder of each test's own: ctest runs them side by side.
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    folder = fs::path(VENTARIS_TEST_OUTPUT) / ("page-buttons-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  // The run in the test's own folder, where the files land.
  int RunInFolder() {
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    const int result = Run();
    fs::current_path(before);
    return result;
  }

  static std::string LastAnswer(PageRequest request) {
    for (auto it = RecordedPageAnswers().rbegin(); it != RecordedPageAnswers().rend(); ++it)
      if (it->request == request) return it->text;
    return "(no answer)";
  }

  fs::path folder;
};

constexpr const char* savedFirstPair = "Saved ventaris-1.png and ventaris-1.csv";

// The time of the last row of a saved CSV.
double LastRowTime(const fs::path& path) {
  std::ifstream in(path);
  std::string line, last;
  while (std::getline(in, line))
    if (!line.empty()) last = line;
  return std::stod(last.substr(0, last.find(',')));
}

TEST_F(PageButtons, SaveUnderTheAnimationMenuWritesBothFilesAndTakesNoKey) {
  ScriptStart('G');
  ScriptKey(escapeKey);
  ScriptPageButton(PageRequest::SaveFiles);
  ScriptIdle(2);
  ScriptKey('S');  // Step: the menu still takes the next key
  ScriptEnd();
  EXPECT_EQ(RunInFolder(), scriptUsedUp);
  EXPECT_EQ(LastAnswer(PageRequest::SaveFiles), savedFirstPair);
  EXPECT_GT(fs::file_size(folder / "ventaris-1.png"), 0u);
  EXPECT_NEAR(LastRowTime(folder / "ventaris-1.csv"), simTime - displayEvery * dt, 1e-9)
      << "the numbers up to the frame before the Step";
  EXPECT_EQ(animationMenu.selected, 2) << "Step was chosen after the save";
  EXPECT_TRUE(PageRequestOffered(PageRequest::SaveFiles));
}

// Go polls once a frame; a press during it is served between two frames and
// leaves the run exactly where the same frames without it leave it.
TEST_F(PageButtons, SaveDuringGoLeavesTheRunAsItWouldBe) {
  auto runGo = [&](bool press) {
    SetUp();
    ScriptStart('G');
    ScriptIdle(40);
    if (press) {
      ScriptPageButton(PageRequest::SaveFiles);
    } else {
      ScriptIdle(1);
    }
    ScriptIdle(40);
    ScriptKey(escapeKey);
    ScriptEnd();
    EXPECT_EQ(RunInFolder(), scriptUsedUp);
  };
  runGo(false);
  const Real plainTime = simTime;
  PointArray plainY;
  std::memcpy(&plainY, &posY, sizeof plainY);
  runGo(true);
  EXPECT_EQ(LastAnswer(PageRequest::SaveFiles), savedFirstPair);
  EXPECT_EQ(simTime, plainTime);
  EXPECT_EQ(std::memcmp(&plainY, &posY, sizeof plainY), 0) << "the string moved as without the save";
  const double savedAt = LastRowTime(folder / "ventaris-1.csv");
  EXPECT_GT(savedAt, 0);
  EXPECT_LT(savedAt, simTime) << "Go went on after the save";
}

// Away from the graphs nothing is saved, and the page is told why.
TEST_F(PageButtons, SaveAwayFromTheGraphsSavesNothing) {
  struct Case {
    const char* where;
    void (*script)();
  };
  const Case cases[] = {
      {"the main menu after Return", [] {
         ScriptStart('G');
         ScriptKey(escapeKey);
         ScriptKey('R');
       }},
      {"help over the graphs", [] {
         ScriptStart('G');
         ScriptKey(escapeKey);
         ScriptKey('H');
       }},
      {"the Export menu", [] {
         ScriptStart('G');
         ScriptKey(escapeKey);
         ScriptKey('E');
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    SetUp();
    c.script();
    ScriptPageButton(PageRequest::SaveFiles);
    ScriptEnd();
    EXPECT_EQ(RunInFolder(), scriptUsedUp);
    EXPECT_EQ(LastAnswer(PageRequest::SaveFiles).rfind("Nothing saved", 0), 0u);
    EXPECT_FALSE(fs::exists(folder / "ventaris-1.png"));
    EXPECT_FALSE(PageRequestOffered(PageRequest::SaveFiles));
  }
}

// The link is of the accepted setup: what a screen being edited shows is not
// in use yet.
TEST_F(PageButtons, LinkAnswersWithTheAcceptedSetupAnywhere) {
  ScriptStart('N');  // the options screen, then the data screen
  ScriptText("35");  // the number of masses typed, not accepted
  ScriptPageButton(PageRequest::CopySetupLink);
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);
  EXPECT_EQ(LastAnswer(PageRequest::CopySetupLink), "n=20 end=fixed");
  EXPECT_TRUE(PageRequestOffered(PageRequest::CopySetupLink));
  EXPECT_EQ(dataScreen.element[1].text.substr(0, 2), "35") << "the press took no key from the field";
}

}  // namespace
