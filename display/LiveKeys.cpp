/*
 * Turns keys and pointer movements into changes of the drive, the string and the display.
 * HandleGoKey offers each key to the pace control first and hands what is left to one small
 * handler per action. A handler checks that the change applies, makes it through the model's or
 * display's own functions, and reports the outcome or the refusal on the message line; hand
 * movements give no message. The pointer and the arrow keys share one hand target, held in metres
 * while the cartoon's scale is in millimetres.
 */
#include "display/LiveKeys.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "display/Animation.h"
#include "display/GoPace.h"
#include "display/GraphScreen.h"
#include "display/ModeGraphs.h"
#include "display/ProgramString.h"
#include "display/StringSound.h"
#include "display/Trace.h"
#include "model/Drive.h"
#include "model/LiveChanges.h"
#include "model/ModelState.h"
#include "model/OwnFrequencies.h"
#include "model/Validation.h"
#include "platform/Input.h"
#include "platform/Palette.h"
#include "toolkit/Mouse.h"
#include "toolkit/Words.h"

namespace {

// These are factors, not increments: the opposite key divides by the same factor, so a press each
// way returns to the old value apart from rounding.
constexpr Real fineStep = 1.01, coarseStep = 1.1, amplitudeStep = 1.1, springStep = 1.1;
// A key moves the hand by this share of the cartoon's height.
constexpr Real handKeyShare = 0.05;

// Four significant digits, with an exponent for large or tiny values: 0.123456 gives 0.1235 and
// 123456 gives 1.235e+05.
std::string Number(Real x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", x);
  return text;
}

// A change accepted: the message line shows it.
void Accepted(const std::string& what) { ShowGoChange(what); }

bool OscillatorKey() {
  if (driveKind == oscillatorDrive) return true;
  ShowGoChange(Tr("the frequency keys change the sine drive (drive 2)"));
  return false;
}

// The refusal is checked before anything changes, so its message can still quote the old
// frequency. Mode 0 ties the frequency to no mode.
void SetFrequency(Real f, int16_t mode, const std::string& note) {
  const std::string refusal = FrequencyRefusal(f);
  if (!refusal.empty()) {
    ShowGoChange(TrFilled(refusal) + Tr(": f stays ") + Number(driveFrequency) + " Hz");
    return;
  }
  ChangeDriveFrequency(f, mode);
  Accepted("f = " + Number(f) + " Hz" + note);
}

void ScaleFrequency(Real factor) {
  if (OscillatorKey()) SetFrequency(driveFrequency * factor, 0, "");
}

// The resonance finder: the nearest own frequency above (or below) the
// oscillator's; an absorbing end's string has the fixed end's.
void FindOwnFrequency(bool up) {
  if (!OscillatorKey()) return;
  UpdateOwnFrequencies(springConstant, farEnd);
  int16_t found = 0;
  // The search relies on frequencies rising with n: upward it stops at the first match, downward
  // it keeps overwriting found, so the last one below remains. With 10, 20 and 30 Hz and the drive
  // at 20, up finds 3 and down finds 1; the 1e-9 margin keeps rounding from finding 20 again.
  for (int16_t n = 1; n <= ownModes.count; ++n) {
    const Real f = ownModes.frequency[n];
    if (up && f > driveFrequency * (1 + 1e-9)) {
      found = n;
      break;
    }
    if (!up && f < driveFrequency * (1 - 1e-9)) found = n;
  }
  if (found == 0) {
    ShowGoChange(std::string(Tr("no own frequency ")) + Tr(up ? "above " : "below ") + Number(driveFrequency) + " Hz");
    return;
  }
  // With mode 0, a later change of K leaves the drive's frequency alone, as there is no mode to
  // follow.
  const int16_t mode = FarEndReflects() ? found : 0;
  SetFrequency(ownModes.frequency[found], mode, ", own frequency " + std::to_string(found));
}

void ScaleAmplitude(Real factor) {
  if (driveKind == handDrive) {
    ShowGoChange(Tr("the hand sets its own amplitude"));
    return;
  }
  ChangeDriveAmplitude(pulseAmplitude * factor);
  Accepted(Tr("amplitude ") + Number(pulseAmplitude * 1000) + " mm");
}

void StepDamping(bool up) {
  const Real gamma = NextDampingRate(dampingRate, up);
  const std::string refusal = ChangeDamping(gamma);
  if (!refusal.empty()) {
    ShowGoChange(TrFilled(refusal));
    return;
  }
  Accepted(Tr("damping ") + Number(dampingRate) + " 1/s");
}

// A refusal returns before the drive is retuned or the graphs are touched. The mode's frequency is
// looked up after the change, so it belongs to the new K.
void ScaleSpringConstant(Real factor) {
  const std::string refusal = ChangeSpringConstant(springConstant * factor);
  if (!refusal.empty()) {
    ShowGoChange(TrFilled(refusal));
    return;
  }
  // A mode keeps its number: the oscillator follows that mode's new frequency.
  if (driveKind == oscillatorDrive && driveMode > 0) {
    const Real f = OwnFrequencyOfMode(driveMode);
    if (f > 0) ChangeDriveFrequency(f, driveMode);
  }
  Accepted("K = " + Number(springConstant) + " N/m");
  if (plotType == modesPlot) {
    FollowNewOwnFrequencies();
    RedrawGoScreen();
  }
}

void SwitchDrive() {
  if (DriveSwitchedOff()) {
    SwitchDriveOn();
    ShowGoChange(Tr("drive on"));
  } else {
    SwitchDriveOff(simTime);
    ShowGoChange(Tr("drive off"));
  }
}

// The cartoon shows displacements in mm from graphYMin to graphYMax.
void MoveHandBy(int direction) {
  if (driveKind != handDrive) return;
  // One press in metres: a range of -10 to 10 mm gives 0.05 * 20 / 1000 = 0.001 m.
  const Real step = handKeyShare * (graphYMax - graphYMin) / 1000;
  const Real top = graphYMax / 1000, bottom = graphYMin / 1000;
  // Steps add to the target, not to a measured position, so quick presses accumulate; the result
  // is held within the cartoon's range.
  Real y = drive.handTarget + direction * step;
  y = y > top ? top : (y < bottom ? bottom : y);
  SetHandTarget(y);
}

void HandleExtendedKey(unsigned char scan) {
  switch (scan) {
    case scanRightKey: ScaleFrequency(fineStep); break;
    case scanLeftKey: ScaleFrequency(1 / fineStep); break;
    case scanPageUpKey: ScaleFrequency(coarseStep); break;
    case scanPageDownKey: ScaleFrequency(1 / coarseStep); break;
    case scanUpKey: MoveHandBy(1); break;
    case scanDownKey: MoveHandBy(-1); break;
    default: break;
  }
}

// The length is read after the switch, so the message tells the new state.
void SwitchTraceKey() {
  SwitchTrace();
  Accepted(TraceLength() > 0 ? Tr("trace of the last ") + std::to_string(TraceLength()) + Tr(" shapes on")
                             : Tr("trace off"));
}

void SwitchSoundKey() {
  SwitchStringSound();
  Accepted(Tr(StringSoundOn() ? "each mode sounds at 1000 times its frequency" : "sound off"));
}

void SwitchPaletteKey() {
  const bool projector = PaletteInUse() != PaletteChoice::projector;
  SetPalette(projector ? PaletteChoice::projector : PaletteChoice::standard);
  Accepted(Tr(projector ? "projector palette: dark on white" : "standard palette"));
}

}  // namespace

