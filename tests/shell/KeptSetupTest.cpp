// The setup kept between runs, through the whole program: an interactive run
// keeps its last accepted setup in $XDG_CONFIG_HOME/ventaris/setup.txt and the
// next run starts with it; a setup given at the start wins; a damaged or
// unreadable file is ignored with one line on standard error; runs that do not
// keep settings (the tests' own, the batch outputs) neither read nor write it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "display/DataScreen.h"
#include "display/ProgramString.h"
#include "model/ModelState.h"
#include "shell/BatchCommand.h"
#include "shell/CommandLine.h"
#include "shell/KeptSetup.h"
#include "shell/SetupText.h"
#include "tests/shell/ProgramRun.h"
#include "toolkit/Language.h"

namespace fs = std::filesystem;

namespace {

class KeptSetup : public ProgramRun {
 protected:
  void SetUp() override {
    ProgramRun::SetUp();
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    config = fs::path(VENTARIS_TEST_OUTPUT) / ("kept-" + std::string(info->name()));
    fs::remove_all(config);
    fs::create_directories(config);
    const char* old = std::getenv("XDG_CONFIG_HOME");
    savedConfig = old == nullptr ? "" : old;
    hadConfig = old != nullptr;
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    programStart.keepSetup = true;
  }
  void TearDown() override {
    ProgramRun::TearDown();
    if (hadConfig) {
      setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
    } else {
      unsetenv("XDG_CONFIG_HOME");
    }
  }

  // Another program run in the same folders.
  void NextRun() {
    const bool keep = programStart.keepSetup;
    ProgramRun::SetUp();
    programStart.keepSetup = keep;
  }

  fs::path File() const { return config / "ventaris" / "setup.txt"; }

  std::string Kept() const {
    std::ifstream in(File(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  void Keep(const std::string& text) const {
    fs::create_directories(File().parent_path());
    std::ofstream(File(), std::ios::binary) << text;
  }

  // The options screen accepted unchanged, then Quit.
  static void ScriptQuit() {
    ScriptOptionsThenQuit();
    ScriptEnd();
  }

  fs::path config;
  std::string savedConfig;
  bool hadConfig = false;
};

// New data accepted with 50 masses, then Go, Return and Quit.
void ScriptFiftyMasses() {
  ScriptStart('N');
  ScriptEdits({{1, "50 "}});
  ScriptKey(enterKey);
  ScriptKey(escapeKey);  // Go after the data screen
  ScriptKey('R');
  ScriptKey('Q');
  ScriptEnd();
}

TEST_F(KeptSetup, TheNextRunStartsWithTheLastAcceptedSetup) {
  EXPECT_EQ(KeptSetupPath(), File().string());
  ScriptFiftyMasses();
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Kept(), "n=50\n");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(File().parent_path())) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"setup.txt"}) << "written through a temporary file, renamed";

  NextRun();
  ScriptQuit();
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(massCount, 50) << "the kept setup";
  EXPECT_EQ(dataScreen.element[1].text, "50 ") << "New data shows it";
  EXPECT_EQ(Kept(), "n=50\n");
}

TEST_F(KeptSetup, AChosenLessonIsKept) {
  ScriptStart('L');
  ScriptText("2");
  ScriptKey(enterKey);
  ScriptKey(escapeKey);  // Go
  ScriptKey('R');
  ScriptKey('Q');
  ScriptEnd();
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Kept(), "end=free\n");
}

// Leaving the screens with Escape accepts nothing: the kept setup stays.
TEST_F(KeptSetup, ScreensLeftWithEscapeKeepNothing) {
  Keep("n=40\n");
  ScriptKey('N');
  ScriptKey(escapeKey);  // the options screen
  ScriptEdits({{1, "20 "}});
  ScriptKey(escapeKey);  // the data screen
  ScriptKey(escapeKey);  // Go after it
  ScriptKey('R');
  ScriptKey('Q');
  ScriptEnd();
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(massCount, 40);
  EXPECT_EQ(Kept(), "n=40\n");
}

TEST_F(KeptSetup, AGivenSetupWinsAndIsKept) {
  Keep("n=40\n");
  programStart.setupGiven = true;
  programStart.setupText = "n=20 end=fixed";
  ScriptQuit();
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(massCount, 20);
  EXPECT_EQ(farEnd, fixedEnd);
  EXPECT_EQ(Kept(), "n=20 end=fixed\n");
}

// One line on standard error, and the program starts as without the file; the
// next accepted screen puts a good file in place of a damaged one.
TEST_F(KeptSetup, ADamagedOrUnreadableFileIsIgnoredWithOneLine) {
  struct Case {
    const char* what;
    std::string content;
    std::string line;
  };
  const std::string unreadable = "ventaris: cannot read the kept setup " + File().string() +
                                 "; the program starts without it\n";
  const Case cases[] = {
      {"not a setup", std::string("\x01\x02garbage\xff", 10),
       "ventaris: the kept setup is ignored (??garbage?: not a key=value pair (keys: n left right amp dur dt "
       "drive freq mode k damp plot m1 c1 m2 c2 every method end off palette trace lang))\n"},
      {"a refused value", "n=0\n", "ventaris: the kept setup is ignored (n=0: Number of masses must be from 1 to 50)\n"},
      {"too long", std::string(5000, 'n'), unreadable},
  };
  for (const Case& c : cases) {
    SetUp();
    Keep(c.content);
    ::testing::internal::CaptureStderr();
    ScriptQuit();
    EXPECT_EQ(Run(), 0) << c.what;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.line) << c.what;
    EXPECT_EQ(massCount, 30) << c.what;
    EXPECT_EQ(Kept(), "\n") << c.what << ": the options screen accepted with the defaults";
  }
}

