// The string's state in coarse words. Each sentence takes one look at the
// state: the drive record, the displacements and velocities of the moving
// points 2..N, their energies, the own modes, and the far end's watch.
//
// A wave's direction is the sign of the energy it carries: spring i, pulled
// out of line by y_i - y_(i+1), does work on its two ends at the rate
//   P_i = k_i (y_i - y_(i+1)) (v_i + v_(i+1)) / 2,
// positive when energy flows from point i towards point i+1 (to the right).
#include "display/StringWords.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "display/ProgramString.h"
#include "platform/Announce.h"
#include "platform/System.h"
#include "toolkit/Words.h"

FarEndWatchRecord farEndWatch;

namespace {

// The words said last, and when they were worked out (the clock, us).
std::string wordsSaid;
int64_t wordsClock = 0;
constexpr int64_t wordsInterval = 250'000;

// A swing smaller than this share of the cartoon's half height is less than
// about a pixel: the string shows no motion.
constexpr Real stillShare = 0.02;
// The far end is the last 15 % of the moving points (at least two).
constexpr Real farEndZoneShare = 0.15;
// A wave has reached the far end when this share of the string's energy is
// there; the far end is quiet again below the second.
constexpr Real arrivedShare = 0.05, quietShare = 0.01;
// A wave has left a reflecting end again once the far end's energy has fallen
// below this share of its highest since the wave arrived and flows out of it.
constexpr Real leftShare = 0.7;
// The points of a pulse swing at least this share of the largest swing.
constexpr Real swingShare = 0.2;
// Pulses cover at most half the string; more is waves along the string.
constexpr Real pulsesShare = 0.5;
// A wave runs one way when its net energy flow is this share of its flows' sizes.
constexpr Real runningShare = 0.3;
// A standing wave: one own mode holds this share of the energy.
constexpr Real standingShare = 0.8;
// A third of the string holds most of the energy with this share of it.
constexpr Real mostShare = 0.6;
// The bell has sunk below 1 % of its height 2.15 durations after its peak.
constexpr Real bellTail = 2.15;

std::string Number(Real x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", x);
  return text;
}

// The moving point that swings furthest from rest (point 2 on a still string).
int16_t LargestSwingPoint() {
  int16_t largest = 2;
  for (int16_t i = 3; i <= ActiveMassCount(); ++i)
    if (std::fabs(posY[i]) > std::fabs(posY[largest])) largest = i;
  return largest;
}

Real LargestSwing() { return ActiveMassCount() < 2 ? 0 : std::fabs(posY[LargestSwingPoint()]); }

bool StringIsStill() {
  Real half = (graphYMax - graphYMin) / 2 / 1000;  // the cartoon's half height, m
  if (!(half > 0) || !std::isfinite(half)) half = std::fabs(pulseAmplitude);
  return !(LargestSwing() >= stillShare * half) || ActiveMassCount() < 2;
}

// Point i's energy: its motion and half of each spring beside it; spring N,
// whose far end holds none, wholly point N's.
Real PointEnergy(int16_t i) {
  const int16_t n = ActiveMassCount();
  Real e = KineticEnergy(i) + 0.5 * (SpringEnergy(static_cast<int16_t>(i - 1)) + SpringEnergy(i));
  if (i == n) e += 0.5 * SpringEnergy(n);
  return e;
}

Real EnergyOf(int16_t first, int16_t last) {
  Real e = 0;
  for (int16_t i = first; i <= last; ++i) e += PointEnergy(i);
  return e;
}

int16_t FarEndZoneStart() {
  const int16_t n = ActiveMassCount();
  const auto count = static_cast<int16_t>(std::fmax(2, std::lround(farEndZoneShare * (n - 1))));
  return static_cast<int16_t>(std::fmax(2, n - count + 1));
}

Real SpringFlow(int16_t i) {
  return stiffness[i] * (posY[i] - posY[i + 1]) * 0.5 * (velY[i] + velY[i + 1]);
}

// Energy flowing into the far end's zone across its first spring, W.
Real FlowIntoFarEnd() {
  const int16_t z = FarEndZoneStart();
  return stiffness[z - 1] * (posY[z - 1] - posY[z]) * velY[z];
}

// ---- The drive ----

std::string DriveWords() {
  if (driveKind == handDrive) return Tr("Drive: the hand.");
  if (DriveSwitchedOff()) return Tr("Drive: off.");
  if (driveKind == oscillatorDrive) {
    std::string words = Tr("Drive: the oscillator at ") + Number(DriveFrequencyInUse()) + " Hz";
    if (driveMode > 0) words += Tr(", own frequency ") + std::to_string(driveMode);
    if (drive.state == driveStopping) words += Tr(", stopping at its next pass through 0");
    return words + ".";
  }
  const Real sinceStart = simTime - drive.pulseStart;
  if (!pulseEnded && pulseDuration > 0 && sinceStart < (2 + bellTail) * pulseDuration)
    return Tr("Drive: a pulse on its way from the driven end.");
  return Tr("Drive: nothing, the pulse has been sent.");
}

// ---- The shape: a standing wave, pulses or waves ----

// Whole phrases, so that each language says a count of loops its own way.
const char* const loopWords[] = {"no loops",   "one loop",   "two loops",   "three loops",
                                 "four loops", "five loops", "six loops",   "seven loops",
                                 "eight loops", "nine loops", "ten loops"};
const char* const halfLoopWords[] = {"half a loop",          "one and a half loops",   "two and a half loops",
                                     "three and a half loops", "four and a half loops", "five and a half loops",
                                     "six and a half loops",   "seven and a half loops", "eight and a half loops",
                                     "nine and a half loops",  "ten and a half loops"};

// A fixed far end's mode k has k loops; a free end's k - 1/2, its last a half
// loop ending at the free end.
std::string LoopWords(int16_t mode) {
  const int whole = farEnd != freeEnd ? mode : mode - 1;
  const char* const* words = farEnd != freeEnd ? loopWords : halfLoopWords;
  if (whole >= 0 && whole <= 10) return Tr(words[whole]);
  return std::to_string(whole) + Tr(farEnd != freeEnd ? " loops" : " and a half loops");
}

// The mode holding most of the energy when it holds nearly all, else 0.
int16_t StandingMode() {
  if (!FarEndReflects()) return 0;
  UpdateModeBasis();
  ProjectStringOnModes();
  int16_t best = 0;
  for (int16_t k = 1; k <= modeEnergies.count; ++k)
    if (best == 0 || modeEnergies.energy[k] > modeEnergies.energy[best]) best = k;
  if (best == 0 || !(modeEnergies.total > 0)) return 0;
  return modeEnergies.energy[best] >= standingShare * modeEnergies.total ? best : 0;
}

struct Swing {
  int16_t first = 0, last = 0, peak = 0;
};
constexpr int maxSwings = 3;

// The runs of points that swing at least swingShare of the largest swing (a
// single point below it does not split a run), the largest first; past
// maxSwings runs the answer is maxSwings + 1 and the order is not kept.
int FindSwings(Swing (&swings)[maxSwings]) {
  const Real limit = swingShare * LargestSwing();
  const int16_t n = ActiveMassCount();
  int count = 0;
  for (int16_t i = 2; i <= n; ++i) {
    if (!(std::fabs(posY[i]) >= limit)) continue;
    Swing* s = count > 0 ? &swings[count - 1] : nullptr;
    if (s != nullptr && i - s->last <= 2) {
      s->last = i;
    } else {
      if (count == maxSwings) return maxSwings + 1;
      swings[count++] = Swing{i, i, i};
      s = &swings[count - 1];
    }
    if (std::fabs(posY[i]) > std::fabs(posY[s->peak])) s->peak = i;
  }
  for (int a = 1; a < count; ++a)
    if (std::fabs(posY[swings[a].peak]) > std::fabs(posY[swings[0].peak])) std::swap(swings[0], swings[a]);
  return count;
}

// The share of the string's length, in tens of per cent (a place off the
// string, or none, as its nearer end); a share that rounds to an end is named
// as that end, as a pulse still leaving the driven end or arriving at the far one.
std::string AlongWords(int16_t point) {
  Real share = posX[point] / farEndX;
  if (!(share >= 0)) share = 0;
  if (share > 1) share = 1;
  const long percent = 10 * std::lround(share * 10);
  if (percent == 0) return Tr("at the driven end");
  if (percent == 100) return Tr("at the far end");
  return Tr("about ") + std::to_string(percent) + Tr(" % along");
}

// ", moving right" or ", moving left" by the net energy flow over springs
// first - 1 .. last; nothing when it flows both ways alike.
std::string DirectionWords(int16_t first, int16_t last, const char* moving) {
  Real net = 0, size = 0;
  for (int16_t i = static_cast<int16_t>(std::fmax(1, first - 1)); i <= std::fmin(ActiveMassCount(), last); ++i) {
    net += SpringFlow(i);
    size += std::fabs(SpringFlow(i));
  }
  const bool pulse = std::string_view(moving) == "moving";
  if (net > runningShare * size) return Tr(pulse ? ", moving right" : ", running right");
  if (net < -runningShare * size) return Tr(pulse ? ", moving left" : ", running left");
  return "";
}

std::string PulseWords(const Swing& s) {
  const std::string kind = Tr(posY[s.peak] < 0 ? "an upside-down pulse " : "a pulse ");
  return kind + AlongWords(s.peak) + DirectionWords(s.first, s.last, "moving");
}

std::string ShapeWords() {
  if (StringIsStill()) return Tr("The string is still.");
  const int16_t mode = StandingMode();
  if (mode > 0) return Tr("A standing wave with ") + LoopWords(mode) + ".";
  Swing swings[maxSwings];
  const int count = FindSwings(swings);
  int covered = 0;
  for (int a = 0; a < count && a < maxSwings; ++a) covered += swings[a].last - swings[a].first + 1;
  const int16_t n = ActiveMassCount();
  if (count <= 2 && covered <= pulsesShare * (n - 1)) {
    std::string words = PulseWords(swings[0]);
    if (count == 2) words += Tr(", and a smaller one: ") + PulseWords(swings[1]);
    words[0] = static_cast<char>(words[0] - 'a' + 'A');
    return words + ".";
  }
  return Tr("Waves along the string") + DirectionWords(2, n, "running") + Tr(", the largest swing ") +
         AlongWords(LargestSwingPoint()) + ".";
}

// ---- The far end and the energy ----

std::string FarEndWords() {
  const bool reflects = FarEndReflects();
  const std::string kind = Tr(farEnd == fixedEnd ? "fixed" : farEnd == freeEnd ? "free" : "absorbing");
  std::string what;
  switch (farEndWatch.event) {
    case FarEndEvent::Nothing: what = Tr("nothing has reached it yet"); break;
    case FarEndEvent::Arrived:
      what = Tr(reflects ? "a wave is reflecting there now" : "a wave is leaving the string there now");
      break;
    case FarEndEvent::Sent:
      what = Tr(!reflects              ? "the wave left the string there"
                : farEnd == fixedEnd ? "the wave reflected there upside down"
                                     : "the wave reflected there the right way up");
      break;
  }
  return Tr("Far end: ") + kind + ", " + what + ".";
}

std::string EnergyWords() {
  const char* const thirds[] = {"Energy: most of it in the left third.", "Energy: most of it in the middle third.",
                                "Energy: most of it in the right third."};
  Real share[3] = {};
  Real total = 0;
  for (int16_t i = 2; i <= ActiveMassCount(); ++i) {
    const int third = static_cast<int>(std::fmin(2, std::fmax(0, std::floor(3 * posX[i] / farEndX))));
    share[third] += PointEnergy(i);
    total += PointEnergy(i);
  }
  for (int t = 0; t < 3; ++t)
    if (total > 0 && share[t] >= mostShare * total) return Tr(thirds[t]);
  return Tr("Energy: spread along the string.");
}

// The far end is looked at four times while the fastest wave crosses its
// zone (v = h sqrt(k / m) on each half), and at least every 1000 steps.
int32_t FarEndLookSteps() {
  const int16_t n = ActiveMassCount();
  Real speed = 0;
  for (int16_t i : {int16_t{2}, n})
    if (PositiveFinite(masses[i]) && PositiveFinite(stiffness[i]))
      speed = std::fmax(speed, spacing * std::sqrt(stiffness[i] / masses[i]));
  const Real steps = farEndZoneShare * farEndX / speed / 4 / dt;
  if (!(steps >= 1)) return 1;
  return steps < 1000 ? static_cast<int32_t>(steps) : 1000;
}

}  // namespace

