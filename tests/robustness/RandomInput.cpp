#include "tests/robustness/RandomInput.h"

#include "display/GoPace.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "display/GraphScreen.h"
#include "display/ProgramString.h"
#include "model/ModelState.h"
#include "platform/Backend.h"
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

// A choice and how often it is taken, relative to the others of its table.
struct Weighted {
  const char* text;
  int weight;
};

// --- What a user types into the fields ---------------------------------------
// Each field's table holds the values a lesson uses (most of the weight), the
// extremes the screens still accept, and values they must refuse. A value never
// exceeds its field's width.

// Data screen: N, left and right mass in kg, amplitude in mm, duration in s,
// time step in s.
const Weighted massCounts[] = {{"30", 8}, {"50", 10}, {"10", 4}, {"2", 3}, {"20", 3}, {"45", 2}, {"1", 2},
                               {"0", 1},  {"51", 1},  {"99", 1}, {"-3", 1}, {"2.5", 1}, {"x", 1}};
const Weighted pointMasses[] = {{"0.2", 10}, {"0.1", 4}, {"0.4", 4},  {"1", 3},    {".05", 2}, {"1e-6", 3},
                                {".001", 2}, {"1e6", 3}, {"1000", 2}, {"9999", 1}, {"0", 1},   {"-1", 1},
                                {"1e30", 1}, {"1e-9", 1}};
const Weighted amplitudes[] = {{"1.5", 10}, {"1", 3},    {"5", 3},     {"10", 2},    {"0", 2},
                               {"99999", 3}, {"1e4", 2}, {"1e-3", 2},  {"1e-6", 1},  {"1e-9", 1},
                               {"1e300", 1}, {"1e-30", 1}, {"-2", 1}};
const Weighted durations[] = {{"2", 10}, {"1", 3},   {"5", 3},   {".5", 2}, {".1", 3}, {".01", 2},
                              {"100", 2}, {"999", 2}, {"1e9", 1}, {"0", 1},  {"-1", 1}};
const Weighted timeSteps[] = {{"0.02", 10}, {".05", 4},  {".01", 3},  {".1", 3},  {".2", 2},   {".0011", 3},
                              {".002", 2},  {".0008", 1}, {".3", 2},  {".37", 2}, {".405", 2}, {".5", 2},
                              {"1", 1},     {"5", 2},     {"0", 1},   {"-.02", 1}, {"1e-9", 1}, {"1e9", 1}};

// Options screen: plot type, first atom, its curve type, second atom, its curve
// type, display every, method, far end.
const Weighted plotTypes[] = {{"1", 20}, {"2", 20}, {"0", 1}, {"3", 1}};
const Weighted atomNumbers[] = {{"1", 8}, {"2", 8},  {"10", 6}, {"20", 6}, {"29", 4}, {"49", 4},
                                {"50", 4}, {"0", 4}, {"51", 1}, {"-1", 1}, {"99", 1}};
const Weighted curveTypes[] = {{"1", 12}, {"2", 12}, {"3", 12}, {"0", 1}, {"4", 1}};
const Weighted displayEveries[] = {{"10", 12}, {"1", 8},    {"5", 6},  {"50", 6}, {"100", 4},
                                   {"1000", 4}, {"1001", 1}, {"0", 1}, {"-5", 1}};
const Weighted methods[] = {{"1", 20}, {"2", 20}, {"0", 1}, {"3", 1}};
const Weighted farEnds[] = {{"1", 16}, {"2", 16}, {"3", 16}, {"0", 1}, {"4", 1}};

// A field: its table of values and its width on the screen.
struct FieldValues {
  const Weighted* values;
  size_t count;
  int width;
};

template <size_t count>
constexpr FieldValues Field(const Weighted (&values)[count], int width) {
  return {values, count, width};
}

const FieldValues dataFields[] = {Field(massCounts, 3), Field(pointMasses, 4), Field(pointMasses, 4),
                                  Field(amplitudes, 5), Field(durations, 3),   Field(timeSteps, 5)};
