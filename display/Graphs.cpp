// The moving part of the graphs above the cartoon, repainted in full each frame
// with the axis lines and tick marks inside them: plot type 1, the energy bars
// along the string; any other plot type, the two time graphs of the followed masses.
//
// The energy bars, left to right: KE of point 1, PE of spring 1, KE of point 2, ...,
// PE of spring N, KE of point N+1. A kinetic bar is centred on its point, a
// potential bar on the middle of its spring; each ends half a bar width right of
// its centre and starts one pixel right of the bar before, so the bars tile the
// axis without gaps. The ends' bars stay empty: the driven end and the far end
// are the string's boundary and hold none of its energy (Samples.h).
#include "display/Graphs.h"

#include "display/BalanceGraphs.h"
#include "display/GraphScreen.h"
#include "display/ResonanceGraph.h"
#include "display/ModeGraphs.h"
#include "display/ProgramString.h"
#include "model/ModelState.h"
#include "model/Samples.h"
#include "platform/Graphics.h"
#include "toolkit/Plotting.h"
#include "toolkit/Viewports.h"
#include "toolkit/Words.h"

namespace {

constexpr int16_t kineticColor = 14;
constexpr int16_t potentialColor = 9;
constexpr int16_t curveColor = 15;
constexpr Real microjoulesPerJoule = 1000 * 1000;

// Working state of one drawing of the energy bars, pixels relative to viewport 6.
struct EnergyBars {
  int16_t zeroRow = 0;    // the row of energy 0, the viewport's bottom edge
  int16_t lastRight = 0;  // right edge of the bar drawn last
  int16_t barLeft = 0;
  int16_t barTop = 0;
};
EnergyBars bars;

// lastRight moves on even when a bar has no height, so the next bar starts where
// it should.
void DrawEnergyBar(Real x, Real energy, int16_t color) {
  bars.barLeft = static_cast<int16_t>(bars.lastRight + 1);
  WorldToPixel(x + barWidth / 2, energy * microjoulesPerJoule, bars.lastRight, bars.barTop);
  if (bars.barTop != bars.zeroRow) {
    SetFillStyle(SolidFill, color);
    Bar(bars.barLeft, bars.zeroRow, bars.lastRight, bars.barTop);
  }
}

// The far end's bar runs to the right edge of the viewport.
void DrawFarEndBar(int16_t n) {
  bars.barLeft = static_cast<int16_t>(bars.lastRight + 1);
  int16_t right = 0;
  WorldToPixel(posX[n + 1] + barWidth / 2, KineticEnergy(n + 1) * microjoulesPerJoule, right, bars.barTop);
  if (bars.barTop != bars.zeroRow) {
    SetFillStyle(SolidFill, kineticColor);
    const ViewportRec& v = viewports[energyViewport];
    bars.lastRight = static_cast<int16_t>(v.right - v.left);
    Bar(bars.barLeft, bars.zeroRow, bars.lastRight, bars.barTop);
  }
}

// Two 36-character captions centred on the same point: "Potential energy" stands
// on the left half in the potential colour, "Kinetic energy" on the right half.
void DrawEnergyCaption() {
  SetColor(potentialColor);
  ViewportLabel(labelInside, Tr("Potential energy                    "));
  SetColor(kineticColor);
  ViewportLabel(labelInside, Tr("                      Kinetic energy"));
  SelectViewport(energyViewport);  // the captions leave it unclipped
}

void DrawEnergyGraph() {
  FillViewport(energyViewport);
  SelectScale(energyScale);
  DrawEnergyCaption();
  int16_t column = 0;
  WorldToPixel(0, 0, column, bars.zeroRow);
  bars.lastRight = 0;
  const int16_t n = ShownMassCount();
  for (int16_t i = 1; i <= n; ++i) {
    DrawEnergyBar(posX[i], KineticEnergy(i), kineticColor);
    DrawEnergyBar(posX[i] + spacing / 2, SpringEnergy(i), potentialColor);
  }
  if (n >= 1) DrawFarEndBar(n);
  SetColor(frameColor);
  DrawEnergyAxisLines();  // over the bars, whose zero row is the x axis
}

// One time graph: the caption names the mass number as entered (point index - 1),
// the curve runs through the samples of the current sweep. The caption comes
// last, on its own cleared box, so that a curve swinging up to it passes
// under it rather than through its letters.
void DrawTimeGraph(int16_t viewport, int16_t curveType, int16_t atomIndex, const RealArray& trace) {
  SetColor(frameColor);
  FillViewport(viewport);
  DrawTimeGraphAxisLines(curveType);  // leaves the quantity's scale current
  SetColor(curveColor);
  PlotCurve(sampleAxis, trace, sampleIndex);
  SetColor(frameColor);
  NumberCaption(Tr("Mass #"), atomIndex - 1, 1, 0);
}

}  // namespace

void DrawGraphs() {
  SetColor(frameColor);
  if (plotType == energyPlot) {
    DrawEnergyGraph();
    return;
  }
  if (plotType == modesPlot) {
    DrawModeGraphs();
    return;
  }
  if (plotType == balancePlot) {
    DrawBalanceGraphs();
    return;
  }
  if (plotType == resonancePlot) {
    DrawResonanceGraph();
    return;
  }
  RelabelTimeAxesOfNewSweep();
  DrawTimeGraph(timeGraph1Viewport, curveType1, atomIndex1, trace1);
  DrawTimeGraph(timeGraph2Viewport, curveType2, atomIndex2, trace2);
}