void WatchFarEndAfterStep() {
  if (stepCount % FarEndLookSteps() == 0) WatchFarEnd();
}

void WatchFarEnd() {
  if (stepCount == 0 || stepCount < farEndWatch.lastStep) farEndWatch = FarEndWatchRecord{};
  farEndWatch.lastStep = stepCount;
  FarEndWatchRecord& w = farEndWatch;
  const Real total = EnergyOf(2, ActiveMassCount());
  if (StringIsStill() || !(total > 0) || !std::isfinite(total)) {
    // A wave that leaves the string still has gone out through the far end.
    if (w.event == FarEndEvent::Arrived) w.event = FarEndEvent::Sent;
    w.quietSince = w.event == FarEndEvent::Sent;
    w.lastShare = 0;
    return;
  }
  const Real share = EnergyOf(FarEndZoneStart(), ActiveMassCount()) / total;
  switch (w.event) {
    case FarEndEvent::Nothing:
      if (share >= arrivedShare) w.event = FarEndEvent::Arrived;
      w.peakShare = share;
      break;
    case FarEndEvent::Arrived: {
      w.peakShare = std::fmax(w.peakShare, share);
      const bool leaving = FarEndReflects() ? FlowIntoFarEnd() < 0 && share < leftShare * w.peakShare
                                            : share < quietShare;
      if (leaving) {
        w.event = FarEndEvent::Sent;
        w.quietSince = false;
      }
      break;
    }
    case FarEndEvent::Sent:
      if (share < quietShare) w.quietSince = true;
      if (w.quietSince && share >= arrivedShare) {
        w.event = FarEndEvent::Arrived;
        w.peakShare = share;
      }
      break;
  }
  w.lastShare = share;
}

// Built by appending: a sum of strings draws a false overlap warning from g++.
std::string DescribeString() {
  std::string words = DriveWords();
  words += ' ';
  if (MotionUnstable()) {
    words += Tr(unstableMotionMessage);
    words += '.';
    return words;
  }
  words += ShapeWords();
  words += ' ';
  words += FarEndWords();
  if (StringIsStill()) return words;
  words += ' ';
  words += EnergyWords();
  return words;
}

void AnnounceStringWords(bool now) {
  const int64_t clock = ClockMicros();
  if (!now && clock - wordsClock < wordsInterval && clock >= wordsClock) return;
  wordsClock = clock;
  std::string words = DescribeString();
  if (words == wordsSaid) return;
  wordsSaid = std::move(words);
  Announce(AnnounceKind::State, wordsSaid);
}

void ForgetStringWords() {
  farEndWatch = FarEndWatchRecord{};
  wordsSaid.clear();
  wordsClock = 0;
}

void AnnounceAction(const std::string& words) { Announce(AnnounceKind::Action, words); }

std::string TimeWords() {
  char text[48];
  std::snprintf(text, sizeof text, "t = %.6g s", simTime);
  return text;
}
