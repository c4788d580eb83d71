// The key queue, the mouse driver and the headless script's polling rules.
#include <gtest/gtest.h>

#include "platform/Input.h"
#include "platform/System.h"
#include "platform/headless/Headless.h"

namespace {

Registers Mouse(uint16_t function) {
  Registers r;
  r.ax = function;
  Intr(0x33, r);
  return r;
}

struct MouseState {
  uint16_t buttons, x, y;
  bool operator==(const MouseState&) const = default;
};

MouseState ReadMouse() {
  Registers r = Mouse(3);
  return {r.bx, r.cx, r.dx};
}

std::ostream& operator<<(std::ostream& out, const MouseState& m) {
  return out << "buttons " << m.buttons << " at " << m.x << "," << m.y;
}

class Input : public ::testing::Test {
 protected:
  void SetUp() override { UseHeadlessBackend(); }
};

TEST_F(Input, KeysArriveInOrderWithExtendedKeysAsZeroThenScanCode) {
  ScriptText("aB");
  ScriptExtendedKey(72);
  ScriptKey(13);
  EXPECT_TRUE(KeyPressed());
  EXPECT_TRUE(KeyPressed()) << "KeyPressed does not consume";
  const unsigned char expected[] = {'a', 'B', 0, 72, 13};
  for (unsigned char c : expected) EXPECT_EQ(ReadKey(), c);
  EXPECT_THROW(KeyPressed(), ScriptExhausted);
}

TEST_F(Input, IdlePollsFindNothingAndAnExhaustedScriptEndsTheRun) {
  ScriptIdle(3);
  ScriptKey('x');
  EXPECT_FALSE(KeyPressed());
  EXPECT_FALSE(KeyPressed());
  EXPECT_FALSE(KeyPressed());
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(PollCount(), 4u);
  EXPECT_EQ(ReadKey(), 'x');
  EXPECT_THROW(ReadKey(), ScriptExhausted);

  UseHeadlessBackend();
  ScriptIdle(2);
  EXPECT_EQ(RunHeadless([] { ReadKey(); }), -1) << "ReadKey waits through the idle polls, then the script ends";
  EXPECT_EQ(PollCount(), 3u);
  EXPECT_EQ(RunHeadless([] { Halt(0); }), 0);
  EXPECT_EQ(RunHeadless([] { Halt(3); }), 3);
}

TEST_F(Input, MouseResetHidesTheCursorAndShowHideCount) {
  Registers reset = Mouse(0);
  EXPECT_EQ(reset.ax, 0xFFFF);
  EXPECT_EQ(MouseShowCounter(), -1);
  Mouse(1);
  EXPECT_EQ(MouseShowCounter(), 0) << "visible";
  Mouse(1);
  EXPECT_EQ(MouseShowCounter(), 0) << "the counter does not rise above 0";
  Mouse(2);
  Mouse(2);
  EXPECT_EQ(MouseShowCounter(), -2);
  Mouse(1);
  EXPECT_EQ(MouseShowCounter(), -1) << "one show does not undo two hides";
  Mouse(1);
  Mouse(0);
  EXPECT_EQ(MouseShowCounter(), -1) << "reset hides";
}

TEST_F(Input, WithoutAMouseTheResetAnswersZeroAndReadsChangeNothing) {
  SetHeadlessMousePresent(false);
  EXPECT_EQ(Mouse(0).ax, 0);
  Registers r;
  r.ax = 3;
  r.bx = 7;
  r.cx = 8;
  r.dx = 9;
  Intr(0x33, r);
  EXPECT_EQ(r.bx, 7);
  EXPECT_EQ(r.cx, 8);
  EXPECT_EQ(r.dx, 9);
  EXPECT_EQ(PollCount(), 0u) << "no driver, no poll";
}

// A click fetched while the program waits for a key is kept: the press and
// the release are delivered by the next two reads, one each.
TEST_F(Input, ButtonTransitionsQueueAndComeOnePerRead) {
  Mouse(0);
  Mouse(1);  // the cursor shown: the program waits for the mouse
  ScriptClick(100, 200);
  ScriptKey('k');
  EXPECT_EQ(ReadKey(), 'k');
  EXPECT_EQ(ReadMouse(), (MouseState{1, 100, 200}));
  EXPECT_EQ(ReadMouse(), (MouseState{0, 100, 200}));
  ScriptMouseMove(-5, 1000);
  EXPECT_EQ(ReadMouse(), (MouseState{0, 0, 349})) << "positions are clamped to the screen";
  EXPECT_THROW(ReadMouse(), ScriptExhausted);
}

TEST_F(Input, MouseReadsFetchOnlyWhenNoTransitionIsPending) {
  Mouse(0);
  Mouse(1);  // the cursor shown: the program waits for the mouse
  ScriptMouseMove(10, 20);
  ScriptMousePress();
  ScriptMouseMove(30, 40);
  ScriptMouseRelease();
  EXPECT_EQ(ReadMouse(), (MouseState{0, 10, 20}));
  EXPECT_EQ(ReadMouse(), (MouseState{1, 10, 20}));
  EXPECT_EQ(ReadMouse(), (MouseState{1, 30, 40})) << "held while moving";
  EXPECT_EQ(ReadMouse(), (MouseState{0, 30, 40}));
}

// A menu's polling pass: KeyPressed, then a mouse read. A key and a release
// arriving together are both seen in the same pass.
TEST_F(Input, KeyWithReleaseIsSeenByOnePass) {
  Mouse(0);
  Mouse(1);  // the cursor shown: the program waits for the mouse
  ScriptMouseMove(40, 12);
  ScriptMousePress();
  ScriptKeyWithRelease('g');
  EXPECT_FALSE(KeyPressed());  // fetches the move
  EXPECT_EQ(ReadMouse().buttons, 1);
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(ReadMouse(), (MouseState{0, 40, 12}));
  EXPECT_EQ(ReadKey(), 'g');
}

// With the cursor hidden nobody waits for the mouse: a click then is not kept
// for later, only the buttons' state follows; shown again, clicks queue as before.
TEST_F(Input, ClicksWhileTheCursorIsHiddenAreNotKept) {
  Mouse(0);
  ScriptClick(100, 200);  // made during an animation, say
  ScriptMouseMove(50, 60);
  ScriptMousePress();
  EXPECT_FALSE(KeyPressed());
  EXPECT_FALSE(KeyPressed());
  EXPECT_FALSE(KeyPressed());
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(KeyPressed());
  Mouse(1);
  ScriptIdle(1);
  ScriptMouseRelease();
  EXPECT_EQ(ReadMouse(), (MouseState{1, 50, 60})) << "still held: the state, not the old click";
  EXPECT_EQ(ReadMouse(), (MouseState{0, 50, 60}));
}

}  // namespace
