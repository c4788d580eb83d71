// A menu bar of boxed captions in the top strip, worked with keys or the mouse.
#include "toolkit/Menus.h"

#include <algorithm>

#include "platform/Announce.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Numeric.h"
#include "toolkit/Mouse.h"
#include "toolkit/Screen.h"

namespace {

constexpr int maxItems = 10;
constexpr unsigned char enterKey = 13;
constexpr unsigned char keyListKey = '?';
constexpr unsigned char scanUp = 72;
constexpr unsigned char scanLeft = 75;
constexpr unsigned char scanF1 = 59;

// What one polling pass of the wait found.
struct MenuEvent {
  bool release = false;  // else a key waits
  int32_t mx = 0, my = 0;
};

// Per call of RunMenu: the first characters of the captions (0 for an empty
// caption, which nothing matches) and whether a button went down.
struct MenuWork {
  unsigned char first[maxItems + 1] = {};
  bool hasFirst[maxItems + 1] = {};
  bool pressed = false;
  bool done = false;
};

int ItemCount(const MenuRecord& menu) { return std::clamp<int>(menu.count, 0, maxItems); }

// Centre of item i of the bar: 90 pixels apart, the first at x = 40.
int ItemCentre(int i) { return 90 * i - 50; }

// Six items fit left of the date box; a seventh takes the date box's place.
constexpr int itemsBesideDate = 6;

void WrapSelection(MenuRecord& menu) {
  if (menu.selected > menu.count) menu.selected = 1;
  if (menu.selected < 1) menu.selected = menu.count;
}

void TakeFirstCharacters(const MenuRecord& menu, MenuWork& work) {
  for (int i = 1; i <= ItemCount(menu); ++i) {
    work.hasFirst[i] = !menu.captions[i].empty();
    if (work.hasFirst[i]) work.first[i] = static_cast<unsigned char>(menu.captions[i][0]);
  }
}

// Polls keyboard and mouse with no delay until a key waits or a button is let go.
// A release seen in the same pass as a key wins; the key stays queued.
MenuEvent WaitMenuEvent(MenuWork& work) {
  for (;;) {
    MenuEvent event;
    bool key = KeyPressed();
    if (mousePresent) {
      int16_t x = 0, y = 0, buttons = 0;
      ReadMouse(x, y, buttons);
      if (buttons != 0) work.pressed = true;
      if (work.pressed && buttons == 0) {
        work.pressed = false;
        event.release = true;
        // The driver's coordinates are unsigned 16-bit.
        event.mx = static_cast<uint16_t>(x);
        event.my = static_cast<uint16_t>(y);
        return event;
      }
    }
    if (key) return event;
  }
}

// An extended key: every one moves to the next item, except Left and Up (the
// previous item) and F1 (the banner, and the highlight stays).
void HandleExtendedKey(MenuRecord& menu) {
  unsigned char scan = ReadKey();
  menu.selected += 1;
  if (scan == scanLeft || scan == scanUp) menu.selected -= 2;
  if (scan == scanF1) {
    ShowBanner();
    menu.selected -= 1;
  }
}

void HandleCharacter(MenuRecord& menu, MenuWork& work, unsigned char c) {
  if (c >= 128) return;  // nothing the PC keyboard types as a plain character
  if (c == keyListKey) {
    menu.keysAsked = true;
    work.done = true;
    return;
  }
  if (c == ' ') c = 0;
  c = static_cast<unsigned char>(UpCase(static_cast<char>(c)));
  for (int i = 1; i <= ItemCount(menu); ++i) {
    if (work.hasFirst[i] && work.first[i] == c) {
      menu.selected = static_cast<int16_t>(i);
      c = enterKey;
      DrawMenuBar(menu);
    }
  }
  // Space and the control characters below Enter move to the next item.
  if (c < enterKey) menu.selected += 1;
  if (c == enterKey) work.done = true;
}

void HandleKey(MenuRecord& menu, MenuWork& work) {
  unsigned char c = ReadKey();
  if (c == 0) {
    HandleExtendedKey(menu);
  } else {
    HandleCharacter(menu, work, c);
  }
}

// Only a release in the top strip counts, strictly inside an item's front face.
void HandleRelease(MenuRecord& menu, MenuWork& work, const MenuEvent& event) {
  if (event.my >= lineHeight / 2 + 12) return;
  int32_t half = 5 * charWidth;
  for (int i = 1; i <= ItemCount(menu); ++i) {
    int32_t centre = ItemCentre(i);
    if (centre - half < event.mx && event.mx < centre + half) {
      work.done = true;
      menu.selected = static_cast<int16_t>(i);
      DrawMenuBar(menu);
    }
  }
}

void BlankTopStrip() {
  SetFillStyle(SolidFill, backgroundColor);
  SetColor(backgroundColor);
  Bar3D(0, 0, GetMaxX(), lineHeight / 2 + 10, 3, true);
  SetColor(foregroundColor);
}

}  // namespace

void DrawMenuBar(const MenuRecord& menu) {
  FullScreenViewport();
  if (mousePresent) HideMouse();
  if (ItemCount(menu) <= itemsBesideDate) DrawDateBox();
  int16_t y = static_cast<int16_t>(lineHeight / 2 + 2);
  for (int i = 1; i <= ItemCount(menu); ++i) {
    DrawCaptionBox(static_cast<int16_t>(ItemCentre(i)), y, i == menu.selected ? 1 : 0, menu.captions[i]);
  }
  if (mousePresent) ShowMouse();
}

void RunMenu(MenuRecord& menu) {
  MenuWork work;
  menu.keysAsked = false;
  if (mousePresent) ShowMouse();
  SetTextStyle(menuFont, HorizDir, menuCharSize);
  TakeFirstCharacters(menu, work);
  while (!work.done) {
    WrapSelection(menu);
    DrawMenuBar(menu);
    if (menu.selected >= 1 && menu.selected <= ItemCount(menu)) {
      Announce(AnnounceKind::MenuItem, menu.captions[menu.selected]);
    }
    MenuEvent event = WaitMenuEvent(work);
    if (event.release) {
      HandleRelease(menu, work, event);
    } else {
      HandleKey(menu, work);
    }
  }
  if (mousePresent) HideMouse();
  BlankTopStrip();
  Announce(AnnounceKind::MenuItem, {});
}
