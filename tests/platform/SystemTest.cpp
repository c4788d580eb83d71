// Heap, speaker and clock, console, date under the headless backend.
#include <gtest/gtest.h>

#include "platform/System.h"
#include "platform/headless/Headless.h"

namespace {

class System : public ::testing::Test {
 protected:
  // Each test starts from a fresh backend, so heap size, clock, tones and console lines do not
  // carry over.
  void SetUp() override { UseHeadlessBackend(); }
};

TEST_F(System, HeapHandsOutBlocksAndReleasesToAMark) {
  EXPECT_EQ(MaxAvail(), 256 * 1024);
  void* a = nullptr;
  GetMem(a, 1000);
  ASSERT_NE(a, nullptr);
  // Only an upper bound is checked, which leaves room for the heap to take more than the 1000
  // bytes asked for.
  int32_t afterA = MaxAvail();
  EXPECT_LE(afterA, 256 * 1024 - 1000);
  HeapMark mark = 0;
  Mark(mark);
  void* b = nullptr;
  GetMem(b, static_cast<uint32_t>(afterA));
  ASSERT_NE(b, nullptr) << "the largest free block can be had";
  EXPECT_EQ(MaxAvail(), 0);
  // Starts non-null, so the null below shows that the failed GetMem wrote the pointer.
  void* c = &mark;
  GetMem(c, 1);
  EXPECT_EQ(c, nullptr);
  Release(mark);
  EXPECT_EQ(MaxAvail(), afterA);

  SetHeapSize(57405);
  EXPECT_EQ(MaxAvail(), 57405);
  GetMem(c, 57406);
  EXPECT_EQ(c, nullptr);
  UseHeadlessBackend();
  EXPECT_EQ(MaxAvail(), 256 * 1024) << "the reset restores the default size";
}

TEST_F(System, TonesAndDelaysRunOnTheVirtualClock) {
  Delay(50);
  Sound(220);
  Delay(200);
  NoSound();
  // No delay follows, so this tone starts and ends at 250 ms and is still recorded, with length 0.
  // The second NoSound further down finds no tone playing and adds no record.
  Sound(440);
  Sound(880);  // a new pitch ends the old tone
  Delay(10);
  NoSound();
  NoSound();
  ASSERT_EQ(RecordedTones().size(), 3u);
  EXPECT_EQ(RecordedTones()[0].hz, 220);
  EXPECT_EQ(RecordedTones()[0].startMs, 50u);
  EXPECT_EQ(RecordedTones()[0].durationMs, 200u);
  EXPECT_EQ(RecordedTones()[1].durationMs, 0u);
  EXPECT_EQ(RecordedTones()[2].durationMs, 10u);
  EXPECT_EQ(VirtualMillis(), 260u);
}

TEST_F(System, ConsoleLinesAreRecorded) {
  Write("Graphics ");
  Write("Error: ");
  WriteLn("none");
  WriteLn("");
  // Text without a closing WriteLn still counts as the third line, and the cursor and colour calls
  // add none.
  Write("open");
  GotoXY(1, 1);
  TextColor(7);
  TextBackground(0);
  ASSERT_EQ(ConsoleLines().size(), 3u);
  EXPECT_EQ(ConsoleLines()[0], "Graphics Error: none");
  EXPECT_EQ(ConsoleLines()[1], "");
  EXPECT_EQ(ConsoleLines()[2], "open");
}

TEST_F(System, DateIsFixedAndSettable) {
  // The weekday starts at 9, outside 0 to 6, so a value left unwritten would show.
  uint16_t y = 0, m = 0, d = 0, w = 9;
  GetDate(y, m, d, w);
  EXPECT_EQ(y, 2026);
  EXPECT_EQ(m, 12);
  EXPECT_EQ(d, 22);
  EXPECT_EQ(w, 2) << "a Tuesday";
  // No weekday is passed in, so the 3 expected below has to follow from the date, counting from
  // Sunday as 0.
  SetHeadlessDate(1994, 6, 1);
  GetDate(y, m, d, w);
  EXPECT_EQ(y, 1994);
  EXPECT_EQ(m, 6);
  EXPECT_EQ(d, 1);
  EXPECT_EQ(w, 3) << "a Wednesday";
}

}  // namespace
