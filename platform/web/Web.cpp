// The browser backend: the table of procedures, the pacing of page flips at
// 60 Hz, and the sleeps and clock of the polling pace (platform/PollPace.h).
// The program polls in loops as it does in the window; the owed yields are
// slept through emscripten_sleep, a browser timer, which also gives the browser
// its turn, so that the canvas is painted and events come in while the page's
// thread stays mostly idle.
#include "platform/web/Web.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Backend.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/InputFeed.h"
#include "platform/PageRequests.h"
#include "platform/PollPace.h"
#include "platform/web/WebBridge.h"
#include "platform/web/WebState.h"

WebState webState;

namespace {

int64_t PageMicros() { return static_cast<int64_t>(PageMillis() * 1000); }

// Hands the thread to the browser for about ms milliseconds (at least one turn
// of its event loop, so that the canvas is painted and events come in). The
// page's listeners run only then, so only then can new events wait. Returns
// the clock on waking, in ms, which the next poll takes as its own time.
double Sleep(double ms) {
  emscripten_sleep(static_cast<unsigned>(std::max(0.0, std::floor(ms))));
  webState.eventsMayWait = true;
  webState.pollClock = PageMicros();
  webState.pollsSinceClock = 1;
  return static_cast<double>(webState.pollClock) / 1000;
}

void TakeEvent(int kind, int a, int b) {
  switch (kind) {
    case webKey: QueueKey(static_cast<unsigned char>(a)); break;
    case webExtendedKey: QueueExtendedKey(static_cast<unsigned char>(a)); break;
    case webMove:
      webState.mouseX = a;
      webState.mouseY = b;
      SetMousePosition(a, b);
      break;
    case webButtons: QueueMouseButtons(static_cast<uint16_t>(a), webState.mouseX, webState.mouseY); break;
    case webRequest: PostPageRequest(a); break;
    default: break;
  }
}

// Takes every event the page queued. A key or a button counts as input (for
// the idle rule); any event counts as activity (for the tests' settling). The
// polls between two sleeps find the queue as the first of them left it: they
// ask the page nothing, since each call into the page costs the browser more
// than the rest of a polling pass.
void TakeEvents() {
  if (!webState.eventsMayWait) {
    ++webState.quietPolls;
    return;
  }
  webState.eventsMayWait = false;
  int a = 0, b = 0;
  bool any = false, input = false;
  for (int kind = NextPageEvent(a, b); kind != webNoEvent; kind = NextPageEvent(a, b)) {
    TakeEvent(kind, a, b);
    any = true;
    input = input || kind != webMove;
  }
  if (input) PaceInput(webState.pace, PageMicros());
  if (any) {
    webState.lastActivity = PageMillis();
    webState.quietPolls = 0;
  } else {
    ++webState.quietPolls;
  }
}

// The time of a poll for the polling pace. Reading the clock is a call into
// the page, which costs more than the rest of a waiting loop's pass: between
// two sleeps a poll reads it only every pollsPerClockRead-th time, the first
// one after a sleep taking the time of waking. A poll that does not read it
// counts as coming right after the one before, so the rule can only find more
// owed for it, and sleep sooner, never later.
constexpr uint32_t pollsPerClockRead = 8;

int64_t PollClock() {
  if (webState.pollsSinceClock++ % pollsPerClockRead == 0) webState.pollClock = PageMicros();
  return webState.pollClock;
}

// One poll's yield: the page is shown as it is before the thread sleeps.
void Yield() {
  int64_t sleep = PaceIdlePoll(webState.pace, PollClock(), idleYieldMicros);
  if (sleep == 0) return;
  PresentWebPageIfChanged();
  int64_t start = PageMicros();
  Sleep(static_cast<double>(sleep) / 1000);
  PaceSlept(webState.pace, start, webState.pollClock);
}

bool OpenDisplay(std::string&) {
  webState = WebState{};
  PresentWebPage();
  return true;
}

void CloseDisplay() { PresentWebPage(); }

// A flip waits for the next 1/60 s slot; a late flip starts a new slot. It
// always gives the browser a turn, or a long animation would never be painted.
void ShowPagedVisualPage() {
  TakeEvents();
  double slot = webState.lastFlip + webFramePeriodMs;
  double now = PageMillis();
  double woke = Sleep(slot - now);
  webState.lastFlip = now < slot ? slot : now;
  if (woke - webState.lastFlip > webFramePeriodMs) webState.lastFlip = woke;
  webState.lastActivity = woke;
  webState.quietPolls = 0;
  PresentWebPage();
}

// A key poll yields, then takes the events; the mouse read that follows it in
// the same polling pass does not yield again, a mouse read on its own does.
// What was drawn meanwhile is shown when the thread next sleeps (Yield), as
// the browser paints only then.
void PollKeys(bool) {
  Yield();
  webState.keyPollYielded = true;
  TakeEvents();
}

void PollMouse() {
  if (!webState.keyPollYielded) Yield();
  webState.keyPollYielded = false;
  TakeEvents();
}

bool MouseAvailable() { return true; }
void SetCursorVisible(bool visible) { PageSetCursor(visible); }

// Sleeps in slices, taking events and showing what was drawn meanwhile.
void DelayWeb(int ms) {
  double end = PageMillis() + ms;
  for (;;) {
    TakeEvents();
    PresentWebPageIfChanged();
    double left = end - PageMillis();
    if (left <= 0) return;
    Sleep(std::max(std::min(left, 50.0), 1.0));
  }
}

void IgnoreControl(std::string_view) {}

const PlatformBackend webBackend = {
    OpenDisplay,    CloseDisplay,     ShowPagedVisualPage, PollKeys,      PollMouse,
    MouseAvailable, SetCursorVisible, PageStartTone,       PageStopTone,  DelayWeb,
    PageDate,       PageWrite,        IgnoreControl,       PageAnnounce,  PageOfferRequest,
    PageAnswerRequest, PageMicros,
};

}  // namespace

void UseWebBackend() {
  SelectBackend(webBackend);
  ResetPlatformState();
  webState = WebState{};
}

void ShowWebEndScreen() {
  PageStopTone();
  PageEnd();
}

// For the browser tests: whether the program has taken all input and has only
// polled since, for at least ms milliseconds, with the visual page shown as it is.
extern "C" EMSCRIPTEN_KEEPALIVE int ventarisSettled(double ms) {
  int page = VisualPage();
  bool shown = page == webState.presentedPage && PageVersion(page) == webState.presentedVersion;
  return !PageEventsPending() && KeyQueueEmpty() && !MouseTransitionPending() && shown &&
                 webState.quietPolls >= 10 && PageMillis() - webState.lastActivity >= ms
             ? 1
             : 0;
}

void WebPollKeys(bool waiting) { PollKeys(waiting); }
void WebPollMouse() { PollMouse(); }
void WebShowVisualPage() { ShowPagedVisualPage(); }
void WebDelay(int ms) { DelayWeb(ms); }
