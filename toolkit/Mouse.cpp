// The mouse driver, reached through interrupt 0x33; every routine but the reset
// does nothing when no driver answered.
#include "toolkit/Mouse.h"

#include "platform/Input.h"
#include "toolkit/Viewports.h"

// Polled access to the mouse through driver calls that pass everything in registers. This flag is
// the state they share: ResetMouse sets it from the driver's answer, and the other routines test
// it before calling, so the reset has to come first.
bool mousePresent = false;

namespace {

constexpr uint8_t mouseInterrupt = 0x33;

void CallDriver(Registers& regs) { Intr(mouseInterrupt, regs); }

void CallFunction(uint16_t function) {
  Registers regs;
  regs.ax = function;
  CallDriver(regs);
}

}  // namespace

bool ResetMouse() {
  Registers regs;
  regs.ax = 0;
  CallDriver(regs);
  mousePresent = regs.ax != 0;
  return mousePresent;
}

void ShowMouse() {
  if (mousePresent) CallFunction(1);
}

void HideMouse() {
  // The driver counts hides against shows, so calls need to stay paired.
  if (mousePresent) CallFunction(2);
}

void ReadMouse(int16_t& x, int16_t& y, int16_t& buttons) {
  // The arguments keep their old values here, so callers set them beforehand.
  if (!mousePresent) return;
  Registers regs;
  regs.ax = 3;
  CallDriver(regs);
  x = static_cast<int16_t>(regs.cx);
  y = static_cast<int16_t>(regs.dx);
  buttons = static_cast<int16_t>(regs.bx);
}

// Returns only after press and release, so the same click cannot reach the next screen; a button
// already held counts as the press.
void WaitMouseClick() {
  int16_t x = 0, y = 0, buttons = 0;
  if (mousePresent) {
    ShowMouse();
    while (buttons == 0) ReadMouse(x, y, buttons);
    while (buttons != 0) ReadMouse(x, y, buttons);
  }
  HideMouse();
}

int16_t LeftButtonReleases() {
  if (!mousePresent) return 0;
  Registers regs;
  regs.ax = 6;
  regs.bx = 0;  // the left button
  CallDriver(regs);
  return static_cast<int16_t>(regs.bx);
}

namespace {

// A pixel of the screen in the world of scale sNum over viewport vNum.
void PixelToWorld(int32_t mx, int32_t my, Real& x, Real& y, int16_t vNum, int16_t sNum, bool& inside) {
  const ViewportRec& v = viewports[vNum];
  const ScaleRec& s = scales[sNum];
  int32_t width = v.right - v.left;
  int32_t height = v.bottom - v.top;
  if (width == 0 || height == 0) return;
  // Screen y grows downward, world y upward.
  x = s.xMin + static_cast<Real>(mx - v.left) * ((s.xMax - s.xMin) / static_cast<Real>(width));
  y = s.yMax - static_cast<Real>(my - v.top) * ((s.yMax - s.yMin) / static_cast<Real>(height));
  inside = v.left <= mx && mx <= v.right && v.top <= my && my <= v.bottom;
}

}  // namespace

void MouseToWorld(Real& x, Real& y, int16_t vNum, int16_t sNum, bool& inside) {
  inside = false;
  x = 0;
  y = 0;
  if (vNum < 0 || vNum >= tableSize || sNum < 0 || sNum >= tableSize) return;
  x = scales[sNum].xMin;
  y = scales[sNum].yMin;
  int16_t rawX = 0, rawY = 0, buttons = 0;
  if (!mousePresent) return;
  ReadMouse(rawX, rawY, buttons);
  // The driver's coordinates are unsigned 16-bit; the edges are signed.
  PixelToWorld(static_cast<uint16_t>(rawX), static_cast<uint16_t>(rawY), x, y, vNum, sNum, inside);
}

void PointerToWorld(Real& x, Real& y, int16_t vNum, int16_t sNum, bool& inside) {
  inside = false;
  x = 0;
  y = 0;
  if (vNum < 0 || vNum >= tableSize || sNum < 0 || sNum >= tableSize || !mousePresent) return;
  int px = 0, py = 0;
  PointerPlace(px, py);
  PixelToWorld(px, py, x, y, vNum, sNum, inside);
}
