// The mouse layer: presence, the cursor counter, the click wait and the mapping of
// the mouse position to world coordinates.
#include "tests/toolkit/Fixture.h"
#include "platform/Input.h"
#include "toolkit/Mouse.h"
#include "toolkit/Viewports.h"

using namespace fixture;

using MouseTest = ToolkitTest;

TEST_F(MouseTest, WithoutADriverEverythingIsHarmless) {
  OpenGraphics(false);
  EXPECT_FALSE(mousePresent);
  int before = MouseShowCounter();
  ShowMouse();
  HideMouse();
  ShowMouse();
  EXPECT_EQ(MouseShowCounter(), before);
  int16_t x = 7, y = 8, buttons = 9;
  ReadMouse(x, y, buttons);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 8);
  EXPECT_EQ(buttons, 9);
  EXPECT_EQ(RunCaught([] { WaitMouseClick(); }), returned) << "returns at once, reading nothing";
}

TEST_F(MouseTest, ResetFindsTheDriverAndTheCounterPairs) {
  SetHeadlessMousePresent(true);
  EXPECT_TRUE(ResetMouse());
  EXPECT_TRUE(mousePresent);
  int hidden = MouseShowCounter();
  EXPECT_NE(hidden, 0);
  ShowMouse();
  EXPECT_EQ(MouseShowCounter(), 0);
  HideMouse();
  EXPECT_EQ(MouseShowCounter(), hidden);
  SetHeadlessMousePresent(false);
  EXPECT_FALSE(ResetMouse());
  EXPECT_FALSE(mousePresent);
}

TEST_F(MouseTest, ReadMouseGivesPositionAndButtons) {
  OpenGraphics(true);
  ScriptMouseMove(123, 45);
  ScriptMousePress();
  int16_t x = 0, y = 0, buttons = 0;
  for (int i = 0; i < 4 && buttons == 0; ++i) ReadMouse(x, y, buttons);
  EXPECT_EQ(x, 123);
  EXPECT_EQ(y, 45);
  EXPECT_NE(buttons, 0);
}

TEST_F(MouseTest, WaitMouseClickEndsOnTheRelease) {
  OpenGraphics(true);
  int hidden = MouseShowCounter();
  // Held down when the wait starts: the release completes it.
  ScriptMousePress();
  ScriptIdle(3);
  ScriptMouseRelease();
  EXPECT_EQ(RunCaught([] { WaitMouseClick(); }), returned);
  EXPECT_EQ(MouseShowCounter(), hidden) << "hidden again when it returns";

  ScriptMouseMove(10, 10);
  ScriptMousePress();
  EXPECT_EQ(RunCaught([] { WaitMouseClick(); }), scriptOut) << "a press alone does not end it";
  EXPECT_EQ(MouseShowCounter(), 0) << "the cursor is shown while waiting";
}

TEST_F(MouseTest, MouseToWorldMapsThroughViewportAndScale) {
  OpenGraphics(true);
  DefineScale(2, 0, 10, 0, 10);  // viewport 0 is (64, 35, 575, 314)
  struct Case {
    int mx, my;
    Real x, y;
    bool inside;
  } cases[] = {
      {64, 35, 0, 10, true},     {575, 314, 10, 0, true},  // the edges count as inside
      {575, 35, 10, 10, true},   {64, 314, 0, 0, true},
      {63, 100, -10.0 / 511, 10 - 65 * 10.0 / 279, false},  // left of it: x below xMin
      {100, 34, 36 * 10.0 / 511, 10 + 10.0 / 279, false},   // above it: y above yMax
      {576, 315, 10 + 10.0 / 511, -10.0 / 279, false},
  };
  for (const Case& c : cases) {
    ScriptMouseMove(c.mx, c.my);
    Real x = -99, y = -99;
    bool inside = !c.inside;
    MouseToWorld(x, y, 0, 2, inside);
    SCOPED_TRACE("mouse at " + std::to_string(c.mx) + ", " + std::to_string(c.my));
    EXPECT_NEAR(x, c.x, 1e-9);
    EXPECT_NEAR(y, c.y, 1e-9);
    EXPECT_EQ(inside, c.inside);
  }
}

TEST_F(MouseTest, MouseToWorldWithoutMouseOrAreaGivesTheScaleMinimum) {
  struct Case {
    const char* what;
    bool mouse;
    ViewportRec v;
  } cases[] = {
      {"no mouse", false, {64, 35, 575, 314}},
      {"zero width", true, {100, 35, 100, 314}},
      {"zero height", true, {64, 200, 575, 200}},
  };
  for (const Case& c : cases) {
    UseHeadlessBackend();
    ResetScreenSettings();
    OpenGraphics(c.mouse);
    viewports[5] = c.v;
    DefineScale(6, -3, 3, 2, 4);
    ScriptMouseMove(100, 200);
    Real x = 99, y = 99;
    bool inside = true;
    MouseToWorld(x, y, 5, 6, inside);
    EXPECT_EQ(x, -3) << c.what;
    EXPECT_EQ(y, 2) << c.what;
    EXPECT_FALSE(inside) << c.what;
  }
}

// The releases of the left button among the changes the driver holds; every
// change is taken, so a later read finds none of them.
TEST_F(MouseTest, LeftButtonReleasesTakesEveryHeldChange) {
  OpenGraphics(true);
  ShowMouse();  // changes are held only while the cursor shows
  ScriptMouseMove(200, 100);
  ScriptMousePress();
  ScriptMouseRelease();
  ScriptMousePress();
  ScriptMouseRelease();
  ScriptMousePress();
  for (int i = 0; i < 6; ++i) KeyPressed();  // each poll takes one script event
  EXPECT_EQ(LeftButtonReleases(), 2);
  EXPECT_EQ(LeftButtonReleases(), 0) << "counted once";
  int16_t x = 0, y = 0, buttons = 0;
  ScriptIdle(1);
  ReadMouse(x, y, buttons);
  EXPECT_NE(buttons, 0) << "no change left to deliver: the button is still down";
  ScriptMouseRelease();
  KeyPressed();
  EXPECT_EQ(LeftButtonReleases(), 1) << "a press taken earlier, its release now";
  HideMouse();
  SetHeadlessMousePresent(false);
  ResetMouse();
  EXPECT_EQ(LeftButtonReleases(), 0) << "without a mouse";
}
