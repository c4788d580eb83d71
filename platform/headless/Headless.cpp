// The headless backend: input from a script, a virtual clock, recorded tones
// and console lines. Nothing is shown and nothing sleeps, so a scripted run
// of the whole program takes as long as its drawing.
#include "platform/headless/Headless.h"

#include <deque>

#include "platform/Backend.h"
#include "platform/InputFeed.h"
#include "platform/PageRequests.h"
#include "platform/System.h"

namespace {

enum class EventKind { Key, ExtendedKey, Move, Press, Release, Idle, KeyWithRelease, PageButton };

struct ScriptEvent {
  EventKind kind;
  int a = 0;  // character, scan code, x, idle polls left, or a page request
  int b = 0;  // y
};

struct HeadlessState {
  std::deque<ScriptEvent> script;
  bool mousePresent = true;
  bool displayAvailable = true;
  uint16_t year = 2026, month = 12, day = 22;
  int64_t micros = 0;
  int mouseX = 0, mouseY = 0;
  std::vector<ToneRecord> tones;
  bool toneOn = false;
  std::vector<std::string> lines;
  bool lineOpen = false;  // the last line was written without its end yet
  std::vector<Announcement> words;
  std::vector<PageAnswer> pageAnswers;
};

HeadlessState state;

void Apply(const ScriptEvent& e) {
  switch (e.kind) {
    case EventKind::Key: QueueKey(static_cast<unsigned char>(e.a)); break;
    case EventKind::ExtendedKey: QueueExtendedKey(static_cast<unsigned char>(e.a)); break;
    case EventKind::Move:
      state.mouseX = e.a;
      state.mouseY = e.b;
      SetMousePosition(e.a, e.b);
      break;
    case EventKind::Press: QueueMouseButtons(1, state.mouseX, state.mouseY); break;
    case EventKind::Release: QueueMouseButtons(0, state.mouseX, state.mouseY); break;
    case EventKind::KeyWithRelease:
      QueueKey(static_cast<unsigned char>(e.a));
      QueueMouseButtons(0, state.mouseX, state.mouseY);
      break;
    case EventKind::PageButton: PostPageRequest(e.a); break;
    case EventKind::Idle: break;
  }
}

// One poll that found nothing pending takes the next script event.
void FetchScriptEvent() {
  if (state.script.empty()) throw ScriptExhausted{};
  ScriptEvent& next = state.script.front();
  if (next.kind == EventKind::Idle) {
    if (--next.a <= 0) state.script.pop_front();
    return;
  }
  ScriptEvent e = next;
  state.script.pop_front();
  Apply(e);
}

bool OpenDisplay(std::string&) { return state.displayAvailable; }
void CloseDisplay() {}
// A shown page waits for the display's next refresh, as the window paces its
// flips at 60 a second: the virtual clock moves on by one refresh.
constexpr int64_t refreshMicros = 1'000'000 / 60;
void ShowVisualPage() { state.micros += refreshMicros; }
void PollKeys(bool) { FetchScriptEvent(); }
void PollMouse() { FetchScriptEvent(); }
bool MouseAvailable() { return state.mousePresent; }
void SetCursorVisible(bool) {}

void StopTone() {
  if (!state.toneOn) return;
  ToneRecord& t = state.tones.back();
  t.durationMs = VirtualMillis() - t.startMs;
  state.toneOn = false;
}

void StartTone(int hz) {
  StopTone();
  state.tones.push_back(ToneRecord{hz, VirtualMillis(), 0});
  state.toneOn = true;
}

void AdvanceClock(int ms) { state.micros += static_cast<int64_t>(ms) * 1000; }
int64_t VirtualMicros() { return state.micros; }

void FixedDate(uint16_t& year, uint16_t& month, uint16_t& day) {
  year = state.year;
  month = state.month;
  day = state.day;
}

void RecordConsole(std::string_view text, bool endLine) {
  if (state.lineOpen) {
    state.lines.back().append(text);
  } else {
    state.lines.emplace_back(text);
  }
  state.lineOpen = !endLine;
}

void IgnoreControl(std::string_view) {}

// Only a change is recorded: the same words again (a message shown every frame)
// say nothing new.
void RecordWords(AnnounceKind kind, std::string_view text, std::string_view value) {
  for (auto it = state.words.rbegin(); it != state.words.rend(); ++it) {
    if (it->kind != kind) continue;
    if (it->text == text && it->value == value) return;
    break;
  }
  state.words.push_back(Announcement{kind, std::string(text), std::string(value)});
}

// Whether a page request is offered is the platform's to tell (PageRequestOffered).
void IgnorePageOffer(PageRequest, bool) {}

void RecordPageAnswer(PageRequest request, std::string_view text) {
  state.pageAnswers.push_back(PageAnswer{request, std::string(text)});
}

const PlatformBackend headlessBackend = {
    OpenDisplay, CloseDisplay, ShowVisualPage, PollKeys,      PollMouse,     MouseAvailable, SetCursorVisible,
    StartTone,   StopTone,     AdvanceClock,   FixedDate,     RecordConsole, IgnoreControl,  RecordWords,
    IgnorePageOffer, RecordPageAnswer, VirtualMicros,
};

void Push(EventKind kind, int a = 0, int b = 0) { state.script.push_back(ScriptEvent{kind, a, b}); }

}  // namespace

