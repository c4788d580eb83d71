#pragma once
// Random key and mouse sequences that drive the whole program through the
// headless backend, seeded and reproducible, each ending with a fixed tail of
// keys that leads any screen back to Quit. The sequences are made of what users
// do on the screens (the data and options fields filled from tables of lesson
// values and extremes, Go runs short and long, Step, Values, Help) mixed with
// unplanned keys and clicks; Quit is chosen rarely, so that runs go deep.
#include <cstdint>
#include <string>
#include <vector>

// PageButton is a press of one of the browser page's own buttons beside the
// picture (a platform PageRequest in a).
enum class EventKind : uint8_t { Key, Extended, Move, Press, Release, Click, KeyWithRelease, Idle, PageButton };

struct InputEvent {
  EventKind kind;
  int a;  // key code, scan code, x, idle polls, or the page's request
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

// What a run reached: the settings the model was stepped with at least once
// (read at every poll at which the model time had moved on), and Go's length.
enum RunSetting : int {
  EulerMethod,
  VerletMethod,
  AbsorbingEnd,
  FixedEnd,
  FreeEnd,
  FiftyMasses,
  OneMass,
  TinyTimeStep,
  TimeStepNearLimit,
  HugeTimeStep,
  TinyMass,
  HugeMass,
  TinyAmplitude,
  HugeAmplitude,
  ShortPulse,
  LongPulse,
  EnergyGraph,
  TimeGraphs,
  AccelerationGraph,
  ManyStepsPerFrame,
  LongGo,
  LateModelTime,
  runSettingCount
};
// The setting's name as the reports print it ("Verlet", "free end").
const char* RunSettingName(int setting);

enum class RunVerdict { Quit, ScriptRanOut, OtherEnd };
struct RunOutcome {
  RunVerdict verdict;
  int exitCode;
  std::string detail;
  long scriptPolls = 0;  // polls that took a script event or an idle poll
  uint32_t reached = 0;  // bit (1 << RunSetting) for each setting reached
};
// Runs MainProgram on the given events from a fresh start, with or without a
// mouse driver.
RunOutcome RunProgramOn(const std::vector<InputEvent>& events, bool mousePresent = true);
// How many of the events (from the first) a run read, given its script polls.
int EventsRead(const std::vector<InputEvent>& events, long scriptPolls);
// Every fifth seed runs without a mouse, so the keyboard-only paths are driven too.
bool SeedHasMouse(uint32_t seed);
