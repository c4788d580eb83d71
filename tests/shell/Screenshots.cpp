// Pictures of the main screens for the README, written by the headless backend
// to <test output>/screens/. Regenerate the committed ones with
//   test_shell --gtest_filter='Screenshots.*' && cp <test output>/screens/*.png docs/
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/shell/ProgramRun.h"

namespace {

using Screenshots = ProgramRun;

// Starts from the introduction with New data, takes the options keys, accepts
// the template data, lets the pulse run for a number of frames and stops it.
void ScriptGraphs(const char* optionsKeys, int frames) {
  ScriptKey('N');
  ScriptText(optionsKeys);
  ScriptKey(enterKey);
  ScriptKey(enterKey);
  ScriptIdle(frames);
  ScriptKey(escapeKey);
  ScriptEnd();
}

TEST_F(Screenshots, OfTheMainScreens) {
  struct Shot {
    const char* file;
    std::function<void()> script;
  };
  const Shot shots[] = {
      {"introduction.png", [] {}},
      {"data-screen.png", [] { ScriptStart('N'); ScriptEnd(); }},
      {"options.png", [] { ScriptKey('N'); ScriptEnd(); }},
      {"energy-graph.png", [] { ScriptGraphs("1", 40); }},
      {"time-graphs.png", [] { ScriptGraphs("", 90); }},
      // Fixed far end (the options' last field): the pulse has come back upside down.
      {"reflection-fixed.png", [] { ScriptGraphs("\t\t\t\t\t\t\t2", 125); }},
      {"lessons.png", [] { ScriptStart('L'); ScriptEnd(); }},
      // Lesson 4 (light to heavy) after 25 s: the pulse through the junction, its echo back.
      {"lesson-light-to-heavy.png", [] {
         ScriptStart('L');
         ScriptText("4");
         ScriptKey(enterKey);
         ScriptIdle(124);
         ScriptKey(escapeKey);
         ScriptEnd();
       }},
  };
  const std::string folder = std::string(VENTARIS_TEST_OUTPUT) + "/screens";
  std::filesystem::create_directories(folder);
  for (const Shot& shot : shots) {
    SetUp();
    shot.script();
    EXPECT_EQ(Run(), scriptUsedUp) << shot.file;
    EXPECT_TRUE(WritePagePng(VisualPage(), folder + "/" + shot.file)) << shot.file;
  }
}

}  // namespace
