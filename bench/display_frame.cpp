// One displayed frame of Go in the headless backend at N = 50 for each plot type
// (energy bars, time graphs, mode energies, energy balance): displayEvery = 10
// integration steps, a trace sample, the cartoon, the graphs and the page flip;
// and, within it, what redrawing the axes costs.
#include <benchmark/benchmark.h>

#include "display/Animation.h"
#include "display/GraphScreen.h"
#include "display/ProgramString.h"
#include "model/Derivation.h"
#include "model/ModelState.h"
#include "model/Pulse.h"
#include "platform/Graphics.h"
#include "platform/headless/Headless.h"
#include "toolkit/InputDrawing.h"
#include "toolkit/Screen.h"
#include "tests/common/ResetLayers.h"
#include "toolkit/Viewports.h"

namespace {

// The program's start-up, then a string of 50 masses and the pages of a Go.
void PrepareGo(int16_t type) {
  ResetEveryLayer();
  graphDriver = VGA;
  graphMode = VGAMed;
  StartGraphics();
  viewportFillColor = 0;
  SetDefaults();
  FillSampleAxis();
  massCount = 50;
  leftMass = 0.2;
  rightMass = 0.2;
  pulseAmplitude = 0.0015;
  pulseDuration = 2;
  dt = 0.02;
  DeriveString();
  InitialState();
  SetUpGraphScreen();
  plotType = type;
  atomIndex1 = 3;
  atomIndex2 = 21;
  displayEvery = 10;
  DrawGraphScreen();
  SetColor(7);
  PrepareAnimationPages(cartoonViewport);
}

void DisplayedFrame(benchmark::State& state) {
  PrepareGo(static_cast<int16_t>(state.range(0)));
  for (auto _ : state) {
    AnimationFrame(true);
    benchmark::DoNotOptimize(simTime);
  }
  EndAnimationPages();
}

// The part of a frame that keeps the axes standing: the axis lines and tick marks
// drawn again into the cleared cartoon and graphs.
void AxisLinesOfAFrame(benchmark::State& state) {
  const int16_t type = static_cast<int16_t>(state.range(0));
  PrepareGo(type);
  for (auto _ : state) {
    SelectViewport(cartoonViewport);
    DrawCartoonAxisLines();
    if (type == 1) {
      SelectViewport(energyViewport);
      DrawEnergyAxisLines();
    } else {
      SelectViewport(timeGraph1Viewport);
      DrawTimeGraphAxisLines(curveType1);
      SelectViewport(timeGraph2Viewport);
      DrawTimeGraphAxisLines(curveType2);
    }
    benchmark::ClobberMemory();
  }
  EndAnimationPages();
}

}  // namespace

BENCHMARK(DisplayedFrame)->ArgName("plotType")->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(AxisLinesOfAFrame)->ArgName("plotType")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