void HandleGoKey(char key) {
  if (ChangePace(key)) {
    ShowGoMessageAgain();
    return;
  }
  switch (key) {
    // A zero character announces an extended key whose scan code is the next read; left unread,
    // that code would be taken for an ordinary key.
    case 0: HandleExtendedKey(static_cast<unsigned char>(ReadKey())); break;
    case ']': FindOwnFrequency(true); break;
    case '[': FindOwnFrequency(false); break;
    case 'A': ScaleAmplitude(amplitudeStep); break;
    case 'a': ScaleAmplitude(1 / amplitudeStep); break;
    case 'D': StepDamping(true); break;
    case 'd': StepDamping(false); break;
    case 'K': ScaleSpringConstant(springStep); break;
    case 'k': ScaleSpringConstant(1 / springStep); break;
    case 'O':
    case 'o': SwitchDrive(); break;
    case 'T':
    case 't': SwitchTraceKey(); break;
    case 'P':
    case 'p': SwitchPaletteKey(); break;
    case 'S':
    case 's': SwitchSoundKey(); break;
    default: break;
  }
}

// The pointer counts while it stands over the cartoon (a finger that touches
// it, the mouse that moves over it); elsewhere the hand stays where it was.
void FollowPointer() {
  if (driveKind != handDrive) return;
  Real x = 0, y = 0;
  bool inside = false;
  PointerToWorld(x, y, cartoonViewport, cartoonScale, inside);
  if (inside) SetHandTarget(y / 1000);
}

// Makes the same test as FollowPointer but moves nothing, so a caller can ask whether the pointer
// is steering the hand.
bool PointerIsTheHands() {
  if (driveKind != handDrive) return false;
  Real x = 0, y = 0;
  bool inside = false;
  PointerToWorld(x, y, cartoonViewport, cartoonScale, inside);
  return inside;
}
