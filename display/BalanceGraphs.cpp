// The energy balance (plot type 4) in the time graphs' viewports 1 and 2, on
// scales 10 and 11 (sample places 0..200 as the other time graphs, and
// microjoule). The traces are the model's (EnergyBalance.h), sampled with the
// time graphs' traces. A curve that outgrows its graph widens the range to the
// next 2, 5 or 10 times a power of ten, and each page draws that graph's frame
// again when it shows another range than the one in use.
#include "display/BalanceGraphs.h"

#include <cmath>

#include "display/GraphScreen.h"
#include "display/ProgramString.h"
#include "model/EnergyBalance.h"
#include "model/ModelState.h"
#include "platform/Graphics.h"
#include "toolkit/Plotting.h"
#include "toolkit/Screen.h"
#include "toolkit/Viewports.h"
#include "toolkit/Words.h"

namespace {

constexpr int16_t workColor = 15;
constexpr int16_t stringColor = 14;
constexpr int16_t dampedColor = 9;
constexpr int16_t absorbedColor = 10;
constexpr int16_t residualColor = 15;
constexpr int16_t curveColors[balanceTraceCount + 1] = {0, workColor, stringColor, dampedColor, absorbedColor,
                                                       residualColor};

Real labelledTop[2][2] = {{NAN, NAN}, {NAN, NAN}};  // [page][graph]
Real unusedTick = 0;

int16_t GraphViewport(int g) { return g == 0 ? timeGraph1Viewport : timeGraph2Viewport; }
int16_t GraphScale(int g) { return g == 0 ? balanceScale : residualScale; }

// The four names in their curves' colours, each in its quarter of the
// legend, above the graph where no curve reaches them.
void DrawBalanceCaption() {
  const char* const texts[4] = {"work                       ", "     string                ",
                                "            damped         ", "                   absorbed"};
  for (int t = 0; t < 4; ++t) {
    SetColor(curveColors[t + 1]);
    LegendAbove(timeGraph1Viewport, 0, Tr(texts[t]));
  }
}

// The frame of one graph drawn anew on the active page, with its labels.
void RedrawFrame(int g) {
  ClearGraphArea(GraphViewport(g), true);
  SetColor(frameColor);
  FillViewport(GraphViewport(g));
  DrawTimeScaleAxes(GraphScale(g));
  const int page = ActivePage();
  if (page == 0 || page == 1) labelledTop[page][g] = scales[GraphScale(g)].yMax;
}

// The newest sample of each curve must fit its graph: the ranges only grow,
// so the samples before it fit already.
void FitRanges() {
  Real largest = 0;
  for (int16_t t = 1; t <= 4; ++t) largest = std::fmax(largest, std::fabs(balanceTraces[t][sampleIndex]));
  GrowRange(balanceScale, largest, false, unusedTick);
  GrowRange(residualScale, balanceTraces[5][sampleIndex], true, unusedTick);
  const int page = ActivePage();
  if (page != 0 && page != 1) return;
  for (int g = 0; g < 2; ++g)
    if (labelledTop[page][g] != scales[GraphScale(g)].yMax) RedrawFrame(g);
}

void DrawGraph(int g) {
  SetColor(frameColor);
  FillViewport(GraphViewport(g));
  DrawTimeScaleAxisLines(GraphScale(g));  // leaves the graph's scale current
  if (g == 0) {
    DrawBalanceCaption();
  } else {
    SetColor(residualColor);
    LegendAbove(timeGraph2Viewport, 0, Tr("residual"));
  }
  SelectViewport(GraphViewport(g));
  SelectScale(GraphScale(g));
  const int16_t first = g == 0 ? 1 : 5, last = g == 0 ? 4 : 5;
  for (int16_t t = first; t <= last; ++t) {
    SetColor(curveColors[t]);
    PlotCurve(sampleAxis, balanceTraces[t], sampleIndex);
  }
}

}  // namespace

void SetUpBalanceGraphs(Real energyRange) {
  DefineScale(balanceScale, 0, sampleCount, 0, energyRange);
  const Real residualRange = energyRange / 1000;
  DefineScale(residualScale, 0, sampleCount, -residualRange, residualRange);
  labelledTop[0][0] = labelledTop[0][1] = labelledTop[1][0] = labelledTop[1][1] = NAN;
}

void NoteBalanceRanges() {
  for (int page = 0; page < 2; ++page)
    for (int g = 0; g < 2; ++g) labelledTop[page][g] = scales[GraphScale(g)].yMax;
}

void DrawBalanceGraphs() {
  FitRanges();
  RelabelTimeAxesOfNewSweep();
  DrawGraph(0);
  DrawGraph(1);
}