const FieldValues optionFields[] = {Field(plotTypes, 1),  Field(atomNumbers, 2),    Field(curveTypes, 1),
                                    Field(atomNumbers, 3), Field(curveTypes, 1),    Field(displayEveries, 4),
                                    Field(methods, 1),     Field(farEnds, 1)};

const char* Pick(Generator& g, const FieldValues& field) {
  int total = 0;
  for (size_t i = 0; i < field.count; i++) total += field.values[i].weight;
  int roll = g.Below(total);
  for (size_t i = 0; i < field.count; i++) {
    if (roll < field.values[i].weight) return field.values[i].text;
    roll -= field.values[i].weight;
  }
  return field.values[0].text;
}

// --- Single random events -----------------------------------------------------

// Keys a user reaches for most: menu letters, digits and signs of numbers,
// Enter, Escape, space, Backspace, Tab. Quit's letter is left out: a run that
// chooses Quit early tests nothing more (the phrases below choose it rarely).
const char favouredKeys[] = "NGOHSVRngohsvr0123456789.-+eE \r\x1b\x08\t";
// The extended keys the platform produces, and a few it never does.
const uint8_t knownScans[] = {59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 71, 72, 73,
                              75, 77, 79, 80, 81, 82, 83, 15};

int WithoutQuitLetter(int c) { return c == 'Q' || c == 'q' ? 'G' : c; }

InputEvent RandomKey(Generator& g) {
  int roll = g.Below(100);
  if (roll < 45) return {EventKind::Key, static_cast<uint8_t>(favouredKeys[g.Below(sizeof favouredKeys - 1)]), 0};
  if (roll < 70) return {EventKind::Key, WithoutQuitLetter(32 + g.Below(95)), 0};  // any printable
  if (roll < 78) return {EventKind::Key, 1 + g.Below(31), 0};   // control characters
  if (roll < 82) return {EventKind::Key, 127 + g.Below(129), 0};  // beyond ASCII
  if (roll < 97) return {EventKind::Extended, knownScans[g.Below(sizeof knownScans)], 0};
  return {EventKind::Extended, g.Below(256), 0};
}

// The main menu's Quit box in the top strip (its fifth item, centred at x 400):
// the mouse stays out of it, as the keys stay off Quit's letter.
bool OnQuitBox(int x, int y) { return y < 24 && x > 356 && x < 444; }

// One of the browser page's buttons: the setup link, or a save (served only
// while the graphs are on view). It takes the place of an idle event with the
// same one draw of the generator.
InputEvent PageButton(Generator& g) {
  const PageRequest request = g.Chance(50) ? PageRequest::SaveFiles : PageRequest::CopySetupLink;
  return {EventKind::PageButton, static_cast<int>(request), 0};
}

// Mouse positions anywhere, with extra weight on the menu strip and the
// places where boxes, fields and graphs are.
InputEvent RandomMouse(Generator& g) {
  int x = g.Below(640);
  int y = g.Chance(30) ? g.Below(24) : g.Below(350);
  if (OnQuitBox(x, y)) x = 639 - x;
  int roll = g.Below(100);
  if (roll < 40) return {EventKind::Click, x, y};
  if (roll < 60) return {EventKind::Move, x, y};
  if (roll < 75) return {EventKind::Press, 0, 0};
  if (roll < 90) return {EventKind::Release, 0, 0};
  if (roll < 95) return {EventKind::KeyWithRelease, static_cast<uint8_t>(favouredKeys[g.Below(sizeof favouredKeys - 1)]), 0};
  if (roll < 97) return PageButton(g);
  return {EventKind::Idle, 1 + g.Below(30), 0};
}

// --- Phrases: what a user does on a screen ------------------------------------
// Each phrase begins with the menu letter that leads to its screen from the
// main menu and from the animation menu alike, so that most phrases land where
// they are meant to; the rest drive the screen they land on in unplanned ways.

using Events = std::vector<InputEvent>;

void Key(Events& out, int c) { out.push_back({EventKind::Key, c, 0}); }

