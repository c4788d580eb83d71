// The record of drawn text: where each run's glyphs went, in what colour and
// clip, and which run set each pixel last through every kind of drawing.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Graphics.h"
#include "platform/TextRecord.h"
#include "platform/headless/Headless.h"
#include "tests/platform/HeadlessGraphics.h"

namespace {

class TextRecord : public HeadlessGraphics {
 protected:
  void SetUp() override {
    HeadlessGraphics::SetUp();
    StartTextRecording();
  }
  void TearDown() override { StopTextRecording(); }

  static const TextRecording& Record() { return *RecordedText(); }
  static uint32_t Owner(int page, int64_t x, int64_t y) { return Record().owners[page][y * screenWidth + x]; }
  // How many of the run's inked pixels on the screen it still owns.
  static int Owned(const TextRun& run) {
    int n = 0;
    for (const InkPixel& p : run.ink) n += Owner(run.page, p.x, p.y) == run.id;
    return n;
  }
};

TEST_F(TextRecord, ARunsCellsColourAndClip) {
  SetViewPort(100, 50, 199, 99, true);
  SetColor(14);
  OutTextXY(90, 10, "A B");  // the B runs past the viewport's right edge
  SetTextStyle(DefaultFont, VertDir, 1);
  OutTextXY(0, 20, "Hi");  // cells from y 70 down to 85
  ASSERT_EQ(Record().runs.size(), 2u);
  const TextRun& across = Record().runs[0];
  EXPECT_EQ(across.text, "A B");
  EXPECT_EQ(across.colour, 14);
  EXPECT_EQ(across.clip.x2, 199);
  ASSERT_EQ(across.glyphs.size(), 3u);
  EXPECT_EQ(across.glyphs[0].left, 190);
  EXPECT_EQ(across.glyphs[0].top, 60);
  EXPECT_EQ(across.glyphs[2].left, 206);
  EXPECT_EQ(across.glyphs[2].bottom, 67);
  EXPECT_TRUE(across.glyphs[1].blank);
  EXPECT_FALSE(across.glyphs[2].blank);
  int outside = 0;
  for (const InkPixel& p : across.ink) outside += p.x > 199;
  EXPECT_GT(outside, 0) << "ink meant for beyond the clip is recorded";
  EXPECT_EQ(Owned(across), static_cast<int>(across.ink.size()) - outside);
  // Upward: the first character at the bottom.
  const TextRun& upward = Record().runs[1];
  EXPECT_TRUE(upward.upward);
  EXPECT_EQ(upward.glyphs[0].top, 78);
  EXPECT_EQ(upward.glyphs[0].bottom, 85);
  EXPECT_EQ(upward.glyphs[1].top, 70);
  EXPECT_EQ(upward.glyphs[1].left, 100);
  EXPECT_EQ(Owned(upward), static_cast<int>(upward.ink.size()));
}

// Every way of drawing takes the pixels it sets from the run that set them.
TEST_F(TextRecord, LaterDrawingTakesThePixels) {
  struct Case {
    const char* what;
    void (*draw)();
    bool keeps;  // the run still owns all its pixels
  };
  const Case cases[] = {
      {"a bar over it", [] { Bar(0, 0, 20, 20); }, false},
      {"a line through it", [] { Line(0, 3, 30, 3); }, false},
      {"a pixel on it", [] { PutPixel(1, 1, 4); }, false},
      {"the viewport cleared", [] { ClearViewPort(); }, false},
      {"a bar beside it", [] { Bar(40, 0, 60, 20); }, true},
      {"drawing on the other page",
       [] {
         SetActivePage(1);
         Bar(0, 0, 20, 20);
         SetActivePage(0);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    SetColor(15);
    SetFillStyle(SolidFill, 2);
    OutTextXY(0, 0, "MW");
    c.draw();
    const TextRun& run = Record().runs.back();
    EXPECT_EQ(Owned(run) == static_cast<int>(run.ink.size()), c.keeps);
  }
}

// An image copied carries the owners it was taken with; combined, it does not.
TEST_F(TextRecord, ImagesCarryTheirOwners) {
  SetColor(15);
  OutTextXY(10, 10, "M");
  std::vector<uint8_t> buffer(ImageSize(0, 0, 39, 39));
  GetImage(0, 0, 39, 39, buffer.data());
  SetActivePage(1);
  PutImage(100, 0, buffer.data(), NormalPut);
  const TextRun& run = Record().runs[0];
  int copied = 0;
  for (const InkPixel& p : run.ink) copied += Owner(1, p.x + 100, p.y) == run.id;
  EXPECT_EQ(copied, static_cast<int>(run.ink.size()));
  PutImage(100, 0, buffer.data(), 1);  // XOR
  for (const InkPixel& p : run.ink) EXPECT_EQ(Owner(1, p.x + 100, p.y), 0u);
}

TEST_F(TextRecord, OffRecordsNothing) {
  StopTextRecording();
  EXPECT_EQ(RecordedText(), nullptr);
  OutTextXY(0, 0, "text");  // no record to write to
  StartTextRecording();
  EXPECT_TRUE(Record().runs.empty()) << "a fresh record";
}

}  // namespace
