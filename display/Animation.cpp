// The animation loop. Each displayed frame advances the model by displayEvery
// steps, takes one trace sample and redraws the cartoon and the graphs.
//
// Go double-buffers on the two display pages: the static screen is copied once to
// the other page through a strip buffer from the heap, then every frame is drawn on
// the hidden page and shown by a flip. Step draws a single frame straight onto the
// visible page 0. Go ends on Escape or on a click anywhere.
//
// While Go runs, + and - change the speed without a new run: they double or
// halve the steps per frame (displayEvery, 1 to 999), and below one step a
// frame hold each step for 2, 4 or 8 frames. The message line shows the speed.
//
//   state                    active  visible  drawingOnPageZero
//   idle                     0       0        true
//   after the preparation    0       1        true
//   after an odd frame       1       0        false
//   after an even frame      0       1        true
#include "display/Animation.h"

#include <algorithm>

#include "display/Cartoon.h"
#include "display/GraphScreen.h"
#include "display/Graphs.h"
#include "display/OptionsScreen.h"
#include "display/StabilityReport.h"
#include "display/ProgramString.h"
#include "model/ModelState.h"
#include "model/Samples.h"
#include "model/Stepping.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "toolkit/Mouse.h"
#include "toolkit/Screen.h"
#include "toolkit/Viewports.h"

bool drawingOnPageZero = true;
HeapMark stripHeapMark = 0;
int16_t framesPerStep = 1;

namespace {


// The widest strip, a half, a third, a quarter ... of the screen, whose image fits
// into the largest free block; 0 when not even a strip one column wide fits.
int StripWidth(uint32_t& size) {
  const int32_t free = MaxAvail();
  const int columns = GetMaxX() + 1;
  for (int d = 2; d <= columns; ++d) {
    const int w = columns / d;
    size = ImageSize(0, 0, w, GetMaxY());
    if (size > 0 && static_cast<int32_t>(size) < free) return w;
  }
  return 0;
}

[[noreturn]] void NotEnoughMemory() {
  StopGraphics();
  WriteLn("Not enough memory for animation");
  Halt(failureExitCode);
}

// Copies every column of the drawing page onto the other page, strip by strip
// from the left.
void CopyScreenToOtherPage(void* buffer, int stripWidth) {
  const int drawingPage = drawingOnPageZero ? 0 : 1;
  const int otherPage = 1 - drawingPage;
  const int maxX = GetMaxX();
  for (int left = 0; left <= maxX; left += stripWidth) {
    const int right = std::min(left + stripWidth, maxX + 1) - 1;
    GetImage(left, 0, right, GetMaxY(), buffer);
    SetActivePage(otherPage);
    PutImage(left, 0, buffer, NormalPut);
    SetActivePage(drawingPage);
  }
}

// On both pages: the viewport cleared with a one-pixel frame just outside it, which
// the per-frame clearing of the viewport leaves standing.
void FrameViewportOnBothPages(int16_t vNum) {
  for (int pass = 0; pass < 2; ++pass) {
    const ViewportRec& v = viewports[vNum];
    SetViewPort(v.left - 1, v.top - 1, v.right + 1, v.bottom + 1, true);
    ClearViewPort();
    Rectangle(0, 0, v.right - v.left + 2, v.bottom - v.top + 2);
    SetViewPort(v.left, v.top, v.right, v.bottom, true);
    FlipPages();
  }
}

// One frame: its steps, then its sample.
void AdvanceModel() {
  for (int i = 1; i <= displayEvery; ++i) AdvanceStep();
  RecordSample();
}

// A click anywhere (the left button let go) ends Go as Escape does, so the mouse
// cursor shows while Go runs. Button changes made before Go are forgotten, and the
// click that ends it is taken, so that neither chooses anything in the menu after.
void WatchForClicks() {
  LeftButtonReleases();
  ShowMouse();
}

bool Clicked() { return LeftButtonReleases() > 0; }

// Draws the string as it stands. Go shows an unstable run on the message line
// of both pages; Step, which the animation menu follows at once, on the note
// line that the menu leaves standing.
void DrawFrame(bool flip) {
  if (flip) {
    ReportUnstableMotion();
  } else {
    ShowUnstableMotionNote();
  }
  DrawStringCartoon();
  DrawGraphs();
  SelectViewport(cartoonViewport);
  if (flip) FlipPages();  // also clears the cartoon on the page drawn next
}

// After a change of the steps per frame: the time graphs' axes are drawn
// again for the new frame interval on both pages, and their curves start a
// new sweep from the left, so that no curve mixes two intervals.
void RestartGoPages() {
  HideMouse();
  EndAnimationPages();
  StartNewSweep();
  DrawGraphScreen();
  ShowMessage(GoMessage());
  SetColor(frameColor);
  PrepareAnimationPages(cartoonViewport);
  ShowMouse();
}

}  // namespace

