// The animation loop: Go on two pages until Escape, Step on the visible page,
// the strip copy between the pages and the memory failure path.
#include <algorithm>
#include <vector>

#include "DisplayFixture.h"
#include "display/Animation.h"
#include "display/Cartoon.h"
#include "display/Graphs.h"

namespace {

constexpr unsigned char escapeKey = 27;

class Animation : public DisplayTest {
 protected:
  static bool MessageLineErased() {
    for (uint8_t c : MessageLine()) {
      if (c != 0) return false;
    }
    return true;
  }
  // The insides of the cartoon and the graphs on page 0.
  static std::vector<uint8_t> MovingParts() {
    std::vector<uint8_t> all;
    for (int16_t vNum : {1, 2, 5, 6}) {
      const ViewportRec& v = viewports[vNum];
      const std::vector<uint8_t> r = Region(0, v.left + 1, v.top + 1, v.right - 1, v.bottom - 1);
      all.insert(all.end(), r.begin(), r.end());
    }
    return all;
  }
  static int Frames() { return sampleIndex - 1; }
};

struct GoCase {
  int16_t plotType;
  std::vector<unsigned char> keys;  // 0 stands for a poll that finds no key
  int frames;
};

class GoRuns : public Animation, public ::testing::WithParamInterface<GoCase> {};

// Escape ends Go on page 0, visible, with the final state drawn on it, the strip
// buffer released and the message line erased; other keys are read and ignored.
TEST_P(GoRuns, EndOnPageZeroWithTheFinalState) {
  const GoCase& c = GetParam();
  plotType = c.plotType;
  for (unsigned char k : c.keys) {
    if (k == 0) {
      ScriptIdle(1);
    } else {
      ScriptKey(k);
    }
  }
  const int32_t freeBefore = MaxAvail();
  Animate(' ');
  EXPECT_EQ(Frames(), c.frames);
  EXPECT_DOUBLE_EQ(simTime, c.frames * displayEvery * dt);
  EXPECT_EQ(VisualPage(), 0);
  EXPECT_EQ(ActivePage(), 0);
  EXPECT_TRUE(drawingOnPageZero);
  EXPECT_EQ(MaxAvail(), freeBefore);
  EXPECT_TRUE(MessageLineErased());
  const ViewportRec& v = viewports[5];
  EXPECT_EQ(Pixel(v.left - 1, v.top - 1), 7) << "frame just outside the cartoon";
  EXPECT_EQ(Pixel(v.right + 1, v.bottom + 1), 7);
  const std::vector<uint8_t> shown = MovingParts();
  SelectViewport(5);
  ClearViewPort();
  DrawStringCartoon();
  DrawGraphs();
  EXPECT_EQ(shown, MovingParts()) << "page 0 holds the final state";
}

INSTANTIATE_TEST_SUITE_P(Keys, GoRuns,
                         ::testing::Values(GoCase{2, {escapeKey}, 1}, GoCase{2, {0, escapeKey}, 2},
                                           GoCase{1, {0, 0, escapeKey}, 3},
                                           GoCase{1, {'a', 0, escapeKey}, 3}));

TEST_F(Animation, GoContinuesTheRun) {
  ScriptKey(escapeKey);
  Animate(' ');
  ScriptIdle(1);
  ScriptKey(escapeKey);
  Animate(' ');
  EXPECT_EQ(Frames(), 3);
  EXPECT_DOUBLE_EQ(simTime, 3 * displayEvery * dt);
}

struct StepCase {
  std::vector<unsigned char> keys;
  int frames;
};

// Step draws on the visible page 0: no message, no flip, no heap; a key waiting
// after a frame keeps it going until Escape.
TEST_F(Animation, StepDrawsOnTheVisiblePage) {
  const StepCase cases[] = {{{0}, 1}, {{'a', escapeKey}, 2}};
  for (const StepCase& c : cases) {
    OpenGraphics();
    for (unsigned char k : c.keys) {
      if (k == 0) {
        ScriptIdle(1);
      } else {
        ScriptKey(k);
      }
    }
    SetHeapSize(8);  // far too small for a strip buffer
    const uint32_t page1 = PageVersion(1);
    Animate(stepKey);
    EXPECT_EQ(Frames(), c.frames);
    EXPECT_DOUBLE_EQ(simTime, c.frames * displayEvery * dt);
    EXPECT_EQ(VisualPage(), 0);
    EXPECT_EQ(ActivePage(), 0);
    EXPECT_EQ(PageVersion(1), page1) << "page 1 untouched";
    EXPECT_TRUE(MessageLineErased());
    const std::vector<uint8_t> parts = MovingParts();
    EXPECT_TRUE(std::count(parts.begin(), parts.end(), 12) > 0) << "the cartoon is drawn";
  }
}

// The static screen reaches the other page whatever the strip width, and the
// cartoon is cleared and framed on both pages.
TEST_F(Animation, PreparationCopiesTheScreenInStrips) {
  const uint32_t narrowest = ImageSize(0, 0, 1, GetMaxY());
  for (uint32_t heap : {uint32_t{256 * 1024}, narrowest + 1}) {
    OpenGraphics();
    DrawGraphScreen();
    SetHeapSize(heap);
    SetColor(7);
    PrepareAnimationPages(5);
    EXPECT_EQ(VisualPage(), 1);
    EXPECT_EQ(ActivePage(), 0);
    EXPECT_TRUE(drawingOnPageZero);
    const ViewportRec& v = viewports[5];
    for (int page : {0, 1}) {
      EXPECT_EQ(PagePixel(page, v.left - 1, v.top - 1), 7) << "page " << page << " heap " << heap;
      EXPECT_EQ(PagePixel(page, v.left, v.top), 0) << "page " << page << " heap " << heap;
    }
    EXPECT_EQ(Region(0, 0, 0, GetMaxX(), GetMaxY()), Region(1, 0, 0, GetMaxX(), GetMaxY())) << "heap " << heap;
    EXPECT_LT(MaxAvail(), static_cast<int32_t>(heap));
    EndAnimationPages();
    EXPECT_EQ(MaxAvail(), static_cast<int32_t>(heap));
    EXPECT_EQ(VisualPage(), 0);
  }
}

TEST_F(Animation, TooLittleMemoryEndsTheProgram) {
  SetHeapSize(ImageSize(0, 0, 1, GetMaxY()));  // not even a strip one column wide
  ScriptKey(escapeKey);
  EXPECT_EQ(RunCaught([] { Animate(' '); }), 1) << "a failure, not a success";
  const std::vector<std::string>& lines = ConsoleLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "Not enough memory for animation");
  EXPECT_FALSE(graphicsOpen);
}

// Back from another screen, the graph screen shows the current state unchanged.
TEST_F(Animation, ShowGraphScreenRedrawsWithoutStepping) {
  ScriptIdle(1);
  Animate(stepKey);
  const std::vector<uint8_t> afterStep = Region(0, 0, 0, GetMaxX(), GetMaxY());
  const Real time = simTime;
  ClearScreen();
  ShowGraphScreen();
  EXPECT_EQ(simTime, time);
  EXPECT_EQ(Frames(), 1);
  EXPECT_EQ(Region(0, 0, 0, GetMaxX(), GetMaxY()), afterStep);
}

}  // namespace