void TypeText(Events& out, const std::string& text) {
  for (char c : text) Key(out, static_cast<unsigned char>(c));
}

// A value overtyping a whole field (the cursor then moves on to the next one);
// now and then a value shorter than its field, or a Tab past a field.
void TypeField(Generator& g, Events& out, const FieldValues& field) {
  if (g.Chance(2)) {
    Key(out, '\t');
    return;
  }
  std::string text = Pick(g, field);
  if (!g.Chance(5)) text.resize(static_cast<size_t>(field.width), ' ');
  TypeText(out, text);
}

// The end of a screen: Enter nearly always (a refusal keeps the screen open and
// the next phrase types into it), Escape sometimes.
void LeaveScreen(Generator& g, Events& out) { Key(out, g.Chance(90) ? '\r' : 27); }

// Frames of an animation: most runs are short, some long, a few very long.
int GoFrames(Generator& g) {
  const int roll = g.Below(100);
  if (roll < 30) return 2 + g.Below(10);
  if (roll < 65) return 20 + g.Below(60);
  if (roll < 90) return 100 + g.Below(200);
  if (roll < 98) return 400 + g.Below(400);
  return 1500 + g.Below(1500);
}

// Whether the page's save button is pressed during a Go: drawn from a
// generator of its own, so that the rest of each seed's sequence (and what its
// runs reach) stays as it was before the page had buttons.
Generator goSaves{1};

// Go's frames, then the stop: Escape, or a click anywhere. Now and then the
// page's save button is pressed during Go.
void RunAndStop(Generator& g, Events& out) {
  out.push_back({EventKind::Idle, GoFrames(g), 0});
  if (goSaves.Chance(4)) {
    out.push_back({EventKind::PageButton, static_cast<int>(PageRequest::SaveFiles), 0});
    out.push_back({EventKind::Idle, 2 + static_cast<int>(goSaves.Below(20)), 0});
  }
  if (g.Chance(75)) {
    Key(out, 27);
  } else {
    out.push_back({EventKind::Click, g.Below(640), 30 + g.Below(320)});
  }
}

// New data: the six fields, accepted, and the animation that follows. A screen
// that refused a value takes the frames' idle polls and is left by the stop's
// Escape; the animation that then starts is stopped by the second Escape (which
// the animation menu ignores when the data were accepted).
void DataPhrase(Generator& g, Events& out) {
  Key(out, 'N');
  for (const FieldValues& field : dataFields) TypeField(g, out, field);
  LeaveScreen(g, out);
  RunAndStop(g, out);
  out.push_back({EventKind::Idle, 2, 0});
  Key(out, 27);
}

// Back to the main menu, the options screen's eight fields, then Graphs. The
// Escape after Enter leaves the screen if it refused a value (the main menu
// ignores it otherwise), so that Graphs follows either way.
void OptionsPhrase(Generator& g, Events& out) {
  Key(out, 'R');
  Key(out, 'O');
  for (const FieldValues& field : optionFields) TypeField(g, out, field);
  LeaveScreen(g, out);
  Key(out, 27);
  Key(out, 'G');
  RunAndStop(g, out);
}

// Graphs from the main menu, or Go from the animation menu.
void GoPhrase(Generator& g, Events& out) {
  Key(out, 'G');
  RunAndStop(g, out);
}

void StepPhrase(Generator& g, Events& out) {
  for (int n = 1 + g.Below(8); n > 0; n--) Key(out, 'S');
}

// Values: clicks on the cartoon and the graphs, then a click outside or Escape.
void ValuesPhrase(Generator& g, Events& out) {
  Key(out, 'V');
  for (int n = 1 + g.Below(4); n > 0; n--) out.push_back({EventKind::Click, g.Below(640), 30 + g.Below(320)});
  if (g.Chance(50)) {
    Key(out, 27);
  } else {
    out.push_back({EventKind::Click, 639, 349});
  }
}

