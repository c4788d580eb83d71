// The coordinate read-out: each click inside the cartoon or a graph writes the
// world coordinates of the clicked point, with the names and units of its axes,
// into the message line; the first click anywhere else, or Escape, ends it.
//
//   plot type  viewports tested (in order)  scale
//   any        5 cartoon                    5
//   1          6 energy bars                6
//   3          3 mode bars, 4 frequencies   8, 9 (x the mode number)
//   other      1, then 2 time graphs        their scales (x in seconds)
#include "display/Readout.h"

#include <string>

#include "display/GraphScreen.h"
#include "display/ProgramString.h"
#include "model/ModelState.h"
#include "platform/Input.h"
#include "toolkit/Mouse.h"
#include "toolkit/Screen.h"
#include "toolkit/Words.h"

namespace {

constexpr unsigned char escapeKey = 27;

// Reads one whole key; true for Escape. An extended key (0 and its scan code)
// is never Escape.
bool EscapeRead() {
  const unsigned char c = ReadKey();
  if (c == 0) {
    ReadKey();
    return false;
  }
  return c == escapeKey;
}

// Waits, like WaitMouseClick, until a button has been pressed and let go, and
// looks at the keyboard as well: Escape gives up the wait (true); other keys are
// read and do nothing. Without a mouse it returns at once, as WaitMouseClick does.
bool WaitClickOrEscape() {
  if (!mousePresent) return false;
  ShowMouse();
  bool pressed = false;
  bool escape = false;
  for (;;) {
    if (KeyPressed() && EscapeRead()) {
      escape = true;
      break;
    }
    int16_t x = 0, y = 0, buttons = 0;
    ReadMouse(x, y, buttons);
    if (buttons != 0) pressed = true;
    if (pressed && buttons == 0) break;
  }
  HideMouse();
  return escape;
}

void TakeAxisTexts(int16_t scale, std::string& xName, std::string& yName, std::string& xUnit,
                   std::string& yUnit) {
  xName = Tr(scaleNames[scale].xName.c_str());
  yName = Tr(scaleNames[scale].yName.c_str());
  xUnit = scaleUnits[scale].xName;
  yUnit = scaleUnits[scale].yName;
}

}  // namespace

void MeasureCoordinates() {
  if (!mousePresent) {  // without a driver there is no position to read
    ShowMessage(Tr("A mouse is needed to measure coordinates. Press any key."));
    WaitKey();
    ShowMessage("");
    return;
  }
  ShowMessage(Tr("Click inside one of the graphs to measure coordinates, outside to EXIT"));
  Real x = 0, y = 0;
  std::string xName, yName, xUnit, yUnit;
  bool outside = true;
  do {
    PickGraphPoint(x, y, xName, yName, xUnit, yUnit, outside);
    if (!outside) ShowCoordinates(x, y, xName, yName, xUnit, yUnit);
  } while (!outside);
  ShowMessage("");
}

void PickGraphPoint(Real& x, Real& y, std::string& xName, std::string& yName, std::string& xUnit,
                    std::string& yUnit, bool& outside) {
  outside = true;
  if (WaitClickOrEscape()) return;  // Escape ends the read-out as a click outside does
  bool inside = false;
  MouseToWorld(x, y, cartoonViewport, cartoonScale, inside);
  if (inside) {
    outside = false;
    TakeAxisTexts(cartoonScale, xName, yName, xUnit, yUnit);
    return;
  }
  if (plotType == resonancePlot) {
    MouseToWorld(x, y, energyViewport, resonanceScale, inside);
    if (inside) {
      outside = false;
      TakeAxisTexts(resonanceScale, xName, yName, xUnit, yUnit);
    }
    return;
  }
  if (plotType == energyPlot || plotType == modesPlot) {
    const int16_t graphViewports[2] = {plotType == energyPlot ? energyViewport : modeBarsViewport, dispersionViewport};
    const int16_t graphScales[2] = {plotType == energyPlot ? energyScale : modeBarsScale, dispersionScale};
    for (int g = 0; g < (plotType == energyPlot ? 1 : 2) && outside; ++g) {
      MouseToWorld(x, y, graphViewports[g], graphScales[g], inside);
      if (!inside) continue;
      outside = false;
      TakeAxisTexts(graphScales[g], xName, yName, xUnit, yUnit);
    }
    return;
  }
  const int16_t graphViewports[2] = {timeGraph1Viewport, timeGraph2Viewport};
  const int16_t graphScales[2] = {TimeGraphScale(1), TimeGraphScale(2)};
  const int16_t followed[2] = {atomIndex1, atomIndex2};
  for (int g = 0; g < 2 && outside; ++g) {
    MouseToWorld(x, y, graphViewports[g], graphScales[g], inside);
    TakeAxisTexts(graphScales[g], xName, yName, xUnit, yUnit);
    x = SweepStart() + x * displayEvery * dt;  // a sample place every displayEvery steps of dt
    if (inside) outside = false;
    // A time graph follows a mass, named by the number its caption shows.
    if (inside && plotType != balancePlot) yName += " of mass " + std::to_string(followed[g] - 1);
  }
}

void ShowCoordinates(Real x, Real y, const std::string& xName, const std::string& yName,
                     const std::string& xUnit, const std::string& yUnit) {
  ShowMessage("      " + xName + " = " + NumToStr(x, 4, 2) + " " + xUnit + "  :   " + yName + " = " +
              NumToStr(y, 4, 2) + " " + yUnit);
}
