#include "tests/robustness/RandomInput.h"

#include <sstream>

#include "display/GraphScreen.h"
#include "model/ModelState.h"
#include "platform/headless/Headless.h"
#include "shell/MainProgram.h"
#include "tests/common/ResetLayers.h"
#include "toolkit/InputDrawing.h"
#include "toolkit/Screen.h"

namespace {

// A small deterministic generator (xorshift32): the same seed gives the same
// sequence on every machine and library version.
struct Generator {
  uint32_t state;
  uint32_t Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
  bool Chance(int percent) { return Below(100) < percent; }
};

// Keys a user reaches for most: menu letters, digits and signs of numbers,
// Enter, Escape, space, Backspace, Tab.
const char favouredKeys[] = "NGOHQSVRngohqsvr0123456789.-+eE \r\x1b\x08\t";
// The extended keys the platform produces, and a few it never does.
const uint8_t knownScans[] = {59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 71, 72, 73,
                              75, 77, 79, 80, 81, 82, 83, 15};

InputEvent RandomKey(Generator& g) {
  int roll = g.Below(100);
  if (roll < 45) return {EventKind::Key, static_cast<uint8_t>(favouredKeys[g.Below(sizeof favouredKeys - 1)]), 0};
  if (roll < 70) return {EventKind::Key, 32 + g.Below(95), 0};  // any printable
  if (roll < 78) return {EventKind::Key, 1 + g.Below(31), 0};   // control characters
  if (roll < 82) return {EventKind::Key, 127 + g.Below(129), 0};  // beyond ASCII
  if (roll < 97) return {EventKind::Extended, knownScans[g.Below(sizeof knownScans)], 0};
  return {EventKind::Extended, g.Below(256), 0};
}

// Mouse positions anywhere, with extra weight on the menu strip and the
// places where boxes, fields and graphs are.
InputEvent RandomMouse(Generator& g) {
  int x = g.Below(640);
  int y = g.Chance(30) ? g.Below(24) : g.Below(350);
  int roll = g.Below(100);
  if (roll < 40) return {EventKind::Click, x, y};
  if (roll < 60) return {EventKind::Move, x, y};
  if (roll < 75) return {EventKind::Press, 0, 0};
  if (roll < 90) return {EventKind::Release, 0, 0};
  if (roll < 95) return {EventKind::KeyWithRelease, static_cast<uint8_t>(favouredKeys[g.Below(sizeof favouredKeys - 1)]), 0};
  return {EventKind::Idle, 1 + g.Below(30), 0};
}

void Script(const InputEvent& e) {
  switch (e.kind) {
    case EventKind::Key: ScriptKey(static_cast<unsigned char>(e.a)); break;
    case EventKind::Extended: ScriptExtendedKey(static_cast<unsigned char>(e.a)); break;
    case EventKind::Move: ScriptMouseMove(e.a, e.b); break;
    case EventKind::Press: ScriptMousePress(); break;
    case EventKind::Release: ScriptMouseRelease(); break;
    case EventKind::Click: ScriptClick(e.a, e.b); break;
    case EventKind::KeyWithRelease: ScriptKeyWithRelease(static_cast<unsigned char>(e.a)); break;
    case EventKind::Idle: ScriptIdle(e.a); break;
  }
}

const char* KindName(EventKind kind) {
  switch (kind) {
    case EventKind::Key: return "key";
    case EventKind::Extended: return "extended";
    case EventKind::Move: return "move";
    case EventKind::Press: return "press";
    case EventKind::Release: return "release";
    case EventKind::Click: return "click";
    case EventKind::KeyWithRelease: return "key+release";
    case EventKind::Idle: return "idle";
  }
  return "?";
}

}  // namespace

std::vector<InputEvent> RandomEvents(uint32_t seed, int count) {
  Generator g{seed * 2654435761u + 0x9E3779B9u};
  if (g.state == 0) g.state = 1;
  std::vector<InputEvent> events;
  events.reserve(static_cast<size_t>(count) + 40);
  for (int i = 0; i < count; i++) {
    events.push_back(g.Chance(65) ? RandomKey(g) : RandomMouse(g));
  }
  return events;
}

// From any screen: a click far outside every graph ends a read-out and releases
// a held button; Escape ends an animation, leaves an input screen, or answers a
// help screen or a message that waits for a key; R returns from the animation
// menu; Q then chooses Quit in the main menu (Escape after it leaves the options
// screen that follows a Quit chosen at the introduction). Repeated, so that a
// screen reached on the way (a Go after the data screen) is left as well.
void AppendQuitTail(std::vector<InputEvent>& events) {
  for (int round = 0; round < 4; round++) {
    events.push_back({EventKind::Release, 0, 0});
    events.push_back({EventKind::Click, 639, 349});
    // Time for the keys typed ahead (while the program read only the mouse, or
    // ran an animation) to be worked off: a full keyboard queue would drop the
    // keys below.
    events.push_back({EventKind::Idle, 150, 0});
    events.push_back({EventKind::Key, 27, 0});
    events.push_back({EventKind::Key, 27, 0});
    events.push_back({EventKind::Key, 'R', 0});
    events.push_back({EventKind::Key, 'Q', 0});
    events.push_back({EventKind::Key, 27, 0});
  }
  // A menu pass that finds a key still reads the mouse once.
  events.push_back({EventKind::Idle, 2, 0});
}

std::string DescribeEvents(const std::vector<InputEvent>& events) {
  std::ostringstream out;
  for (const InputEvent& e : events) {
    out << KindName(e.kind) << ' ' << e.a << ' ' << e.b << '\n';
  }
  return out.str();
}

std::vector<InputEvent> ParseEvents(const std::string& text) {
  std::vector<InputEvent> events;
  std::istringstream in(text);
  std::string name;
  int a = 0, b = 0;
  while (in >> name >> a >> b) {
    for (int k = 0; k <= static_cast<int>(EventKind::Idle); k++) {
      if (name == KindName(static_cast<EventKind>(k))) events.push_back({static_cast<EventKind>(k), a, b});
    }
  }
  return events;
}

void ResetWholeProgram() { ResetEveryLayer(); }

bool SeedHasMouse(uint32_t seed) { return seed % 5 != 0; }

RunOutcome RunProgramOn(const std::vector<InputEvent>& events, bool mousePresent) {
  ResetWholeProgram();
  SetHeadlessMousePresent(mousePresent);
  for (const InputEvent& e : events) Script(e);
  int code = RunHeadless(MainProgram);
  if (code == -1) return {RunVerdict::ScriptRanOut, code, "the script ran out before the program ended"};
  if (code != 0 || mainMenu.selected != 5) {
    std::string detail = "ended with code " + std::to_string(code) + " in main state " +
                         std::to_string(mainMenu.selected);
    for (const std::string& line : ConsoleLines()) detail += "; console: " + line;
    return {RunVerdict::OtherEnd, code, detail};
  }
  return {RunVerdict::Quit, 0, ""};
}