std::string GoMessage() {
  std::string speed;
  if (framesPerStep > 1) {
    speed = "1 step every " + std::to_string(framesPerStep) + " frames";
  } else {
    speed = std::to_string(displayEvery) + (displayEvery == 1 ? " step" : " steps") + " a frame";
  }
  return "Press <ESC> to stop animation; + or - for speed: " + speed;
}

bool ChangeGoSpeed(char key) {
  if (key != '+' && key != '-') return false;
  const int16_t every = displayEvery;
  if (key == '+' && framesPerStep > 1) {
    framesPerStep = static_cast<int16_t>(framesPerStep / 2);
  } else if (key == '+') {
    displayEvery = std::max(displayEvery, std::min<int16_t>(static_cast<int16_t>(2 * displayEvery), maxStepsPerFrame));
  } else if (displayEvery > 1) {
    displayEvery = static_cast<int16_t>(std::max(displayEvery / 2, 1));
  } else {
    framesPerStep = std::min<int16_t>(static_cast<int16_t>(2 * framesPerStep), maxFramesPerStep);
  }
  if (displayEvery != every) ShowOptionInUse(displayEveryField);
  return true;
}

void AnimationFrame(bool flip) {
  AdvanceModel();
  DrawFrame(flip);
}

void Animate(char startKey) {
  DrawGraphScreen();
  const bool stepping = startKey == stepKey;
  SetColor(frameColor);
  if (stepping) {
    FillViewport(cartoonViewport);
  } else {
    if (displayEvery != 1) framesPerStep = 1;  // slow motion only below one step a frame
    ShowMessage(GoMessage());
    SetColor(frameColor);
    PrepareAnimationPages(cartoonViewport);
    WatchForClicks();
  }
  char key = startKey;
  int16_t held = 0;  // frames shown since the last step, in slow motion
  do {
    if (stepping || held == 0) {
      AnimationFrame(!stepping);
    } else {
      DrawFrame(true);  // slow motion: the last step again, flipped as a new frame
    }
    held = static_cast<int16_t>((held + 1) % framesPerStep);
    if (KeyPressed()) key = static_cast<char>(ReadKey());  // one character per frame
    if (!stepping && ChangeGoSpeed(key)) {
      RestartGoPages();
      held = 0;
      key = startKey;
    }
    if (!stepping && Clicked()) key = stepKey;
  } while (key != stepKey);
  if (stepping) return;  // the frame stays on the visible page 0
  HideMouse();
  ShowGoStopped();
}

void ShowGoStopped() {
  // Page 0 shows the final state whichever page held the last frame.
  EndAnimationPages();
  DrawStringCartoon();
  DrawGraphs();
  ShowMessage("");
  ShowUnstableMotionNote();
}

void FlipPages() {
  if (drawingOnPageZero) {
    SetVisualPage(0);
    SetActivePage(1);
  } else {
    SetVisualPage(1);
    SetActivePage(0);
  }
  drawingOnPageZero = !drawingOnPageZero;
  ClearViewPort();
}

void PrepareAnimationPages(int16_t vNum) {
  SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
  uint32_t size = 0;
  const int stripWidth = StripWidth(size);
  Mark(stripHeapMark);
  void* buffer = nullptr;
  if (stripWidth > 0) GetMem(buffer, size);
  if (buffer == nullptr) NotEnoughMemory();
  CopyScreenToOtherPage(buffer, stripWidth);
  FrameViewportOnBothPages(vNum);
}

void EndAnimationPages() {
  SetActivePage(0);
  SetVisualPage(0);
  drawingOnPageZero = true;
  Release(stripHeapMark);
}

void ShowGraphScreen() {
  DrawGraphScreen();
  SetColor(frameColor);
  FillViewport(cartoonViewport);
  DrawStringCartoon();
  DrawGraphs();
  ShowUnstableMotionNote();
}