void HelpPhrase(Generator& g, Events& out) {
  Key(out, g.Chance(50) ? 'H' : 'h');
  Key(out, g.Chance(50) ? ' ' : '\r');
}

// Keys and clicks with no plan, as a user who presses what is at hand.
void NoisePhrase(Generator& g, Events& out) {
  for (int n = 1 + g.Below(12); n > 0; n--) out.push_back(g.Chance(65) ? RandomKey(g) : RandomMouse(g));
}

void AppendPhrase(Generator& g, Events& out) {
  const int roll = g.Below(1000);
  if (roll < 2) {
    Key(out, g.Chance(50) ? 'Q' : 'q');  // now and then a run ends early
  } else if (roll < 170) {
    DataPhrase(g, out);
  } else if (roll < 340) {
    OptionsPhrase(g, out);
  } else if (roll < 520) {
    GoPhrase(g, out);
  } else if (roll < 600) {
    StepPhrase(g, out);
  } else if (roll < 680) {
    ValuesPhrase(g, out);
  } else if (roll < 710) {
    HelpPhrase(g, out);
  } else {
    NoisePhrase(g, out);
  }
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
    case EventKind::PageButton: ScriptPageButton(static_cast<PageRequest>(e.a)); break;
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
    case EventKind::PageButton: return "page-button";
  }
  return "?";
}

}  // namespace

std::vector<InputEvent> RandomEvents(uint32_t seed, int count) {
  Generator g{seed * 2654435761u + 0x9E3779B9u};
  if (g.state == 0) g.state = 1;
  goSaves.state = (seed ^ 0x5BD1E995u) | 1u;
  std::vector<InputEvent> events;
  events.reserve(static_cast<size_t>(count) + 40);
  while (static_cast<int>(events.size()) < count) AppendPhrase(g, events);
  events.resize(static_cast<size_t>(count));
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
    for (int k = 0; k <= static_cast<int>(EventKind::PageButton); k++) {
      if (name == KindName(static_cast<EventKind>(k))) events.push_back({static_cast<EventKind>(k), a, b});
    }
  }
  return events;
}

// Go's pictures each make the steps to the next sample, so that a seed's run
// reaches what it reached before whatever the clock.
void ResetWholeProgram() {
  ResetEveryLayer();
  goPace.picturePerSample = true;
}

bool SeedHasMouse(uint32_t seed) { return seed % 5 != 0; }