// A folder where the file should be: read as unreadable, and the setup that
// cannot be kept there is reported once however often a screen is accepted.
TEST_F(KeptSetup, AFileThatCannotBeKeptIsReportedOnce) {
  fs::create_directories(File());
  ::testing::internal::CaptureStderr();
  ScriptStart('O');
  ScriptKey(enterKey);  // the options screen again
  ScriptKey('Q');
  ScriptEnd();
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "ventaris: cannot read the kept setup " + File().string() +
                " (it is not a regular file); the program starts without it\n" + "ventaris: cannot keep the setup in " + File().string() + "\n");
  EXPECT_TRUE(fs::is_directory(File()));
  EXPECT_FALSE(fs::exists(File().string() + ".new"));
}

// The complaints speak the language the program speaks: the locale's here.
TEST_F(KeptSetup, TheComplaintsAreInTheLanguageInUse) {
  struct Case {
    Language language;
    bool folder;  // a folder in the file's place, else a refused value in it
    std::string said;
  };
  const std::string path = File().string();
  const Case cases[] = {
      {Language::german, false,
       "ventaris: die gespeicherte Einstellung wird übergangen (n=0: Die Zahl der Massen muss von 1 bis 50 gehen)\n"},
      {Language::spanish, false, "ventaris: se ignora el ajuste guardado (n=0: El número de masas debe ir de 1 a 50)\n"},
      {Language::german, true,
       "ventaris: gespeicherte Einstellung " + path + " (keine gewöhnliche Datei) nicht lesbar; Start ohne sie\n" +
           "ventaris: kann die Einstellung nicht in " + path + " speichern\n"},
      {Language::spanish, true,
       "ventaris: no se puede leer el ajuste guardado " + path + " (no es un archivo normal); se empieza sin él\n" +
           "ventaris: no se puede guardar el ajuste en " + path + "\n"},
  };
  for (const Case& c : cases) {
    SetUp();
    SetLanguage(c.language);
    if (c.folder) {
      fs::create_directories(File());
    } else {
      Keep("n=0\n");
    }
    ::testing::internal::CaptureStderr();
    const bool inGerman = c.language == Language::german;
    ScriptKey(inGerman ? 'H' : 'A');  // Hilfe, Ayuda
    ScriptKey(enterKey);
    ScriptKey(enterKey);  // leaves the help page
    ScriptKey(inGerman ? 'E' : 'S');  // Ende, Salir
    ScriptEnd();
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.said);
  }  ResetLanguage();  // the tests after it start in English
}

// Anything but a regular file in the setup's place is not opened: a FIFO (which
// no writer feeds) would otherwise hold the start before anything is drawn.
// The program starts without it with one line on standard error, and the FIFO
// stays: a setup is not kept over what is not a regular file.
TEST_F(KeptSetup, AFifoInTheSetupsPlaceIsNotOpened) {
  fs::create_directories(File().parent_path());
  ASSERT_EQ(mkfifo(File().c_str(), 0600), 0);
  ::testing::internal::CaptureStderr();
  ScriptQuit();
  EXPECT_EQ(Run(), 0);
  const std::string error = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(error.substr(0, error.find('\n') + 1),
            "ventaris: cannot read the kept setup " + File().string() +
                " (it is not a regular file); the program starts without it\n");
  EXPECT_EQ(massCount, 30);
  EXPECT_TRUE(fs::is_fifo(File()));
}

// A setup file that is a link (to a file kept with the user's other settings)
// is read through it and written at its target; the link stays.
TEST_F(KeptSetup, ALinkInTheSetupsPlaceStaysALink) {
  fs::create_directories(File().parent_path());
  const fs::path target = config / "dotfiles-setup.txt";
  std::ofstream(target) << "n=40\n";
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink(target, File());
  ScriptFiftyMasses();
  ASSERT_EQ(Run(), 0);
  EXPECT_TRUE(fs::is_symlink(File()));
  std::ifstream in(target);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "n=50\n");
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

// The tests' own runs keep nothing unless they ask; a batch output neither
// reads nor writes the kept setup.
TEST_F(KeptSetup, RunsThatDoNotKeepSettingsNeitherReadNorWriteThem) {
  Keep("n=40\n");
  programStart.keepSetup = false;
  ScriptFiftyMasses();
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Kept(), "n=40\n");

  NextRun();
  ScriptQuit();
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(massCount, 30);

  NextRun();
  programStart.keepSetup = true;  // whatever the run before asked for
  const std::string csv = (config / "run.csv").string();
  const char* args[] = {"ventaris", "--setup", "n=20", "--csv", csv.c_str(), "--to", "1"};
  ASSERT_EQ(AnswerCommandLine(7, args, stdout, stderr), -1);
  ASSERT_TRUE(batchCommand.batch);
  EXPECT_EQ(RunBatchCommand(), 0);
  std::ifstream in(csv);
  std::string header;
  std::getline(in, header);
  EXPECT_EQ(header.rfind("t,y0,", 0), 0u) << header;
  EXPECT_NE(header.find(",y20,ke,pe"), std::string::npos) << "20 masses, not the kept 40: " << header;
  EXPECT_EQ(Kept(), "n=40\n");
  programStart = ProgramStart{};
}

}  // namespace
