// The mode energies (plot type 3). The bars stand in viewport 3 on scale 8
// (mode number 0..N, microjoule); beneath them viewport 4 on scale 9 shows
// each mode's frequency (Hz) against its number. The modes are those of
// ownModes (UpdateModeBasis: a fixed end's, a free end's, or for an absorbing
// end the fixed end's as a basis), worked out when the graph screen is set up;
// each frame projects the string on them (about 50 x 50 products at N = 50).
#include "display/ModeGraphs.h"

#include <algorithm>
#include <cmath>

#include "display/GraphRanges.h"
#include "display/GraphScreen.h"
#include "display/ProgramString.h"
#include "model/ModeEnergies.h"
#include "model/ModelState.h"
#include "platform/Graphics.h"
#include "toolkit/Plotting.h"
#include "toolkit/Screen.h"
#include "toolkit/Viewports.h"
#include "toolkit/Words.h"

namespace {

constexpr int16_t kineticColor = 14;
constexpr int16_t potentialColor = 9;
constexpr int16_t modeColor = 15;
constexpr int16_t continuousColor = 8;
constexpr int16_t driveColor = 12;
constexpr Real microjoulesPerJoule = 1e6;
constexpr Real barHalfWidth = 0.35;  // of a mode's unit width

Real frequencyTick = 0;
Real barsTick = 0;
Real labelledTop[2] = {NAN, NAN};  // the bars' range each page's labels show

// Mode numbers every 1, 2, 5 or 10 so that at most 10 ticks stand.
Real ModeTick() {
  const int16_t count = ownModes.count;
  if (count <= 10) return 1;
  if (count <= 20) return 2;
  return count <= 50 ? 5 : 10;
}

Real ModeAxisEnd() { return ownModes.count + 1.0; }

void NoteLabelledTop() {
  const int page = ActivePage();
  if (page == 0 || page == 1) labelledTop[page] = scales[modeBarsScale].yMax;
}

void DrawBarsFrame() {
  SetColor(frameColor);
  FillViewport(modeBarsViewport);
  SelectScale(modeBarsScale);
  DrawAxes(0, 0, ModeTick(), barsTick);
  ViewportLabel(labelLeft, EnergyCaption(yLabelFormat.power));
  NoteLabelledTop();
}

// The lowest modes of a continuous string lie on a straight line through 0
// at the fixed end's n, at the free end's n - 1/2; through the first mode
// here, it shows how the discrete string's frequencies bend below it.
Real ContinuousFrequency(Real mode) {
  const Real offset = ownModes.end == freeEnd ? 0.5 : 0.0;
  return ownModes.frequency[1] * (mode - offset) / (1 - offset);
}

void DrawFrequencyKey() {
  SelectViewport(dispersionViewport);
  SetTextJustify(LeftText, TopText);
  SetColor(modeColor);
  OutTextXY(4, 3, Tr("own frequencies"));
  SetColor(continuousColor);
  OutTextXY(4 + 8 * 17, 3, Tr("continuous string"));
  if (driveKind == oscillatorDrive) {
    SetColor(driveColor);
    OutTextXY(4 + 8 * 36, 3, Tr("drive"));
  }
}

void DrawDispersion() {
  SetColor(frameColor);
  FillViewport(dispersionViewport);
  SelectScale(dispersionScale);
  DrawAxes(0, 0, ModeTick(), frequencyTick);
  ViewportLabel(labelBelow, Tr("mode number"));
  ViewportLabel(labelLeft, "Hz");
  SelectViewport(dispersionViewport);
  SelectScale(dispersionScale);
  const int16_t count = ownModes.count;
  if (count >= 1) {
    SetColor(continuousColor);
    WorldLine(0, ContinuousFrequency(0), ModeAxisEnd(), ContinuousFrequency(ModeAxisEnd()));
  }
  if (driveKind == oscillatorDrive) {
    SetColor(driveColor);
    WorldLine(0, driveFrequency, ModeAxisEnd(), driveFrequency);
  }
  SetFillStyle(SolidFill, modeColor);
  for (int16_t k = 1; k <= count; ++k) {
    int16_t x = 0, y = 0;
    WorldToPixel(k, ownModes.frequency[k], x, y);
    Bar(x - 1, y - 1, x + 1, y + 1);
  }
  DrawFrequencyKey();
}

// Potential energy below in light blue, kinetic on top in yellow, each mode's
// bar centred on its number.
void DrawModeBar(int16_t k, int16_t zeroRow) {
  const Real omega = ownModes.omega[k];
  const Real q = modeEnergies.coordinate[k];
  const Real potential = 0.5 * omega * omega * q * q * microjoulesPerJoule;
  const Real total = modeEnergies.energy[k] * microjoulesPerJoule;
  int16_t left = 0, right = 0, middle = 0, top = 0;
  WorldToPixel(k - barHalfWidth, potential, left, middle);
  WorldToPixel(k + barHalfWidth, total, right, top);
  if (middle != zeroRow) {
    SetFillStyle(SolidFill, potentialColor);
    Bar(left, zeroRow, right, middle);
  }
  if (top != middle) {
    SetFillStyle(SolidFill, kineticColor);
    Bar(left, middle, right, top);
  }
}

// Two notes on the rows under the legend, above the bars: an absorbing end
// has no modes of its own, and a driven end away from rest is not the node the
// modes have there. The rows are cleared first, as a note comes and goes.
void DrawBarNotes() {
  const ViewportRec& v = viewports[modeBarsViewport];
  FullScreenViewport();
  SetFillStyle(SolidFill, backgroundColor);
  Bar(v.left, LegendRowTop(1) - 1, v.right, v.top - 2);
  SetTextJustify(LeftText, TopText);
  SetColor(frameColor);
  int16_t row = 1;
  if (!FarEndReflects()) OutTextXY(v.left + 4, LegendRowTop(row++), Tr("absorbing end: the fixed end's modes as the basis"));
  if (DriveMoving()) OutTextXY(v.left + 4, LegendRowTop(row), Tr("drive moving: the string as if held at the driven end"));
}

void DrawBarsCaption() {
  SetColor(potentialColor);
  LegendAbove(modeBarsViewport, 0, Tr("Potential energy                                "));
  SetColor(frameColor);
  LegendAbove(modeBarsViewport, 0, Tr("                 in each own mode               "));
  SetColor(kineticColor);
  LegendAbove(modeBarsViewport, 0, Tr("                                  Kinetic energy"));
}

// The bars' range grows to hold the largest mode; each page draws its frame
// again when the range it shows is not the range in use.
void FitBarsRange() {
  Real largest = 0;
  for (int16_t k = 1; k <= modeEnergies.count; ++k) largest = std::max(largest, modeEnergies.energy[k]);
  GrowRange(modeBarsScale, largest * microjoulesPerJoule, false, barsTick);
  const int page = ActivePage();
  if ((page == 0 || page == 1) && labelledTop[page] != scales[modeBarsScale].yMax) {
    ClearGraphArea(modeBarsViewport, false);
    DrawBarsFrame();
  }
}

}  // namespace

