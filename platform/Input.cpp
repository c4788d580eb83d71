// The key queue of PC keyboard codes and the mouse driver's record. Backends
// feed both (InputFeed.h); the program reads them through KeyPressed, ReadKey
// and the mouse interrupt.
#include "platform/Input.h"

#include <array>

#include "platform/BackendCalls.h"
#include "platform/Graphics.h"
#include "platform/InputFeed.h"
#include "platform/PageRequests.h"

int idleYieldMicros = 1000;

namespace {

struct KeyQueue {
  std::array<unsigned char, keyQueueSize> codes{};
  int head = 0;
  int count = 0;
};

struct MouseTransition {
  uint16_t buttons = 0;
  int x = 0;
  int y = 0;
};

struct MouseRecord {
  bool present = false;  // answered the last reset
  int counter = -1;      // the driver's show counter; the cursor shows at 0
  int x = 0;
  int y = 0;
  uint16_t buttons = 0;  // as last delivered by function 3
  std::array<MouseTransition, mouseQueueSize> pending{};
  int head = 0;
  int count = 0;
};

KeyQueue keys;
MouseRecord mouse;
uint32_t pollCount = 0;

unsigned char PopKey() {
  unsigned char c = keys.codes[static_cast<size_t>(keys.head)];
  keys.head = (keys.head + 1) % keyQueueSize;
  --keys.count;
  return c;
}

int ClampToRange(int v, int low, int high) { return v < low ? low : (v > high ? high : v); }

void MouseReset(Registers& regs) {
  mouse.present = Backend().mouseAvailable();
  mouse.head = 0;
  mouse.count = 0;
  mouse.buttons = 0;
  if (mouse.counter == 0) Backend().setCursorVisible(false);
  mouse.counter = -1;
  regs.ax = mouse.present ? 0xFFFF : 0;
  regs.bx = mouse.present ? 2 : 0;  // number of buttons
}

void MouseShow() {
  if (mouse.counter >= 0) return;  // the counter never rises above 0
  if (++mouse.counter == 0) Backend().setCursorVisible(true);
}

void MouseHide() {
  if (mouse.counter-- == 0) Backend().setCursorVisible(false);
}

void MouseRead(Registers& regs) {
  ++pollCount;
  if (mouse.count == 0) BackendPollMouse();
  int x = mouse.x;
  int y = mouse.y;
  if (mouse.count > 0) {
    const MouseTransition& t = mouse.pending[static_cast<size_t>(mouse.head)];
    mouse.buttons = t.buttons;
    x = t.x;
    y = t.y;
    mouse.head = (mouse.head + 1) % mouseQueueSize;
    --mouse.count;
  }
  regs.bx = mouse.buttons;
  regs.cx = static_cast<uint16_t>(x);
  regs.dx = static_cast<uint16_t>(y);
}

// Function 6, button release information: takes every transition the driver
// holds, so none of them reaches a later read, and counts the releases of the
// button named in BX (0 left, 1 right) among them; BX the count, CX and DX where
// the last of those releases happened, AX the buttons now down. The backend is not
// polled: it reports what the driver has been told of by the polls so far.
void MouseReleaseInformation(Registers& regs) {
  const uint16_t mask = static_cast<uint16_t>(1u << (regs.bx & 1));
  uint16_t releases = 0;
  while (mouse.count > 0) {
    const MouseTransition& t = mouse.pending[static_cast<size_t>(mouse.head)];
    if ((mouse.buttons & mask) != 0 && (t.buttons & mask) == 0) {
      ++releases;
      regs.cx = static_cast<uint16_t>(t.x);
      regs.dx = static_cast<uint16_t>(t.y);
    }
    mouse.buttons = t.buttons;
    mouse.head = (mouse.head + 1) % mouseQueueSize;
    --mouse.count;
  }
  regs.ax = mouse.buttons;
  regs.bx = releases;
}

}  // namespace

bool QueueKey(unsigned char c) {
  if (keys.count == keyQueueSize) return false;
  keys.codes[static_cast<size_t>((keys.head + keys.count) % keyQueueSize)] = c;
  ++keys.count;
  return true;
}

bool QueueExtendedKey(unsigned char scan) {
  if (keys.count > keyQueueSize - 2) return false;
  QueueKey(0);
  QueueKey(scan);
  return true;
}

bool KeyQueueEmpty() { return keys.count == 0; }

void PointerPlace(int& x, int& y) {
  x = mouse.x;
  y = mouse.y;
}

void SetMousePosition(int x, int y) {
  mouse.x = ClampToRange(x, 0, screenWidth - 1);
  mouse.y = ClampToRange(y, 0, screenHeight - 1);
}

// Transitions are queued only while the cursor is shown, that is while the
// program waits for the mouse, so that a quick click between two reads is never
// lost. With the cursor hidden (an animation runs, a help screen waits for a
// key) nobody waits for a click: it is not kept for a screen that comes later,
// where it would choose something the user never pointed at; only the state of
// the buttons follows.
void QueueMouseButtons(uint16_t buttons, int x, int y) {
  if (mouse.counter < 0) {
    mouse.count = 0;
    mouse.buttons = buttons;
    return;
  }
  if (mouse.count == mouseQueueSize) return;
  MouseTransition& t = mouse.pending[static_cast<size_t>((mouse.head + mouse.count) % mouseQueueSize)];
  t.buttons = buttons;
  t.x = ClampToRange(x, 0, screenWidth - 1);
  t.y = ClampToRange(y, 0, screenHeight - 1);
  ++mouse.count;
}

bool MouseTransitionPending() { return mouse.count > 0; }
int MouseCursorCounter() { return mouse.counter; }
uint32_t InputPollCount() { return pollCount; }

void ResetKeyboardMouseState() {
  keys = KeyQueue{};
  mouse = MouseRecord{};
  pollCount = 0;
  idleYieldMicros = 1000;
}

bool KeyPressed() {
  ++pollCount;
  if (keys.count == 0) BackendPollKeys(false);
  ServePageRequests();
  return keys.count > 0;
}

unsigned char ReadKey() {
  while (keys.count == 0) {
    ++pollCount;
    BackendPollKeys(true);
    ServePageRequests();
  }
  return PopKey();
}

void Intr(uint8_t intNo, Registers& regs) {
  if (intNo != 0x33) return;
  // Without a driver only the reset answers (with AX = 0).
  if (regs.ax != 0 && !mouse.present) return;
  switch (regs.ax) {
    case 0: MouseReset(regs); break;
    case 1: MouseShow(); break;
    case 2: MouseHide(); break;
    case 3: MouseRead(regs); break;
    case 6: MouseReleaseInformation(regs); break;
    default: break;
  }
}