void UseHeadlessBackend() {
  SelectBackend(headlessBackend);
  state = HeadlessState{};
  ResetPlatformState();
}

void ScriptKey(unsigned char c) { Push(EventKind::Key, c); }
void ScriptText(std::string_view text) {
  for (char c : text) ScriptKey(static_cast<unsigned char>(c));
}
void ScriptExtendedKey(unsigned char scan) { Push(EventKind::ExtendedKey, scan); }
void ScriptMouseMove(int x, int y) { Push(EventKind::Move, x, y); }
void ScriptMousePress() { Push(EventKind::Press); }
void ScriptMouseRelease() { Push(EventKind::Release); }
// The mouse rests where it was clicked for a few more polls: right after the
// release the program reads the position again (to hit a field, or up to three
// times to find the graph that holds a measured point), as a real mouse would
// still be there.
void ScriptClick(int x, int y) {
  ScriptMouseMove(x, y);
  ScriptMousePress();
  ScriptMouseRelease();
  ScriptIdle(3);
}
void ScriptIdle(int polls) {
  if (polls > 0) Push(EventKind::Idle, polls);
}
void ScriptKeyWithRelease(unsigned char c) { Push(EventKind::KeyWithRelease, c); }
void ScriptPageButton(PageRequest request) { Push(EventKind::PageButton, static_cast<int>(request)); }

int RunHeadless(void (*program)()) {
  try {
    program();
    return 0;
  } catch (const ProgramHalt& halt) {
    return halt.code;
  } catch (const ScriptExhausted&) {
    return -1;
  }
}

void SetHeadlessMousePresent(bool present) { state.mousePresent = present; }
void SetHeadlessDate(uint16_t year, uint16_t month, uint16_t day) {
  state.year = year;
  state.month = month;
  state.day = day;
}
void SetHeadlessDisplayAvailable(bool available) { state.displayAvailable = available; }

const std::vector<ToneRecord>& RecordedTones() { return state.tones; }
const std::vector<std::string>& ConsoleLines() { return state.lines; }
const std::vector<Announcement>& RecordedAnnouncements() { return state.words; }
const std::vector<PageAnswer>& RecordedPageAnswers() { return state.pageAnswers; }
uint32_t VirtualMillis() { return static_cast<uint32_t>(state.micros / 1000); }
uint32_t PollCount() { return InputPollCount(); }
int MouseShowCounter() { return MouseCursorCounter(); }
