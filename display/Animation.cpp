// The animation loop. Go shows a picture at the display's rate and each
// picture the model after the whole steps due at the pace in use (GoPace.h);
// the time graphs take a sample every displayEvery steps. Step draws one
// picture of displayEvery steps (up to the next sample), as the batch
// pictures are made.
//
// Go double-buffers on the two display pages: the static screen is copied once to
// the other page through a strip buffer from the heap, then every frame is drawn on
// the hidden page and shown by a flip. Step draws a single frame straight onto the
// visible page 0. Go ends on Escape or on a click anywhere.
//
// While Go runs, + and - change the pace without a new run, and the live keys
// (LiveKeys.h) change the drive, the damping and K of the moving string; the
// message line shows the pace and the last change.
//
//   state                    active  visible  drawingOnPageZero
//   idle                     0       0        true
//   after the preparation    0       1        true
//   after an odd frame       1       0        false
//   after an even frame      0       1        true
#include "display/Animation.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "display/Cartoon.h"
#include "display/GoPace.h"
#include "display/GraphScreen.h"
#include "display/LiveKeys.h"
#include "display/Graphs.h"
#include "display/OptionsScreen.h"
#include "display/StabilityReport.h"
#include "display/StringSound.h"
#include "display/StringWords.h"
#include "display/ProgramString.h"
#include "model/ModelState.h"
#include "model/Samples.h"
#include "model/Stepping.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/TextEncoding.h"
#include "toolkit/Mouse.h"
#include "toolkit/Screen.h"
#include "toolkit/Viewports.h"
#include "toolkit/Words.h"

bool drawingOnPageZero = true;
HeapMark stripHeapMark = 0;

// The message line while Go runs, drawn on both pages after a change.
std::string goChange;
int16_t goMessagePages = 0;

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
  WriteLn(Tr("Not enough memory for animation"));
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

// One frame of Step and of the batch pictures: the steps up to the next sample
// (displayEvery of them after a sample), then the sample.
void AdvanceModel() {
  const int32_t steps = std::max<int32_t>(1, displayEvery - StepsSinceSample());
  for (int32_t i = 1; i <= steps; ++i) {
    AdvanceStep();
    WatchFarEndAfterStep();
  }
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
  if (flip && goMessagePages > 0) {
    ShowMessage(GoMessage());
    --goMessagePages;
  }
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

}  // namespace

// The static screen drawn again under Go on both pages, the run and the time
// graphs' samples as they are.
void RedrawGoScreen() {
  HideMouse();
  EndAnimationPages();
  DrawGraphScreen();
  ShowMessage(GoMessage());
  SetColor(frameColor);
  PrepareAnimationPages(cartoonViewport);
  ShowMouse();
}

namespace {

// One picture of Go: the steps due at the pace, then the string as it stands.
void GoPicture() {
  if (goPace.picturePerSample) {
    AdvanceModel();
  } else {
    MakeStepsDue(StepsDue());
  }
  if (AccountPace()) goMessagePages = 2;
  SoundStringNow();
  DrawFrame(true);
  AnnounceStringWords(false);  // a few times a second, and only new words
}

// The pace and, for as long as it is on, the sound's state.
std::string PaceWords(bool withMachine) {
  return Tr("pace ") + PaceText(withMachine) + (StringSoundOn() ? Tr(", sound on") : "");
}

// The first of the texts that the message line shows whole, else the last.
std::string FirstThatFits(std::initializer_list<std::string> texts) {
  for (const std::string& text : texts)
    if (GlyphCount(text) <= messageRoom) return text;
  return *(texts.end() - 1);
}

}  // namespace

// The message line during Go: the keys and the pace, or the pace and the last
// change; shorter forms when a language's words, the machine's note or the
// sound leave the full one too long for the line.
std::string GoMessage() {
  if (!goChange.empty())
    return FirstThatFits({PaceWords(true) + "; " + goChange, PaceWords(false) + "; " + goChange, goChange});
  return FirstThatFits({Tr("Press <ESC> to stop animation; + or - for ") + PaceWords(true),
                        Tr("<ESC> stops; + or - for ") + PaceWords(true),
                        Tr("<ESC> stops; + or - for ") + PaceWords(false)});
}

void ShowGoChange(const std::string& change) {
  goChange = change;
  goMessagePages = 2;
  AnnounceAction(change);
}

void ShowGoMessageAgain() {
  goMessagePages = 2;
  AnnounceAction(Tr("pace ") + PaceText());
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
    goChange = driveKind == handDrive ? Tr("<ESC> stops; the pointer, Up and Down move the end") : "";
    goMessagePages = 0;
    ShowMessage(GoMessage());
    SetColor(frameColor);
    PrepareAnimationPages(cartoonViewport);
    WatchForClicks();
    StartPaceClock();
    AnnounceAction(Tr("Go at ") + TimeWords() + Tr(", pace ") + PaceText() + Tr("; Escape stops"));
    AnnounceStringWords(true);
  }
  char key = startKey;
  do {
    if (stepping) {
      AnimationFrame(false);
    } else {
      GoPicture();
    }
    if (KeyPressed()) key = static_cast<char>(ReadKey());  // one key per frame
    if (!stepping && key != stepKey && key != startKey) {
      HandleGoKey(key);
      key = startKey;
    }
    // The clicks first: following the pointer reads the mouse, which would
    // take a button's change before the count of releases saw it.
    if (!stepping && Clicked() && !PointerIsTheHands()) key = stepKey;
    if (!stepping) FollowPointer();
  } while (key != stepKey);
  if (stepping) {
    AnnounceStringWords(true);
    AnnounceAction(Tr("Step to ") + TimeWords());
    return;  // the frame stays on the visible page 0
  }
  if (StringSoundOn()) QuietStringSound();
  HideMouse();
  ShowGoStopped();
  AnnounceAction(Tr("Stopped at ") + TimeWords());
  AnnounceStringWords(true);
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