// A pulse's tail never quite reaches 0 until long after it has passed: below
// a millionth of its amplitude the end counts as at rest.
bool DriveMoving() {
  const Real rest = 1e-6 * std::fabs(pulseAmplitude);
  return std::fabs(posY[1]) > rest || std::fabs(velY[1]) * dt > rest;
}

void SetUpModeGraphs(Real energyRange) {
  UpdateModeBasis();
  const int16_t count = ownModes.count;
  const Real axisEnd = count + 1.0;
  DefineScale(modeBarsScale, 0, axisEnd, 0, energyRange);
  barsTick = energyTick;
  Real top = count >= 1 ? ownModes.frequency[count] : 0;
  if (driveKind == oscillatorDrive) top = std::max(top, driveFrequency);
  top = top > 0 ? 1.1 * top : 1;
  frequencyTick = RoundRangeUp(top) * 2;  // a tick every half of the range: the graph is low
  DefineScale(dispersionScale, 0, axisEnd, 0, top);
  labelledTop[0] = labelledTop[1] = NAN;
}

void FollowNewOwnFrequencies() {
  const Real barsTop = scales[modeBarsScale].yMax;
  const Real tick = barsTick;
  SetUpModeGraphs(barsTop);
  barsTick = tick;
}

void DrawModeGraphFrames() {
  DrawBarsFrame();
  DrawDispersion();
  labelledTop[0] = labelledTop[1] = scales[modeBarsScale].yMax;
}

void DrawModeGraphs() {
  ProjectStringOnModes();
  FitBarsRange();
  SetColor(frameColor);
  FillViewport(modeBarsViewport);
  SelectScale(modeBarsScale);
  DrawBarsCaption();
  DrawBarNotes();
  SelectViewport(modeBarsViewport);
  SelectScale(modeBarsScale);
  int16_t column = 0, zeroRow = 0;
  WorldToPixel(0, 0, column, zeroRow);
  for (int16_t k = 1; k <= modeEnergies.count; ++k) DrawModeBar(k, zeroRow);
  SetColor(frameColor);
  SelectViewport(modeBarsViewport);
  SelectScale(modeBarsScale);
  DrawAxisLines(0, 0, ModeTick(), barsTick);
}
