// The coordinate read-out: which viewport a click counts in, the message formats,
// the loop until a click outside, and the path without a mouse.
#include <string>

#include "DisplayFixture.h"
#include "display/Readout.h"
#include "toolkit/Mouse.h"

namespace {

// Checks the coordinate read-out by feeding it scripted clicks and keys and comparing the message
// line with the expected text. The fixture starts each test with a mouse present and a sample
// interval of 10 * 0.02 = 0.2 s, on which the expected times rest. PickGraphPoint is tested alone,
// one click per row, before MeasureCoordinates runs the whole loop. RunCaught gives -1 while the
// loop still waits for input and -2 once it has ended, so a test can stop halfway and look at the
// line.
class Readout : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    SetHeadlessMousePresent(true);
    ResetMouse();
    dt = 0.02;
    displayEvery = 10;
  }
};

struct MessageCase {
  Real x, y;
  const char *xName, *yName, *xUnit, *yUnit;
  const char* message;
};

// Both numbers are printed with two decimals whatever the unit, so 1.5 reads 1.50 and -2 keeps its
// sign.
TEST_F(Readout, MessagesOfTheExamples) {
  const MessageCase cases[] = {
      {10, 1.5, "x", "y", "m", "mm", "      x = 10.00 m  :   y = 1.50 mm"},
      {20, 0.5, "time", "y of mass 2", "s", "mm", "      time = 20.00 s  :   y of mass 2 = 0.50 mm"},
      {4, 0.05, "x", "energy", "m", "microjoules", "      x = 4.00 m  :   energy = 0.05 microjoules"},
      {0, -2, "x", "y", "m", "mm", "      x = 0.00 m  :   y = -2.00 mm"},
  };
  for (const MessageCase& c : cases) {
    ShowCoordinates(c.x, c.y, c.xName, c.yName, c.xUnit, c.yUnit);
    const std::vector<uint8_t> shown = MessageLine();
    EXPECT_EQ(shown, MessageLineWith(c.message)) << c.message;
  }
}

// One click at screen position (mx, my) and what it should be read as; rows with outside set leave
// the names empty because they are not compared.
struct PickCase {
  const char* what;
  int16_t plotType, curveType1, curveType2;
  int mx, my;
  bool outside;
  const char *xName, *yName, *xUnit, *yUnit;
  Real x;  // checked where the click maps exactly, else unchecked
};

// Compared with != and no tolerance, which works because rows copy this very constant; it lies far
// from the 0 to 40 the rows expect.
constexpr Real unchecked = -1e9;

class Picks : public Readout, public ::testing::WithParamInterface<PickCase> {};

// The plot and curve types are set after SetUp, so each row overrides the fixture. Only x is
// compared as a number here; a y value is checked through the message text in the loop test.
TEST_P(Picks, ClickIsMeasuredInTheRightGraph) {
  const PickCase& c = GetParam();
  plotType = c.plotType;
  curveType1 = c.curveType1;
  curveType2 = c.curveType2;
  ScriptClick(c.mx, c.my);
  Real x = 0, y = 0;
  std::string xName, yName, xUnit, yUnit;
  // Starts false, so a row that expects a click outside passes only if PickGraphPoint sets it.
  bool outside = false;
  PickGraphPoint(x, y, xName, yName, xUnit, yUnit, outside);
  EXPECT_EQ(outside, c.outside);
  if (c.outside) return;
  EXPECT_EQ(xName, c.xName);
  EXPECT_EQ(yName, c.yName);
  EXPECT_EQ(xUnit, c.xUnit);
  EXPECT_EQ(yUnit, c.yUnit);
  if (c.x != unchecked) {
    EXPECT_NEAR(x, c.x, 1e-9);
  }
}

// Graph 1 spans columns 64..288, 224 pixels for 200 sample places: column 176 is
// sample place 100, that is 100 * 10 * 0.02 s = 20 s.
INSTANTIATE_TEST_SUITE_P(
    Clicks, Picks,
    ::testing::Values(
        PickCase{"cartoonTopLeftCorner", 2, 1, 1, 64, 209, false, "x", "y", "m", "mm", 0},
        PickCase{"cartoonBottomRightCorner", 1, 1, 1, 607, 314, false, "x", "y", "m", "mm", 20},
        PickCase{"energyOverGraph1", 1, 1, 1, 100, 100, false, "x", "energy", "m", "microjoules", unchecked},
        PickCase{"energyRightOfGraph2", 1, 1, 1, 600, 100, false, "x", "energy", "m", "microjoules", unchecked},
        PickCase{"outsideWithEnergy", 1, 1, 1, 620, 100, true, "", "", "", "", unchecked},
        PickCase{"timeGraph1", 2, 1, 3, 176, 100, false, "time", "y of mass 2", "s", "mm", 20},
        PickCase{"timeGraph2Ay", 2, 1, 3, 463, 100, false, "time", "ay of mass 20", "s", "mm/s/s", 20},
        PickCase{"timeGraph2Vy", 2, 3, 2, 575, 35, false, "time", "vy of mass 20", "s", "mm/s", 40},
        PickCase{"gapBetweenGraphs", 2, 1, 1, 320, 100, true, "", "", "", "", unchecked},
        PickCase{"rightOfGraph2", 2, 1, 1, 600, 100, true, "", "", "", "", unchecked},
        PickCase{"menuBar", 2, 1, 1, 100, 10, true, "", "", "", "", unchecked}),
    [](const ::testing::TestParamInfo<PickCase>& info) { return std::string(info.param.what); });

// The first run has no click and shows the prompt. The second uses up two clicks and waits for a
// third, with only the second point on the line. The third run ends at column 320, the gap between
// the graphs, and must leave the line blank.
TEST_F(Readout, EachClickReplacesTheLastReadOutUntilOneOutside) {
  plotType = 2;
  EXPECT_EQ(RunCaught(MeasureCoordinates), -1);
  std::vector<uint8_t> shown = MessageLine();
  EXPECT_EQ(shown, MessageLineWith("Click inside one of the graphs to measure coordinates, outside to EXIT"));

  ScriptClick(64, 209);
  ScriptClick(607, 314);
  EXPECT_EQ(RunCaught(MeasureCoordinates), -1);
  shown = MessageLine();
  EXPECT_EQ(shown, MessageLineWith("      x = 20.00 m  :   y = -2.00 mm"));

  ScriptClick(64, 209);
  ScriptClick(320, 100);
  EXPECT_EQ(RunCaught(MeasureCoordinates), -2);
  EXPECT_EQ(MessageLine(), MessageLineWith(""));
}

TEST_F(Readout, WithoutAMouseItEndsAfterAKey) {
  // SetUp has already reported a mouse, so the test takes it away and resets again before the
  // first run.
  SetHeadlessMousePresent(false);
  ResetMouse();
  EXPECT_EQ(RunCaught(MeasureCoordinates), -1) << "waits for a key";
  const std::vector<uint8_t> shown = MessageLine();
  EXPECT_EQ(shown, MessageLineWith("A mouse is needed to measure coordinates. Press any key."));
  ScriptKey('k');
  EXPECT_EQ(RunCaught(MeasureCoordinates), -2);
  EXPECT_EQ(MessageLine(), MessageLineWith(""));
}

}  // namespace
