// The numbers along the axes, read back from the screen after Go: each label
// shows the value of its tick at every range from millionths to millions (an
// axis whose numbers would not fit says its factor in its caption), no caption
// overprints a number, and every amplitude the data screen accepts gives the
// graphs their axes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/common/ScalePixel.h"
#include "tests/shell/ProgramRun.h"
#include "tests/shell/ScreenText.h"
#include "toolkit/Viewports.h"

namespace {

using TickLabels = ProgramRun;

// New data from the introduction with the options and the amplitude (mm, as
// typed into its five-character field), a few frames of Go, then Escape: the
// final state stands on page 0 under the animation menu.
void ScriptGoWith(const std::vector<FieldEdit>& options, const std::string& amplitude) {
  ScriptKey('N');
  ScriptEdits(options);
  ScriptKey(enterKey);
  ScriptEdits({{4, (amplitude + "     ").substr(0, 5)}});
  ScriptKey(enterKey);
  ScriptIdle(3);
  ScriptKey(escapeKey);
  ScriptEnd();
}

// A y axis as the graph screen labels it: ticks `tick` apart from `cross`, the
// caption written upward on the left.
struct YAxis {
  const char* what;
  int16_t viewport, scale;
  Real cross, tick;
  std::string caption;
};

std::vector<YAxis> YAxesShown() {
  std::vector<YAxis> axes = {{"cartoon", cartoonViewport, cartoonScale, 0, yTick, "y (mm)"}};
  if (plotType == 1) {
    axes.push_back({"energy", energyViewport, energyScale, 0, energyTick, "microjoules"});
    return axes;
  }
  const int16_t q = QuantityScale(curveType1);  // both graphs follow the same quantity here
  const Real tick = (scales[q].yMax - scales[q].yMin) / 4;
  for (int16_t v : {timeGraph1Viewport, timeGraph2Viewport}) {
    axes.push_back({v == timeGraph1Viewport ? "time graph 1" : "time graph 2", v, q, scales[q].yMin, tick,
                    scaleNames[q].yName + " (" + scaleUnits[q].yName + ")"});
  }
  return axes;
}

// The tick values DrawAxes labels: up from the crossing while a whole tick
// remains below the top, then down to the bottom, by repeated addition.
std::vector<Real> LabelledTicks(const YAxis& axis) {
  const ScaleRec& s = scales[axis.scale];
  std::vector<Real> values;
  for (Real y = axis.cross; y <= s.yMax - axis.tick; y = y + axis.tick) values.push_back(y);
  for (Real y = axis.cross - axis.tick; y >= s.yMin; y = y - axis.tick) values.push_back(y);
  return values;
}

// The left caption, written upward centred 42 pixels left of the viewport.
ReadText Caption(const YAxis& axis) {
  const ViewportRec& v = viewports[axis.viewport];
  return ReadColumn(VisualPage(), v.left - 42 - 4, v.top - 20, v.bottom + 20, lightGrey);
}

// The factor a caption names after " x ", 1 for none; an energy in another
// unit than microjoules is the factor of that unit.
Real CaptionFactor(const std::string& caption, const std::string& base) {
  if (caption == base) return 1;
  if (base == "microjoules") {
    const struct {
      const char* unit;
      Real factor;
    } units[] = {{"picojoules", 1e-6}, {"nanojoules", 1e-3}, {"millijoules", 1e3}, {"joules", 1e6}};
    for (const auto& u : units)
      if (caption == u.unit) return u.factor;
  }
  const std::string prefix = base + " x ";
  if (caption.rfind(prefix, 0) != 0) return NAN;
  return std::strtod(caption.c_str() + prefix.size(), nullptr);
}

// The label of a tick: right-aligned 5 pixels left of the viewport, centred on the tick.
ReadText TickLabel(const YAxis& axis, Real value) {
  const ViewportRec& v = viewports[axis.viewport];
  int x = 0, y = 0;
  AbsolutePixel(axis.viewport, axis.scale, scales[axis.scale].xMin, value, x, y);
  return ReadRow(VisualPage(), y - 4, v.left - 64, v.left - 5, lightGrey);
}

Real Number(const std::string& text) {
  char* end = nullptr;
  const Real value = std::strtod(text.c_str(), &end);
  return end != text.c_str() && *end == 0 ? value : NAN;
}

void ExpectLabelsTrue(const std::string& context) {
  for (const YAxis& axis : YAxesShown()) {
    const std::string where = context + ", " + axis.what;
    const ReadText caption = Caption(axis);
    const Real factor = CaptionFactor(caption.text, axis.caption);
    EXPECT_TRUE(std::isfinite(factor)) << where << ": caption \"" << caption.text << "\"";
    for (Real value : LabelledTicks(axis)) {
      const ReadText label = TickLabel(axis, value);
      const Real shown = Number(label.text) * factor;
      EXPECT_NEAR(shown, value, 1e-6 * axis.tick)
          << where << ": the tick at " << value << " reads \"" << label.text << "\" (caption \"" << caption.text
          << "\")";
      // The caption's last column (it reads upward, glyph rows rightward) lies
      // left of the label's first.
      EXPECT_LT(viewports[axis.viewport].left - 42 + 3, label.first)
          << where << ": the label of " << value << " reaches the caption";
    }
  }
}

TEST_F(TickLabels, ShowTheirTicksValuesFromMillionthsToMillions) {
  const char* amplitudes[] = {"1e-6", "1e-5", "1e-4", "0.001", "0.01", "0.03", "0.1", "1",
                              "3",    "10",   "100",  "1000",  "30000", "99999", "1e6"};
  for (const char* amplitude : amplitudes) {
    for (const char* plot : {"1", "2"}) {
      SetUp();
      ScriptGoWith({{1, plot}}, amplitude);
      EXPECT_EQ(Run(), scriptUsedUp);
      ExpectLabelsTrue(std::string("amplitude ") + amplitude + " mm, plot type " + plot);
    }
  }
}

// The animation menu is up after Escape (Go's "Go" box highlighted: white), so
// no tick-size message waited for a key and took the Escape; and each y axis
// has its labels and the tick marks in from its left edge.
TEST_F(TickLabels, EveryAcceptedAmplitudeGivesAxes) {
  const char* amplitudes[] = {"1e-9", "1e-8", "1e-7", "1e-6", "1e-5", "1e-4", "0.001", "0.01",
                              "0.1",  "1",    "10",   "100",  "1000", "1e4",  "1e5"};
  struct Graphs {
    const char* plot;
    const char* curve;
  };
  const Graphs graphs[] = {{"1", "1"}, {"2", "1"}, {"2", "2"}, {"2", "3"}};
  for (const char* amplitude : amplitudes) {
    for (const Graphs& g : graphs) {
      SetUp();
      ScriptGoWith({{1, g.plot}, {3, g.curve}, {5, g.curve}}, amplitude);
      EXPECT_EQ(Run(), scriptUsedUp);
      const std::string context =
          std::string("amplitude ") + amplitude + " mm, plot type " + g.plot + ", curve type " + g.curve;
      EXPECT_EQ(Pixel(5, 10), white) << context << ": the animation menu";
      for (const YAxis& axis : YAxesShown()) {
        const std::vector<Real> ticks = LabelledTicks(axis);
        EXPECT_GE(ticks.size(), 3u) << context << ", " << axis.what;
        EXPECT_LE(ticks.size(), 11u) << context << ", " << axis.what;
        for (Real value : ticks) {
          // A time graph's curve starts along 0 from its left edge, over that tick.
          if (axis.scale != cartoonScale && axis.scale != energyScale && value == 0) continue;
          int x = 0, y = 0;
          AbsolutePixel(axis.viewport, axis.scale, scales[axis.scale].xMin, value, x, y);
          EXPECT_EQ(Pixel(x + 2, y), lightGrey) << context << ", " << axis.what << ": tick mark at " << value;
          EXPECT_FALSE(TickLabel(axis, value).text.empty()) << context << ", " << axis.what << ": label at " << value;
        }
      }
    }
  }
}

}  // namespace
