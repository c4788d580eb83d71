#pragma once
// Runs the whole program under the headless backend from a script of keys and
// clicks, and reads back what the screen shows. A failing test leaves the
// visible page as a PNG in the test output folder.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "display/GoPace.h"
#include "display/GraphScreen.h"
#include "display/ProgramString.h"
#include "model/ModelState.h"
#include "platform/Graphics.h"
#include "output/Png.h"
#include "platform/headless/Headless.h"
#include "shell/KeptSetup.h"
#include "shell/MainProgram.h"
#include "tests/common/ResetLayers.h"
#include "toolkit/InputDrawing.h"
#include "toolkit/Screen.h"

// Keys of the menus and input screens.
constexpr unsigned char enterKey = 13;
constexpr unsigned char escapeKey = 27;
constexpr unsigned char tabKey = 9;

// RunHeadless's answer when the script ran out while the program still waited.
constexpr int scriptUsedUp = -1;

// Colours of the standard palette used by the checks.
constexpr int black = 0, blue = 1, lightGrey = 7, white = 15;

class ProgramRun : public ::testing::Test {
 protected:
  // Every layer back to program start; tests with a table of cases call it
  // again before each case. The program starts with no setup given and keeps
  // none, as the tests run it.
  // Go's pictures each make the steps to the next sample, as the batch
  // pictures do, so that a script counts steps by pictures; the tests of the
  // pace itself run on the clock.
  void SetUp() override {
    ResetEveryLayer();
    programStart = ProgramStart{};
    goPace.picturePerSample = true;
  }

  void TearDown() override {
    programStart = ProgramStart{};
    if (HasFailure()) {
      const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
      std::string name = std::string(info->test_suite_name()) + "." + info->name() + ".png";
      WritePagePng(VisualPage(), std::string(VENTARIS_TEST_OUTPUT) + "/" + name);
    }
  }

  static int Run() { return RunHeadless(MainProgram); }
  // The program's next start is given the setup (as --setup or the page's query).
  static void GiveSetup(const std::string& text) {
    programStart.setupGiven = true;
    programStart.setupText = text;
  }
};

// The poll that finds a key reads the mouse in the same pass, and that read takes
// the next script event: a script's last key needs one idle event after it to be
// handled rather than end the run.
inline void ScriptEnd() { ScriptIdle(1); }

// The introduction's menu choice, then the options screen accepted unchanged.
inline void ScriptStart(unsigned char firstChoice) {
  ScriptKey(firstChoice);
  ScriptKey(enterKey);
}

// New data from the introduction, the options keys, the template data accepted,
// Go for a number of frames, then Escape, and Step after it when asked.
inline void ScriptGraphs(std::string_view optionsKeys, int frames, bool step = false) {
  ScriptKey('N');
  ScriptText(optionsKeys);
  ScriptKey(enterKey);
  ScriptKey(enterKey);
  ScriptIdle(frames);
  ScriptKey(escapeKey);
  if (step) ScriptKey('S');
  ScriptEnd();
}

// Help as the first choice, so that the options screen comes first and takes
// optionsKeys (Enter accepts it); then the help page left and Quit.
inline void ScriptOptionsThenQuit(std::string_view optionsKeys = "\r") {
  ScriptKey('H');
  ScriptText(optionsKeys);
  ScriptKey(enterKey);  // leaves the help page
  ScriptKey('Q');
}

// Overtypes fields of an input screen whose cursor stands on field 1. Each text
// fills its field (fields in rising order), so the cursor then stands on the
// next field, and Tabs reach the one after.
struct FieldEdit {
  int field;
  std::string_view text;
};
inline void ScriptEdits(const std::vector<FieldEdit>& edits) {
  int current = 1;
  for (const FieldEdit& edit : edits) {
    for (; current < edit.field; current++) ScriptKey(tabKey);
    ScriptText(edit.text);
    current = edit.field + 1;
  }
}

// The visible message line left of the date box, compared with what
// ShowMessage(expected) draws on the other page.
inline ::testing::AssertionResult MessageLineShows(std::string_view expected) {
  const int visible = VisualPage();
  const int other = 1 - visible;
  SetActivePage(other);
  ShowMessage(expected);
  constexpr int stripBottom = 20, dateBoxLeft = 536;
  for (int y = 0; y <= stripBottom; y++) {
    for (int x = 0; x < dateBoxLeft; x++) {
      if (PagePixel(visible, x, y) != PagePixel(other, x, y)) {
        return ::testing::AssertionFailure()
               << "message line differs from \"" << expected << "\" at (" << x << ", " << y
               << "): colour " << int(PagePixel(visible, x, y)) << " instead of "
               << int(PagePixel(other, x, y));
      }
    }
  }
  return ::testing::AssertionSuccess();
}

inline int Pixel(int x, int y) { return PagePixel(VisualPage(), x, y); }
