// The window backend: opening the SDL window, presenting the visual page
// stretched to 4:3, pacing flips to 60 Hz, and the sleeps and clock of the
// polling pace that keeps an idle program from burning a core.
#include "platform/sdl/Window.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/Backend.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/InputFeed.h"
#include "platform/PollPace.h"
#include "platform/sdl/WindowState.h"

WindowState windowState;

namespace {

constexpr int preferredWidth = 1280;
constexpr int smallestWidth = 320;
constexpr int titleBarAllowance = 48;  // room left for the window's decorations

// 1280 x 960, or the largest 4:3 size that fits the usable display.
void ChooseWindowSize(int& w, int& h) {
  w = preferredWidth;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > titleBarAllowance) {
    w = std::min({w, usable.w, (usable.h - titleBarAllowance) * 4 / 3});
  }
  w = std::max(w, smallestWidth);
  h = w * 3 / 4;
}

bool Fail(std::string& reason, const char* what) {
  reason = std::string(what) + ": " + SDL_GetError();
  if (windowState.window != nullptr) SDL_DestroyWindow(windowState.window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  windowState = WindowState{};
  return false;
}

bool OpenWindow(std::string& reason) {
  // Without an explicit choice only real displays count, so that a missing
  // display is an error instead of an invisible off-screen window.
  if (std::getenv("SDL_VIDEODRIVER") == nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
  // A plain software framebuffer: the page is scaled by PresentVisualPage.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail(reason, "Cannot open the display");
  int w = 0, h = 0;
  ChooseWindowSize(w, h);
  WindowState& s = windowState;
  s.window = SDL_CreateWindow("VENTARIS", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
  if (s.window == nullptr) return Fail(reason, "Cannot open a window");
  if (SDL_GetWindowSurface(s.window) == nullptr) return Fail(reason, "Cannot draw in the window");
  s.open = true;
  SDL_ShowCursor(SDL_DISABLE);  // the mouse driver's cursor starts hidden
  SDL_StartTextInput();
  PresentVisualPage();
  return true;
}

// The window goes at once; SDL's video stays up until the process ends. A wait
// for events that an event ends has SDL send a wake-up to the window over a
// second X connection, which the server may still hold when the window goes;
// closing SDL's video would read that request's late error and end the
// process with status 1. Unread, it goes away with the process.
void CloseWindow() {
  if (!windowState.open) return;
  SDL_StopTextInput();
  SDL_DestroyWindow(windowState.window);
  windowState = WindowState{};
}

// A page flip waits for the next 1/60 s slot, so that an animation runs at
// the display's rate; a late flip starts a new slot.
void ShowPagedVisualPage() {
  if (!windowState.open) return;
  PumpWindowEvents();
  WindowClock::time_point slot = windowState.lastFlip + framePeriod;
  WindowClock::time_point now = WindowClock::now();
  if (now < slot) std::this_thread::sleep_until(slot);
  windowState.lastFlip = now < slot ? slot : now;
  PresentVisualPage();
}

// A poll that finds nothing yields as the polling pace (platform/PollPace.h)
// says. The owed time is slept in a wait that an event ends at once, so that a
// key is answered without delay.
int64_t WindowMicros() {
  return std::chrono::duration_cast<std::chrono::microseconds>(WindowClock::now().time_since_epoch()).count();
}

void Yield() {
  WindowState& s = windowState;
  int64_t sleep = PaceIdlePoll(s.pace, WindowMicros(), idleYieldMicros);
  if (sleep == 0) return;
  int64_t start = WindowMicros();
  bool input = WaitWindowEvents(static_cast<int>((sleep + 999) / 1000));
  int64_t end = WindowMicros();
  PaceSlept(s.pace, start, end);
  s.lastPump = WindowClock::now();
  if (input) PaceInput(s.pace, end);
  PresentIfChanged();
}

// Events are taken at most every pumpInterval while polling: a poll of the
// X connection costs more than the rest of a polling pass, and a few
// milliseconds of input latency go unnoticed.
constexpr auto pumpInterval = std::chrono::milliseconds(5);

void PumpWhenDue() {
  WindowClock::time_point now = WindowClock::now();
  if (now - windowState.lastPump < pumpInterval) return;
  windowState.lastPump = now;
  if (PumpWindowEvents()) PaceInput(windowState.pace, WindowMicros());
  PresentIfChanged();
}

// A key poll is only asked for when the key queue is empty: it yields, then
// takes the events. The mouse read that follows it in the same polling pass
// does not yield again; a mouse read on its own does.
void PollKeys(bool waiting) {
  if (!windowState.open) {
    PollStdinKeys(waiting);
    return;
  }
  Yield();
  windowState.keyPollYielded = true;
  PumpWhenDue();
}

void PollMouse() {
  if (!windowState.open) return;
  if (!windowState.keyPollYielded) Yield();
  windowState.keyPollYielded = false;
  PumpWhenDue();
}

bool MouseAvailable() { return windowState.open; }

void SetCursorVisible(bool visible) {
  if (windowState.open) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

// Sleeps in short steps, taking events (a close still ends the program) and
// showing what was drawn meanwhile.
void DelayWindow(int ms) {
  WindowClock::time_point end = WindowClock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    if (windowState.open) {
      PumpWindowEvents();
      PresentIfChanged();
    }
    WindowClock::time_point now = WindowClock::now();
    if (now >= end) return;
    std::this_thread::sleep_for(std::min<WindowClock::duration>(end - now, std::chrono::milliseconds(2)));
  }
}

// A screen reader reads the window's title only; the words are for the browser.
void IgnoreWords(AnnounceKind, std::string_view, std::string_view) {}

// The window has no page around it, hence no page buttons.
void IgnorePageOffer(PageRequest, bool) {}
void IgnorePageAnswer(PageRequest, std::string_view) {}

const PlatformBackend windowBackend = {
    OpenWindow,      CloseWindow,    ShowPagedVisualPage, PollKeys,  PollMouse,
    MouseAvailable,  SetCursorVisible, StartWindowTone,   StopWindowTone, DelayWindow,
    LocalDate,       StdoutConsoleWrite, StdoutConsoleControl, IgnoreWords,
    IgnorePageOffer, IgnorePageAnswer, WindowMicros,
};

}  // namespace

void UseWindowBackend() {
  SelectBackend(windowBackend);
  ResetPlatformState();
}
