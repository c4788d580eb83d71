// Editing an input screen in place. Editing is overtyping: a field never changes
// its width, a blinking cell shows the cursor, typing past a field's end moves to
// the next field, and any printable key toggles an option button. The key that
// leaves the screen is stored by name in the header; the values are read back as
// numbers afterwards.
#include "toolkit/InputEditing.h"

#include <algorithm>

#include "platform/Announce.h"
#include "platform/Input.h"
#include "platform/Numeric.h"
#include "platform/System.h"
#include "toolkit/InputDrawing.h"
#include "toolkit/Mouse.h"
#include "toolkit/Screen.h"
#include "toolkit/Words.h"

namespace {

constexpr unsigned char keyBackspace = 8, keyTab = 9, keyEnter = 13, keyEscape = 27;
constexpr unsigned char scanF1 = 59, scanF10 = 68, scanHome = 71, scanUp = 72, scanPgUp = 73,
                        scanLeft = 75, scanRight = 77, scanEnd = 79, scanDown = 80, scanPgDn = 81,
                        scanIns = 82, scanDel = 83;

// Where the mouse button was last released, as WaitBlinking saw it. The click is
// placed there rather than by a fresh read of the driver, which could swallow the
// press of a quick second click.
int16_t releaseX = 0, releaseY = 0;

int16_t ElementCount(const InputScreen& screen) {
  return std::clamp<int16_t>(screen.element[0].line, 0, maxElements);
}

bool IsField(const InputScreen& screen, int16_t i) {
  return i >= 1 && i <= ElementCount(screen) && screen.element[i].kind != Label;
}

bool HasField(const InputScreen& screen) {
  for (int16_t i = 1; i <= ElementCount(screen); ++i)
    if (IsField(screen, i)) return true;
  return false;
}

// A field with at least one cell: one the cursor can rest on.
bool HasEditableCell(const InputScreen& screen) {
  for (int16_t i = 1; i <= ElementCount(screen); ++i)
    if (IsField(screen, i) && !screen.element[i].text.empty()) return true;
  return false;
}

// Sets the window's idle yield for the lifetime of a wait and restores it after,
// also when the wait is left by the end of the program.
struct IdleYieldScope {
  int saved = idleYieldMicros;
  explicit IdleYieldScope(int micros) { idleYieldMicros = micros; }
  ~IdleYieldScope() { idleYieldMicros = saved; }
  IdleYieldScope(const IdleYieldScope&) = delete;
  IdleYieldScope& operator=(const IdleYieldScope&) = delete;
};

// The field under the cursor for a screen reader: the label that says
// something nearest before it (to its left, else the last of the rows above;
// labels are kept in template order), and what the field holds.
void AnnounceField(const InputScreen& screen, int16_t current) {
  const ScreenElement& field = screen.element[current];
  std::string_view label;
  for (int16_t i = 1; i <= ElementCount(screen); ++i) {
    const ScreenElement& e = screen.element[i];
    bool before = e.line < field.line || (e.line == field.line && e.column < field.column);
    if (e.kind == Label && before && e.text.find_first_not_of(' ') != std::string::npos) label = e.text;
  }
  if (field.kind == OptionButton) {
    Announce(AnnounceKind::Field, label, field.text == "T" ? "on" : "off");
  } else {
    Announce(AnnounceKind::Field, label, field.text);
  }
}

void Leave(EditCode& code, std::string& leaveKey, std::string name) {
  code = EditCode::Leave;
  leaveKey = std::move(name);
}

// Redraws a whole field after a deletion or insertion shifted its text.
void RedrawField(const ScreenElement& e) { DrawElement(e.column, e.line, TextField, e.text); }

// A release over a field makes it current; over a button it also toggles it, and
// the cursor moves past the button's only cell so that the same button is entered
// again (code Stay).
void HandleRelease(InputScreen& screen, int16_t& current, int16_t& p, EditCode& code) {
  bool hit = false;
  FieldAtMouse(screen, current, p, hit);
  if (!hit) return;
  ScreenElement& e = screen.element[current];
  if (e.kind != OptionButton) return;
  e.text.assign(1, e.text == "T" ? 'F' : 'T');
  DrawElement(e.column, e.line, OptionButton, e.text);
  ++p;
  code = EditCode::Stay;
}

// A printable character overtypes the cell at the cursor; on a button any
// printable key toggles it.
void TypeCharacter(ScreenElement& e, int16_t& p, char c) {
  if (e.kind == OptionButton) c = e.text == "T" ? 'F' : 'T';
  DrawElement(static_cast<int16_t>(e.column + p - 1), e.line, e.kind, std::string_view(&c, 1));
  e.text[p - 1] = c;
  ++p;
}

// Backspace deletes the character before the cursor and closes the gap with a
// blank at the field's end. Returns true when the field is left.
bool Backspace(ScreenElement& e, int16_t& p, EditCode& code) {
  --p;
  if (p < 1) {
    code = EditCode::Back;
    return true;
  }
  e.text.erase(p - 1, 1);
  e.text.push_back(' ');
  RedrawField(e);
  code = EditCode::Next;
  return false;
}

// Called only with the scan codes of F1 to F10.
std::string FunctionKeyName(unsigned char scan) {
  static const char* const names[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10"};
  return names[scan - scanF1];
}

// The second code of an extended key. Returns true when the field is left.
bool ExtendedKey(ScreenElement& e, int16_t& p, EditCode& code, std::string& leaveKey) {
  const unsigned char scan = ReadKey();
  switch (scan) {
    case scanUp: code = EditCode::Up; return true;
    case scanDown: code = EditCode::Down; return true;
    case scanRight: ++p; return false;
    case scanLeft:
      --p;
      if (p >= 1) return false;
      code = EditCode::Back;
      return true;
    case scanIns:
      e.text.pop_back();
      e.text.insert(e.text.begin() + (p - 1), ' ');
      RedrawField(e);
      code = EditCode::Next;
      return false;
    case scanDel:
      e.text.erase(p - 1, 1);
      e.text.push_back(' ');
      RedrawField(e);
      code = EditCode::Next;
      return false;
    case scanPgUp: Leave(code, leaveKey, "PgUp"); return true;
    case scanPgDn: Leave(code, leaveKey, "PgDn"); return true;
    case scanHome: Leave(code, leaveKey, "Home"); return true;
    case scanEnd: Leave(code, leaveKey, "End"); return true;
    default:
      if (scan >= scanF1 && scan <= scanF10) {
        Leave(code, leaveKey, FunctionKeyName(scan));
      } else {
        code = EditCode::Back;  // Shift+Tab, F11, Alt and Ctrl combinations ...
      }
      return true;
  }
}

// One key at the cursor (p within the text). Returns true when the field is left.
bool HandleKey(ScreenElement& e, int16_t& p, EditCode& code, std::string& leaveKey) {
  const unsigned char c = ReadKey();
  if (c >= 32 && c <= 125) {
    TypeCharacter(e, p, static_cast<char>(c));
    return false;
  }
  switch (c) {
    case keyTab: return true;
    case keyEnter: Leave(code, leaveKey, "return"); return true;
    case keyEscape: Leave(code, leaveKey, "escape"); return true;
    case keyBackspace: return Backspace(e, p, code);
    case 0: return ExtendedKey(e, p, code, leaveKey);
    default: return false;  // other control characters and 126..255
  }
}

// Moves `current` with `step` until the field's line differs from where it
// started; when every field stands on that line the current field is kept.
void MoveToOtherLine(const InputScreen& screen, int16_t& current,
                     void (*step)(const InputScreen&, int16_t&)) {
  if (!IsField(screen, current)) return step(screen, current);
  const int16_t start = current;
  const int16_t line = screen.element[current].line;
  for (int16_t tries = 0; tries < ElementCount(screen); ++tries) {
    step(screen, current);
    if (screen.element[current].line != line) return;
  }
  current = start;
}

void React(const InputScreen& screen, int16_t& current, EditCode code) {
  switch (code) {
    case EditCode::Next:
    case EditCode::Leave: NextField(screen, current); break;
    case EditCode::Back: PrevField(screen, current); break;
    case EditCode::Up: PrevLineField(screen, current); break;
    case EditCode::Down: NextLineField(screen, current); break;
    case EditCode::Stay: break;
  }
}

}  // namespace

void RunInputScreen(InputScreen& screen) { RunInputScreenFrom(screen, 0); }

void RunInputScreenFrom(InputScreen& screen, int16_t startField) {
  SetTextAttributes();
  DrawInputScreen(screen);
  int16_t current = 0;
  if (IsField(screen, startField)) {
    current = startField;
  } else {
    NextField(screen, current);
  }
  std::string leaveKey = "return";
  // A screen without a cell to edit cannot take a key: it is left at once.
  if (HasEditableCell(screen)) {
    EditCode code = EditCode::Next;
    do {
      code = EditCode::Next;
      EditField(screen, current, code, leaveKey);
      if (screen.upDownLeave && (code == EditCode::Up || code == EditCode::Down)) {
        leaveKey = code == EditCode::Up ? "Up" : "Down";
        code = EditCode::Leave;
      }
      React(screen, current, code);
    } while (code != EditCode::Leave);
    PrevField(screen, current);  // undoes the move that followed the leaving key
  }
  screen.element[0].text = leaveKey;
  screen.element[0].kind = current;
  Announce(AnnounceKind::Field, {});
}

void EditField(InputScreen& screen, int16_t& current, EditCode& code, std::string& leaveKey) {
  if (!IsField(screen, current)) return;
  int16_t p = 1;
  for (;;) {
    ScreenElement& e = screen.element[current];
    if (p > static_cast<int16_t>(e.text.size())) return;
    AnnounceField(screen, current);
    const BlinkEvent event =
        WaitBlinking(static_cast<int16_t>(e.column + p - 1), e.line, e.kind, e.text[p - 1]);
    if (event == BlinkEvent::Release) {
      HandleRelease(screen, current, p, code);
    } else if (HandleKey(e, p, code, leaveKey)) {
      return;
    }
  }
}

BlinkEvent WaitBlinking(int16_t column, int16_t row, int16_t kind, char character) {
  const IdleYieldScope yield(blinkPassYieldMicros);
  const std::string_view cell(&character, 1);
  BlinkEvent event = BlinkEvent::None;
  bool shown = false, pressed = false;
  int32_t passes = 0;
  ShowMouse();
  do {
    ++passes;
    if (KeyPressed()) event = BlinkEvent::Key;
    if (mousePresent) {
      int16_t x = 0, y = 0, buttons = 0;
      ReadMouse(x, y, buttons);
      if (buttons != 0) pressed = true;
      if (pressed && buttons == 0) {
        event = BlinkEvent::Release;
        pressed = false;
        releaseX = x;
        releaseY = y;
      }
    } else {
      // Without a mouse a short counting loop stands in for the driver call.
      volatile int spin = 0;
      for (int i = 1; i <= 40; ++i) spin = i;
      static_cast<void>(spin);
    }
    if (event == BlinkEvent::None && passes > blinkRounds) {
      HideMouse();
      DrawElement(column, row, shown ? kind : static_cast<int16_t>(kind + 3), cell);
      shown = !shown;
      ShowMouse();
      passes = 0;
    }
  } while (event == BlinkEvent::None);
  HideMouse();
  DrawElement(column, row, kind, cell);
  return event;
}

// The clicked cell from the release position: columns count from the port's left
// edge, rows from two pixels below its top (the boxes reach two pixels above a row's
// nominal top).
void FieldAtMouse(const InputScreen& screen, int16_t& current, int16_t& position, bool& hit) {
  const int32_t column = (int32_t{releaseX} - inputPortLeft) / charWidth + 1;
  const int32_t row = (int32_t{releaseY} - inputPortTop - 2) / lineHeight + 1;
  hit = false;
  for (int16_t i = 1; i <= ElementCount(screen); ++i) {
    const ScreenElement& e = screen.element[i];
    if (e.kind == Label || e.line != row) continue;
    if (e.column <= column && column < e.column + static_cast<int32_t>(e.text.size())) {
      hit = true;
      current = i;
      position = static_cast<int16_t>(column - e.column + 1);
    }
  }
}

void NextField(const InputScreen& screen, int16_t& current) {
  if (!HasField(screen)) return;
  const int16_t count = ElementCount(screen);
  do {
    current = (current < 0 || current >= count) ? 1 : static_cast<int16_t>(current + 1);
  } while (screen.element[current].kind == Label);
}

void PrevField(const InputScreen& screen, int16_t& current) {
  if (!HasField(screen)) return;
  const int16_t count = ElementCount(screen);
  do {
    current = (current <= 1 || current > count) ? count : static_cast<int16_t>(current - 1);
  } while (screen.element[current].kind == Label);
}

void NextLineField(const InputScreen& screen, int16_t& current) { MoveToOtherLine(screen, current, NextField); }

void PrevLineField(const InputScreen& screen, int16_t& current) { MoveToOtherLine(screen, current, PrevField); }

// Text written through the character console takes the screen's colours inverted.
void SetTextAttributes() {
  TextColor(labelBackColor & 0xFF);
  TextBackground(textColor & 0xFF);
}

bool LeftWithEscape(const InputScreen& screen) { return screen.element[0].text == "escape"; }

Real ReadNumber(const InputScreen& screen, int16_t k) {
  bool ok = false;
  return ReadNumberChecked(screen, k, ok);
}

// Spaces are dropped before the conversion, so blanks left by the placeholders or
// typed between digits do not matter ("1 2" reads as 12).
Real ReadNumberChecked(const InputScreen& screen, int16_t k, bool& ok) {
  const bool inRange = k >= 1 && k <= ElementCount(screen);
  std::string digits;
  if (inRange)
    for (char c : screen.element[k].text)
      if (c != ' ') digits.push_back(c);
  Real value = 0;
  int16_t code = 0;
  Val(digits, value, code);
  if (code != 0) value = 0;
  ok = inRange && code == 0 && screen.element[k].kind == NumberField;
  if (!ok) {
    const bool outOfRange = inRange && screen.element[k].kind == NumberField && NumberOutOfRange(digits);
    ShowMessage(std::string(Tr(outOfRange ? " INPUT SCREEN ERROR: Number out of range in field "
                                          : " INPUT SCREEN ERROR: Letters in Numeric field ")) +
                NumToStr(k, 2, 0) + " ");
    Beep();
  }
  return value;
}
