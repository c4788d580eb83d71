// The trace of earlier shapes through the whole program: with trace=N the
// cartoon shows faint copies of the string where it was, none without it, and
// the batch pictures show them too.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "display/GraphScreen.h"
#include "display/Trace.h"
#include "platform/Palette.h"
#include "toolkit/Viewports.h"
#include "shell/BatchCommand.h"
#include "tests/shell/ProgramRun.h"

namespace {

using Trace = ProgramRun;

// Pixels of the trace's colour in the cartoon's viewport, and the most
// columns that hold one (a shape across the string, not a speck).
int TracePixels(int& columns) {
  const ViewportRec& v = viewports[cartoonViewport];
  const uint8_t* page = PageData(VisualPage());
  int count = 0;
  columns = 0;
  for (int x = v.left + 1; x < v.right; ++x) {
    bool found = false;
    for (int y = v.top + 1; y < v.bottom; ++y) {
      if (page[y * screenWidth + x] != fillColourIndex) continue;
      ++count;
      found = true;
    }
    columns += found ? 1 : 0;
  }
  return count;
}

TEST_F(Trace, EarlierShapesStandFaintBehindTheString) {
  struct Case {
    const char* setup;
    bool traced;
  };
  const Case cases[] = {{"", false}, {"trace=0", false}, {"trace=1", true}, {"trace=20", true}};
  int lastColumns = 0;
  for (const Case& c : cases) {
    SetUp();
    GiveSetup(c.setup);
    ScriptStart('G');
    ScriptIdle(30);
    ScriptKey(escapeKey);
    ScriptEnd();
    ASSERT_EQ(Run(), scriptUsedUp) << c.setup;
    int columns = 0;
    const int pixels = TracePixels(columns);
    if (c.traced) {
      // The pulse has moved on since each kept shape: the trace shows where
      // it was over a pulse's width at least, and more shapes over more.
      EXPECT_GT(columns, 100) << c.setup;
      EXPECT_GT(columns, lastColumns) << c.setup;
      lastColumns = columns;
    } else {
      EXPECT_EQ(pixels, 0) << c.setup;
    }
  }
}

// T during Go switches the trace on (the last length used, 8 at first) and off.
TEST_F(Trace, TheKeySwitchesIt) {
  ScriptStart('G');
  ScriptIdle(3);
  ScriptKey('T');
  ScriptIdle(12);
  ScriptKey(escapeKey);
  ScriptEnd();
  ASSERT_EQ(Run(), scriptUsedUp);
  EXPECT_EQ(TraceLength(), defaultTraceShapes);
  int columns = 0;
  EXPECT_GT(TracePixels(columns), 0) << "the shapes kept since T";
  SetUp();
  GiveSetup("trace=3");
  ScriptStart('G');
  ScriptIdle(10);
  ScriptKey('t');
  ScriptIdle(2);
  ScriptKey(escapeKey);
  ScriptEnd();
  ASSERT_EQ(Run(), scriptUsedUp);
  EXPECT_EQ(TraceLength(), 0);
  EXPECT_EQ(TracePixels(columns), 0) << "the trace off";
}

// The batch pictures show the trace as Go does: the picture's page holds it.
TEST_F(Trace, BatchPicturesShowIt) {
  const std::string folder = std::string(VENTARIS_TEST_OUTPUT) + "/trace";
  std::filesystem::create_directories(folder);
  for (const char* setup : {"trace=10", ""}) {
    SetUp();
    const std::string path = folder + "/trace.png";
    const char* argv[] = {"ventaris", "--setup", setup, "--png", path.c_str(), "--at", "6"};
    ASSERT_EQ(AnswerRunOptions(7, argv, stderr, ""), -1) << setup;
    ASSERT_EQ(RunBatchCommand(), 0) << setup;
    int columns = 0;
    const int pixels = TracePixels(columns);
    EXPECT_EQ(pixels > 0, std::string(setup) == "trace=10") << setup << ": " << pixels << " pixels of the trace";
  }
}

}  // namespace
