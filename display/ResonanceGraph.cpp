// The resonance curve (plot type 5) in the energy graph's viewport on scale
// 12 (Hz, mm). The curve is worked out at set-up and again whenever the
// string, the damping or the amplitude changes under the live keys: a few
// hundred frequencies evenly from 0 to the highest the string carries and the
// own frequencies themselves, so that every peak is drawn to its top.
#include "display/ResonanceGraph.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "display/GraphRanges.h"
#include "display/GraphScreen.h"
#include "display/ProgramString.h"
#include "model/ResonanceCurve.h"
#include "platform/Graphics.h"
#include "platform/TextEncoding.h"
#include "toolkit/Plotting.h"
#include "toolkit/Screen.h"
#include "toolkit/Viewports.h"
#include "toolkit/Words.h"

namespace {

constexpr int16_t curveColors[2] = {14, 11};  // yellow, light cyan: the two followed masses
constexpr int16_t ownFrequencyColor = 8;
constexpr int16_t driveColor = 12;
constexpr int evenSamples = 400;
constexpr int sampleRoom = evenSamples + maxModes + 1;
constexpr Real millimetresPerMetre = 1000;

// The curve as last worked out, and what it was worked out for.
struct Curve {
  int count = 0;
  Real frequency[sampleRoom] = {};
  Real amplitude[2][sampleRoom] = {};  // mm
  Real springConstant = NAN, damping = NAN, amplitudeOfDrive = NAN, top = 0;
  int16_t points[2] = {0, 0};
  int16_t end = 0, masses = 0;
  Real tick = 1;
  bool hasModes = false;
};
Curve curve;

// The swing measured at the running drive: the largest |y| of each followed
// mass over one whole period of the drive, started again when the frequency
// changes.
struct DriveSwing {
  Real frequency = NAN;
  Real windowStart = 0;
  Real largest[2] = {0, 0};
  Real shown[2] = {NAN, NAN};  // m, the last whole period's
};
DriveSwing swing;

char massNames[2][16] = {"", ""};  // "mass 2", the followed masses by their numbers

bool CurveIsCurrent() {
  return curve.springConstant == springConstant && curve.damping == dampingRate &&
         curve.amplitudeOfDrive == pulseAmplitude && curve.end == farEnd && curve.masses == massCount &&
         curve.points[0] == atomIndex1 && curve.points[1] == atomIndex2;
}

void WorkOutCurve() {
  curve.springConstant = springConstant;
  curve.damping = dampingRate;
  curve.amplitudeOfDrive = pulseAmplitude;
  curve.end = farEnd;
  curve.masses = massCount;
  curve.points[0] = atomIndex1;
  curve.points[1] = atomIndex2;
  curve.hasModes = FarEndReflects();
  curve.count = 0;
  const Real highest = HighestCarriedFrequency(programString);
  UpdateOwnModes(springConstant, farEnd);
  for (int j = 0; j <= evenSamples && highest > 0; ++j) curve.frequency[curve.count++] = highest * j / evenSamples;
  for (int16_t k = 1; k <= ownModes.count && curve.hasModes; ++k)
    if (ownModes.frequency[k] < highest) curve.frequency[curve.count++] = ownModes.frequency[k];
  std::sort(curve.frequency, curve.frequency + curve.count);
  Real top = 0;
  for (int j = 0; j < curve.count && curve.hasModes; ++j) {
    for (int g = 0; g < 2; ++g) {
      const Real a = millimetresPerMetre * SteadyAmplitude(programString, curve.points[g], curve.frequency[j]);
      curve.amplitude[g][j] = a;
      if (std::isfinite(a)) top = std::max(top, a);
    }
  }
  // Without damping (or with very little) the peaks have no top: the range
  // stops at 50 times the drive's amplitude and they run off it.
  const Real cap = 50 * millimetresPerMetre * std::fabs(pulseAmplitude);
  if (cap > 0) top = std::min(top, cap);
  top = top > 0 ? 1.1 * top : 1;
  curve.tick = RoundRangeUp(top);
  curve.top = top;
  DefineScale(resonanceScale, 0, highest > 0 ? highest : 1, 0, top);
  for (int g = 0; g < 2; ++g) std::snprintf(massNames[g], sizeof massNames[g], "%s%d", Tr("mass "), curve.points[g] - 1);
}

Real FrequencyTick() {
  Real top = scales[resonanceScale].xMax;
  return RoundRangeUp(top);
}

void DrawFrame() {
  SetColor(frameColor);
  FillViewport(energyViewport);
  SelectScale(resonanceScale);
  DrawAxes(0, 0, FrequencyTick(), curve.tick);
  ViewportLabel(labelBelow, Tr("drive frequency (Hz)"));
  ViewportLabel(labelLeft, Tr("amplitude (mm)"));
}

void DrawLegend() {
  const ViewportRec& v = viewports[energyViewport];
  FullScreenViewport();
  SetTextJustify(LeftText, TopText);
  SetColor(curveColors[0]);
  OutTextXY(v.left + 4, LegendRowTop(0), massNames[0]);
  SetColor(curveColors[1]);
  OutTextXY(v.left + 4 + 8 * 9, LegendRowTop(0), massNames[1]);
  SetColor(ownFrequencyColor);
  OutTextXY(v.left + 4 + 8 * 18, LegendRowTop(0), Tr("own frequencies"));
  if (driveKind == oscillatorDrive) {
    SetColor(driveColor);
    OutTextXY(v.left + 4 + 8 * 35, LegendRowTop(0), Tr("drive and its swing"));
  }
}

void DrawOwnFrequencies() {
  SetColor(ownFrequencyColor);
  for (int16_t k = 1; k <= ownModes.count; ++k) WorldLine(ownModes.frequency[k], 0, ownModes.frequency[k], curve.top);
}

void DrawCurves() {
  for (int g = 0; g < 2; ++g) {
    SetColor(curveColors[g]);
    for (int j = 1; j < curve.count; ++j) {
      const Real a0 = std::min(curve.amplitude[g][j - 1], curve.top);
      const Real a1 = std::min(curve.amplitude[g][j], curve.top);
      WorldLine(curve.frequency[j - 1], a0, curve.frequency[j], a1);
    }
  }
}

void FollowTheDrive() {
  const Real f = driveFrequency;
  if (f != swing.frequency || simTime < swing.windowStart) {
    swing = DriveSwing{};
    swing.frequency = f;
    swing.windowStart = simTime;
  }
  const int16_t points[2] = {atomIndex1, atomIndex2};
  for (int g = 0; g < 2; ++g)
    if (points[g] >= 1 && points[g] <= ActiveMassCount() + 1)
      swing.largest[g] = std::max(swing.largest[g], std::fabs(posY[points[g]]));
  if (f > 0 && simTime - swing.windowStart >= 1 / f) {
    for (int g = 0; g < 2; ++g) swing.shown[g] = swing.largest[g];
    swing.largest[0] = swing.largest[1] = 0;
    swing.windowStart = simTime;
  }
}

void DrawDrivePoint() {
  SetColor(driveColor);
  const Real f = driveFrequency;
  WorldLine(f, 0, f, curve.top);
  for (int g = 0; g < 2; ++g) {
    if (!std::isfinite(swing.shown[g])) continue;
    int16_t x = 0, y = 0;
    WorldToPixel(f, std::min(swing.shown[g] * millimetresPerMetre, curve.top), x, y);
    SetFillStyle(SolidFill, curveColors[g]);
    Bar(x - 2, y - 2, x + 2, y + 2);
  }
}

// The note's top row lies below the ticks that hang from the frame's top edge
// (2 % of the graph's height), which are drawn after it; the curves and the
// own frequencies under the note are cleared, so that its letters read.
constexpr int noteTop = 6;
constexpr int noteLeft = 4;

void DrawNote(const char* text) {
  SetFillStyle(SolidFill, backgroundColor);
  const int width = 8 * static_cast<int>(GlyphCount(text));
  Bar(noteLeft - 1, noteTop - 1, noteLeft + width, noteTop + 8);
  SetColor(frameColor);
  SetTextJustify(LeftText, TopText);
  OutTextXY(noteLeft, noteTop, text);
}

}  // namespace

void SetUpResonanceGraph() {
  WorkOutCurve();
  ResetResonanceGraph();
}

void ResetResonanceGraph() { swing = DriveSwing{}; }

void DrawResonanceFrame() {
  if (!CurveIsCurrent()) WorkOutCurve();
  DrawFrame();
}

void DrawResonanceGraph() {
  if (!CurveIsCurrent()) {
    WorkOutCurve();
    DrawFrame();
  }
  SetColor(frameColor);
  FillViewport(energyViewport);
  SelectScale(resonanceScale);
  DrawLegend();
  SelectViewport(energyViewport);
  SelectScale(resonanceScale);
  if (!curve.hasModes) {
    DrawNote(Tr("absorbing end: no own modes, no resonance curve"));
    return;
  }
  DrawOwnFrequencies();
  DrawCurves();
  if (driveKind == oscillatorDrive) {
    FollowTheDrive();
    DrawDrivePoint();
  } else {
    DrawNote(Tr("the sine drive (drive 2) shows its swing on the curve"));
  }
  SetColor(frameColor);
  SelectViewport(energyViewport);
  SelectScale(resonanceScale);
  DrawAxisLines(0, 0, FrequencyTick(), curve.tick);
}