namespace {

// --- What a run reached -------------------------------------------------------
// The headless backend's table with its two polls wrapped: each counts the
// script poll it made and looks at the model.

PlatformBackend watchedBackend;
void (*headlessPollKeys)(bool) = nullptr;
void (*headlessPollMouse)() = nullptr;

struct RunWatch {
  long scriptPolls = 0;
  uint32_t reached = 0;
  Real lastSimTime = 0;
  int advancingPolls = 0;  // polls in a row at which the model time moved on
};
RunWatch watch;

// Settings and the test that the model runs with each.
struct SettingTest {
  const char* name;
  bool (*holds)();
};

Real LighterHalf() { return std::min(leftMass, rightMass); }
Real HeavierHalf() { return std::max(leftMass, rightMass); }
bool Traces(int16_t curve) { return plotType == 2 && (curveType1 == curve || curveType2 == curve); }

const SettingTest settingTests[runSettingCount] = {
    {"Euler", [] { return solutionMethod != 2; }},
    {"Verlet", [] { return solutionMethod == 2; }},
    {"absorbing end", [] { return farEnd != fixedEnd && farEnd != freeEnd; }},
    {"fixed end", [] { return farEnd == fixedEnd; }},
    {"free end", [] { return farEnd == freeEnd; }},
    {"50 masses", [] { return massCount == maxMasses; }},
    {"1 mass", [] { return massCount == 1; }},
    {"dt below 0.002 s", [] { return std::fabs(dt) < 0.002; }},
    {"dt 0.3 to 1 s", [] { return std::fabs(dt) >= 0.3 && std::fabs(dt) < 1; }},
    {"dt 1 s or more", [] { return std::fabs(dt) >= 1; }},
    {"a mass of 1e-3 kg or less", [] { return LighterHalf() <= 1e-3; }},
    {"a mass of 1e3 kg or more", [] { return HeavierHalf() >= 1e3; }},
    {"amplitude below 1e-3 mm", [] { return pulseAmplitude > 0 && pulseAmplitude < 1e-6; }},
    {"amplitude 1e4 mm or more", [] { return pulseAmplitude >= 10; }},
    {"pulse of 0.1 s or less", [] { return pulseDuration <= 0.1; }},
    {"pulse of 100 s or more", [] { return pulseDuration >= 100; }},
    {"energy graph", [] { return plotType == 1; }},
    {"time graphs", [] { return plotType == 2; }},
    {"ay graph", [] { return Traces(3); }},
    {"display every 100 or more", [] { return displayEvery >= 100; }},
    {"Go of 300 frames or more", [] { return watch.advancingPolls >= 300; }},
    {"model time past 1000 s", [] { return simTime > 1000; }},
};

// A poll at which the model time has moved on since the last one: the model was
// stepped with the settings in force now. Go looks at the keyboard once a
// frame, so polls in a row that find the time moved on are Go's frames.
void LookAtTheModel() {
  if (!(simTime > watch.lastSimTime)) {
    watch.advancingPolls = 0;
    watch.lastSimTime = simTime;
    return;
  }
  watch.lastSimTime = simTime;
  watch.advancingPolls++;
  for (int s = 0; s < runSettingCount; s++) {
    if (settingTests[s].holds()) watch.reached |= 1u << s;
  }
}

void WatchedPollKeys(bool waiting) {
  headlessPollKeys(waiting);
  watch.scriptPolls++;
  LookAtTheModel();
}

void WatchedPollMouse() {
  headlessPollMouse();
  watch.scriptPolls++;
  LookAtTheModel();
}

// Puts the wrapped table in place of the headless backend's own.
void WatchTheRun() {
  watchedBackend = Backend();
  headlessPollKeys = watchedBackend.pollKeys;
  headlessPollMouse = watchedBackend.pollMouse;
  watchedBackend.pollKeys = WatchedPollKeys;
  watchedBackend.pollMouse = WatchedPollMouse;
  SelectBackend(watchedBackend);
  watch = RunWatch{};
}

// The script polls an event takes: one, a click four events of the backend and
// three polls at rest, an idle event its count.
long PollsOf(const InputEvent& e) {
  if (e.kind == EventKind::Click) return 6;
  if (e.kind == EventKind::Idle) return e.a > 0 ? e.a : 0;
  return 1;
}

}  // namespace

const char* RunSettingName(int setting) {
  return setting >= 0 && setting < runSettingCount ? settingTests[setting].name : "?";
}

int EventsRead(const std::vector<InputEvent>& events, long scriptPolls) {
  long polls = 0;
  int read = 0;
  for (const InputEvent& e : events) {
    if (polls >= scriptPolls) break;
    polls += PollsOf(e);
    read++;
  }
  return read;
}

RunOutcome RunProgramOn(const std::vector<InputEvent>& events, bool mousePresent) {
  ResetWholeProgram();
  WatchTheRun();
  SetHeadlessMousePresent(mousePresent);
  for (const InputEvent& e : events) Script(e);
  int code = RunHeadless(MainProgram);
  RunOutcome outcome{RunVerdict::Quit, 0, "", watch.scriptPolls, watch.reached};
  if (code == -1) {
    outcome.verdict = RunVerdict::ScriptRanOut;
    outcome.exitCode = code;
    outcome.detail = "the script ran out before the program ended";
  } else if (code != 0 || mainMenu.selected != 5) {
    outcome.verdict = RunVerdict::OtherEnd;
    outcome.exitCode = code;
    outcome.detail = "ended with code " + std::to_string(code) + " in main state " + std::to_string(mainMenu.selected);
    for (const std::string& line : ConsoleLines()) outcome.detail += "; console: " + line;
  }
  return outcome;
}
