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

// Options: time graphs of masses 5 and 10 (y), a frame every 50 steps,
// Verlet, a fixed end; then the data screen's oscillator, mode 3, gamma 0.02.
void ScriptStandingWave() {
  ScriptKey('N');
  ScriptText("25 110 150  22");
  ScriptKey(enterKey);
  ScriptEdits({{7, "2"}, {9, "3 "}, {11, "0.02 "}});
  ScriptKey(enterKey);
  ScriptIdle(200);
  ScriptKey(escapeKey);
  ScriptEnd();
}

// Options: the resonance curve of masses 5 and 10, a frame every 50 steps,
// Verlet, a fixed end; then the data screen's oscillator at the third own
// frequency with damping 0.05 / s.
void ScriptResonanceCurve() {
  ScriptKey('N');
  ScriptText("55 110 150  22");
  ScriptKey(enterKey);
  ScriptEdits({{7, "2"}, {9, "3 "}, {11, "0.05 "}});
  ScriptKey(enterKey);
  ScriptIdle(200);
  ScriptKey(escapeKey);
  ScriptEnd();
}

// Options: the energy balance, Verlet, the absorbing end; then the data
// screen's oscillator at 0.2 Hz with damping 0.01 / s.
void ScriptEnergyBalance() {
  ScriptKey('N');
  ScriptText("4\t\t\t\t\t2");
  ScriptKey(enterKey);
  ScriptEdits({{7, "2"}, {8, "0.2    "}, {11, "0.01 "}});
  ScriptKey(enterKey);
  ScriptIdle(300);
  ScriptKey(escapeKey);
  ScriptEnd();
}

TEST_F(Screenshots, OfTheMainScreens) {
  struct Shot {
    const char* file;
    std::function<void()> script;
    const char* setup = nullptr;
  };
  const Shot shots[] = {
      {"introduction.png", [] {}},
      {"data-screen.png", [] { ScriptStart('N'); ScriptEnd(); }},
      {"options.png", [] { ScriptKey('N'); ScriptEnd(); }},
      // The data screen in German: the same fields in the same places.
      {"data-screen-de.png", [] { ScriptStart('N'); ScriptEnd(); }, "lang=de"},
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
      // A standing wave: the oscillator at the third own frequency of the
      // template string with a fixed end and damping 0.02 / s, Verlet, a frame
      // every 50 steps (1 s). The time graphs follow mass 5, by a loop's
      // middle, and mass 10, a node, through the first 200 s.
      {"standing-wave.png", [] { ScriptStandingWave(); }},
      // The mode energies of the template string with a fixed end (Verlet)
      // after 14 s: the pulse has filled the lowest dozen bars.
      {"mode-energies.png", [] { ScriptGraphs("3\t\t\t\t\t22", 70); }},
      // Where the energy goes: an oscillator into the absorbing end with
      // damping, after 60 s.
      {"energy-balance.png", [] { ScriptEnergyBalance(); }},
      // The resonance curve of the template string with a fixed end and
      // damping 0.05 / s, driven at its third own frequency for 200 s: the
      // swing of masses 5 and 10 has grown to the curve's third peak.
      {"resonance-curve.png", [] { ScriptResonanceCurve(); }},
  };
  const std::string folder = std::string(VENTARIS_TEST_OUTPUT) + "/screens";
  std::filesystem::create_directories(folder);
  for (const Shot& shot : shots) {
    SetUp();
    if (shot.setup != nullptr) GiveSetup(shot.setup);
    shot.script();
    EXPECT_EQ(Run(), scriptUsedUp) << shot.file;
    EXPECT_TRUE(WritePagePng(VisualPage(), folder + "/" + shot.file)) << shot.file;
  }
}

}  // namespace
