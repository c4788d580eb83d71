#pragma once
// Random key and mouse sequences that drive the whole program through the
// headless backend, seeded and reproducible, each ending with a fixed tail of
// keys that leads any screen back to Quit.
#include <cstdint>
#include <string>
#include <vector>

enum class EventKind : uint8_t { Key, Extended, Move, Press, Release, Click, KeyWithRelease, Idle };

struct InputEvent {
  EventKind kind;
  int a;  // key code, scan code, x, or idle polls
  int b;  // y
};

// The random part of a run: `count` events from the generator seeded with `seed`.
std::vector<InputEvent> RandomEvents(uint32_t seed, int count);
// Appends the tail that brings every screen back to the main menu and chooses Quit.
void AppendQuitTail(std::vector<InputEvent>& events);
// One line per event, readable and parseable back.
std::string DescribeEvents(const std::vector<InputEvent>& events);
// The events of a text written by DescribeEvents (lines it cannot read are skipped).
std::vector<InputEvent> ParseEvents(const std::string& text);

// Resets every layer of the program to its state at start-up and selects the
// headless backend (fresh pages, heap, clock, script).
void ResetWholeProgram();

enum class RunVerdict { Quit, ScriptRanOut, OtherEnd };
struct RunOutcome {
  RunVerdict verdict;
  int exitCode;
  std::string detail;
};
// Runs MainProgram on the given events from a fresh start, with or without a
// mouse driver.
RunOutcome RunProgramOn(const std::vector<InputEvent>& events, bool mousePresent = true);
// Every fifth seed runs without a mouse, so the keyboard-only paths are driven too.
bool SeedHasMouse(uint32_t seed);
