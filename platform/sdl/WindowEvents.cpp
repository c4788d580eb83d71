// Translation of SDL events into PC keyboard codes and mouse-driver input,
// one small handler per kind of event.
#include "platform/Graphics.h"
#include "platform/InputFeed.h"
#include "platform/System.h"
#include "platform/sdl/WindowState.h"

namespace {

// Keys that arrive as 0 followed by a scan code.
struct ExtendedKey {
  SDL_Keycode key;
  unsigned char scan;
};

constexpr ExtendedKey extendedKeys[] = {
    {SDLK_UP, 72},     {SDLK_DOWN, 80},     {SDLK_LEFT, 75},  {SDLK_RIGHT, 77},   {SDLK_HOME, 71},
    {SDLK_END, 79},    {SDLK_PAGEUP, 73},   {SDLK_PAGEDOWN, 81}, {SDLK_INSERT, 82}, {SDLK_DELETE, 83},
    {SDLK_F1, 59},     {SDLK_F2, 60},       {SDLK_F3, 61},    {SDLK_F4, 62},      {SDLK_F5, 63},
    {SDLK_F6, 64},     {SDLK_F7, 65},       {SDLK_F8, 66},    {SDLK_F9, 67},      {SDLK_F10, 68},
};

// The keypad's second meanings, used while Num Lock is off.
constexpr ExtendedKey keypadKeys[] = {
    {SDLK_KP_8, 72}, {SDLK_KP_2, 80}, {SDLK_KP_4, 75}, {SDLK_KP_6, 77}, {SDLK_KP_7, 71},
    {SDLK_KP_1, 79}, {SDLK_KP_9, 73}, {SDLK_KP_3, 81}, {SDLK_KP_0, 82}, {SDLK_KP_PERIOD, 83},
};

template <size_t n>
bool QueueFromTable(const ExtendedKey (&table)[n], SDL_Keycode key) {
  for (const ExtendedKey& k : table)
    if (k.key == key) return QueueExtendedKey(k.scan), true;
  return false;
}

// Alt+Enter: fullscreen on the display's own mode, or back to the window's
// size. The resize that follows presents the page anew in the new 4:3 area,
// and the mouse is mapped through that area.
void ToggleFullscreen() {
  bool full = (SDL_GetWindowFlags(windowState.window) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(windowState.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  windowState.mustPresent = true;
  windowState.mustClear = true;
}

// Keys whose code does not come from text input: control keys, Ctrl+letter,
// cursor and function keys. Printable characters come from SDL_TEXTINPUT.
// Alt+Enter belongs to the window: the program sees no key.
bool HandleKeyDown(const SDL_KeyboardEvent& e) {
  SDL_Keycode key = e.keysym.sym;
  uint16_t mod = e.keysym.mod;
  bool letter = key >= SDLK_a && key <= SDLK_z;
  bool alt = (mod & KMOD_ALT) != 0 && (mod & KMOD_MODE) == 0;
  if (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) {
    if (e.repeat == 0) ToggleFullscreen();
    return false;
  }
  if (alt && letter) {
    windowState.dropNextText = true;  // Alt+letter has no code here
    return false;
  }
  if ((mod & KMOD_CTRL) != 0 && letter) return QueueKey(static_cast<unsigned char>(key - SDLK_a + 1));
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return QueueKey(13);
    case SDLK_ESCAPE: return QueueKey(27);
    case SDLK_BACKSPACE: return QueueKey(8);
    case SDLK_TAB: return (mod & KMOD_SHIFT) != 0 ? QueueExtendedKey(15) : QueueKey(9);
    default: break;
  }
  if ((mod & KMOD_NUM) == 0 && QueueFromTable(keypadKeys, key)) return true;
  return QueueFromTable(extendedKeys, key);
}

// Printable ASCII only; bytes of multi-byte UTF-8 characters are ignored.
bool HandleText(const SDL_TextInputEvent& e) {
  if (windowState.dropNextText) {
    windowState.dropNextText = false;
    return false;
  }
  bool any = false;
  for (const char* p = e.text; *p != '\0'; ++p) {
    auto c = static_cast<unsigned char>(*p);
    if (c >= 32 && c < 127) any = QueueKey(c) || any;
  }
  return any;
}

// Mouse coordinates come in window pixels (also in the letterbox bars): mapped
// onto the page and clamped.
void MoveMouse(int windowX, int windowY) {
  WindowToPage(windowX, windowY, windowState.mouseX, windowState.mouseY);
  SetMousePosition(windowState.mouseX, windowState.mouseY);
}

uint16_t ButtonBit(uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 4;
    default: return 0;
  }
}

bool HandleButton(const SDL_MouseButtonEvent& e, bool down) {
  uint16_t bit = ButtonBit(e.button);
  if (bit == 0) return false;
  MoveMouse(e.x, e.y);
  windowState.buttons = down ? (windowState.buttons | bit) : (windowState.buttons & ~bit);
  QueueMouseButtons(windowState.buttons, windowState.mouseX, windowState.mouseY);
  return true;
}

void HandleWindowEvent(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE: Halt(0);
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
      windowState.mustPresent = true;
      windowState.mustClear = true;
      break;
    default: break;
  }
}

bool HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: Halt(0);
    case SDL_WINDOWEVENT: HandleWindowEvent(e.window); return false;
    case SDL_KEYDOWN: return HandleKeyDown(e.key);
    case SDL_TEXTINPUT: return HandleText(e.text);
    case SDL_MOUSEMOTION: MoveMouse(e.motion.x, e.motion.y); return false;
    case SDL_MOUSEBUTTONDOWN: return HandleButton(e.button, true);
    case SDL_MOUSEBUTTONUP: return HandleButton(e.button, false);
    default: return false;
  }
}

}  // namespace

bool PumpWindowEvents() {
  if (!windowState.open) return false;
  bool any = false;
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) any = HandleEvent(e) || any;
  return any;
}

bool WaitWindowEvents(int ms) {
  if (!windowState.open) return false;
  SDL_Event e;
  if (SDL_WaitEventTimeout(&e, ms) == 0) return false;
  bool any = HandleEvent(e);
  return PumpWindowEvents() || any;
}
