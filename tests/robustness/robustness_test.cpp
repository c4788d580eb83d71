// Random keys and clicks, and hard but accepted data, through the whole program.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "display/ProgramString.h"
#include "model/ModelState.h"
#include "model/Validation.h"
#include "platform/Graphics.h"
#include "platform/Numeric.h"
#include "output/Png.h"
#include "platform/headless/Headless.h"
#include "shell/MainProgram.h"
#include "tests/robustness/Campaign.h"
#include "tests/robustness/RandomInput.h"

namespace {

const std::string outDir = VENTARIS_TEST_OUTPUT;

// The short campaign: fixed seeds, each run from a fresh start and ended by the
// tail through Quit. Split into batches so that ctest runs them side by side;
// each batch prints how deep it went. The runs are meant to reach the screens'
// depths: a batch whose runs end early or never run the string with Verlet,
// a fixed or a free end or 50 masses no longer tests what it is here for.
class RandomInputCampaign : public ::testing::TestWithParam<uint32_t> {};

TEST_P(RandomInputCampaign, EverySeedEndsThroughQuit) {
  constexpr int seedsPerBatch = 6;
  constexpr int eventsPerSeed = 500;
  CampaignResult r = RunCampaign(GetParam() * 1000, seedsPerBatch, eventsPerSeed, outDir);
  EXPECT_EQ(r.runs, seedsPerBatch);
  for (const std::string& f : r.failures) ADD_FAILURE() << f << " (input in " << outDir << ")";
  const std::string coverage = DescribeCoverage(r);
  std::printf("%s", coverage.c_str());
  EXPECT_GE(r.eventsRead, r.randomEvents * 9 / 10) << coverage;
  for (RunSetting s : {VerletMethod, FixedEnd, FreeEnd, FiftyMasses}) {
    EXPECT_GT(r.runsReaching[s], 0) << RunSettingName(s) << " reached by no run\n" << coverage;
  }
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, RandomInputCampaign, ::testing::Range(1u, 9u));

TEST(RandomInput, SameSeedGivesSameSequence) {
  EXPECT_EQ(DescribeEvents(RandomEvents(7, 300)), DescribeEvents(RandomEvents(7, 300)));
  EXPECT_NE(DescribeEvents(RandomEvents(7, 300)), DescribeEvents(RandomEvents(8, 300)));
}

// Found by a campaign (seed 116473): clicks made while an animation ran were
// kept by the mouse driver and, once the animation menu appeared, chose items
// the user never pointed at (Step, again and again).
TEST(RandomInput, ClicksDuringGoChooseNothingAfterwards) {
  ResetWholeProgram();
  ScriptKey('G');   // Graphs at the introduction
  ScriptKey(13);    // accept the options: Go starts
  ScriptClick(130, 12);  // where the Step box will be: the click stops Go
  ScriptIdle(20);   // the animation menu reads the mouse again and again
  EXPECT_EQ(RunHeadless(MainProgram), -1);
  EXPECT_EQ(animationMenu.selected, 1) << "still waiting with Go highlighted";

  ResetWholeProgram();
  ScriptKey('G');
  ScriptKey(13);
  ScriptMouseMove(130, 12);
  ScriptMousePress();  // pressed during Go
  ScriptKey(27);       // Escape stops it while the button is down
  ScriptMouseRelease();
  ScriptIdle(20);
  EXPECT_EQ(RunHeadless(MainProgram), -1);
  EXPECT_EQ(animationMenu.selected, 1) << "the release of a press made during Go chooses nothing";
}

// --- Hard but accepted data -------------------------------------------------

// Text for a field of the given width: overtyping the whole field replaces it.
std::string Padded(const std::string& text, size_t width) {
  std::string t = text.substr(0, width);
  t.resize(width, ' ');
  return t;
}

struct DataEntry {
  std::string n, left, right, amplitude, duration, dt;
};

// Chooses New data at the introduction, accepts the options screen, types the
// data screen and accepts it: the program goes straight into Go.
void ScriptNewData(const DataEntry& d) {
  ScriptKey('N');
  ScriptKey(13);
  ScriptText(Padded(d.n, 3) + Padded(d.left, 4) + Padded(d.right, 4) + Padded(d.amplitude, 5) +
             Padded(d.duration, 3) + Padded(d.dt, 5));
  ScriptKey(13);
}

// Chooses Graphs at the introduction with the given options typed in.
void ScriptOptionsThenGraphs(const std::string& displayEvery) {
  ScriptKey('G');
  ScriptText(Padded("1", 1) + Padded("2", 2) + Padded("1", 1) + Padded("20", 3) + Padded("1", 1) +
             Padded(displayEvery, 4) + Padded("1", 1));
  ScriptKey(13);
}

void ScriptLeaveGoAndMeasure() {
  ScriptIdle(150);           // frames of Go
  ScriptKey(27);             // stop the animation
  ScriptKey('V');            // Values
  ScriptClick(300, 260);     // inside the cartoon
}

void ScriptQuitFromAnimationMenu() {
  ScriptClick(639, 349);     // outside every graph: ends the read-out
  ScriptKey('R');
  ScriptKey('Q');
  ScriptIdle(2);             // the menu reads the mouse once more in the pass that sees Q
}

bool IsGraphColour(uint8_t c) { return c == 9 || c == 12 || c == 14 || c == 15; }

// Between the cartoon and the graphs above it only frames and tick labels
// (light grey) may stand: balls, bars and curves are clamped to their viewports.
void ExpectDrawingClampedToViewports() {
  const int page = VisualPage();
  for (int y = 180; y <= 200; y++) {
    for (int x = 0; x < screenWidth; x++) {
      ASSERT_FALSE(IsGraphColour(PagePixel(page, x, y))) << "graph colour outside viewports at " << x << "," << y;
    }
  }
}

// The message bar spans the top strip: blue inside a white outline, with text.
void ExpectMessageLineReadable() {
  const int page = VisualPage();
  EXPECT_EQ(PagePixel(page, 0, 10), 15) << "outline of the message bar";
  EXPECT_EQ(PagePixel(page, 300, 2), 1) << "fill of the message bar";
  int textPixels = 0;
  for (int y = 8; y < 16; y++)
    for (int x = 8; x < 600; x++) textPixels += PagePixel(page, x, y) == 15;
  EXPECT_GT(textPixels, 50) << "the read-out text";
}

struct HardCase {
  const char* name;
  DataEntry data;
  std::string displayEvery;  // empty: keep the options
};

// The screens took the values: the run in the animation menu uses them.
void ExpectAccepted(const HardCase& c) {
  if (!c.displayEvery.empty()) {
    EXPECT_EQ(displayEvery, std::stoi(c.displayEvery));
    return;
  }
  EXPECT_EQ(massCount, std::stoi(c.data.n));
  EXPECT_DOUBLE_EQ(rightMass, std::stod(c.data.right));
  EXPECT_DOUBLE_EQ(pulseAmplitude, std::stod(c.data.amplitude) / 1000);
  EXPECT_DOUBLE_EQ(dt, std::stod(c.data.dt));
  EXPECT_GT(simTime, 0.0) << "Go ran";
}

class HardData : public ::testing::TestWithParam<HardCase> {};

void ScriptCase(const HardCase& c) {
  if (c.displayEvery.empty()) {
    ScriptNewData(c.data);
  } else {
    ScriptOptionsThenGraphs(c.displayEvery);
  }
  ScriptLeaveGoAndMeasure();
}

TEST_P(HardData, KeepsRunningDrawsInsideViewportsAndStillQuits) {
  const HardCase& c = GetParam();
  ResetWholeProgram();
  ScriptCase(c);
  EXPECT_EQ(RunHeadless(MainProgram), -1) << "the program waits for more input";
  ExpectAccepted(c);
  ExpectDrawingClampedToViewports();
  ExpectMessageLineReadable();
  if (HasFailure()) WritePagePng(VisualPage(), outDir + "/hard-" + c.name + ".png");

  ResetWholeProgram();
  ScriptCase(c);
  ScriptQuitFromAnimationMenu();
  EXPECT_EQ(RunHeadless(MainProgram), 0);
  EXPECT_EQ(mainMenu.selected, 5);
  if (HasFailure()) WritePagePng(VisualPage(), outDir + "/hard-" + c.name + "-quit.png");
}

// The heaviest right half (whole kilograms) that the far end's delay ring still
// serves at this time step.
std::string HeaviestRightMass(const char* dtText) {
  Real dtValue = 0;
  int16_t code = 0;
  Val(dtText, dtValue, code);
  int heaviest = 0;
  for (int m = 1; m <= 9999; m++) {
    if (CheckStringData(30, 0.2, m, 1.5, 2, dtValue).ok) heaviest = m;
  }
  return std::to_string(heaviest);
}

TEST(HardData, UnstableStringBecomesNonFiniteAndStaysInViewports) {
  ResetWholeProgram();
  ScriptNewData({"50", "0.2", "0.2", "1.5", "2", "0.2"});
  ScriptIdle(400);
  EXPECT_EQ(RunHeadless(MainProgram), -1);
  bool wild = false;
  for (int i = 1; i <= massCount + 1; i++) wild = wild || !std::isfinite(posY[i]) || std::fabs(posY[i]) > 1;
  EXPECT_TRUE(wild) << "dt 0.2 at N 50 is beyond the midpoint step's stability limit";
  ExpectDrawingClampedToViewports();
}

const HardCase hardCases[] = {
    {"unstable", {"50", "0.2", "0.2", "1.5", "2", "0.2"}, ""},
    {"heavyRight", {"30", "0.2", HeaviestRightMass("0.05"), "1.5", "2", "0.05"}, ""},
    {"hugeAmplitude", {"30", "0.2", "0.2", "99999", "2", "0.02"}, ""},
    {"displayEvery1000", {}, "1000"},
};

INSTANTIATE_TEST_SUITE_P(Accepted, HardData, ::testing::ValuesIn(hardCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
