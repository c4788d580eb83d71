// Batch runs: the current string and options run from t = 0 without a window,
// and what Go would show written out; and the run in progress saved from the
// animation menu.
//
// A picture at time T is the graph screen that Go leaves when it is stopped
// after the last frame it shows by T: the frames drawn by the animation's own
// routine, then the stop's redraw on page 0, the blank message line and the
// animation menu's bar. That screen follows from the run's state alone (every
// frame clears or fills the areas it draws in), so a GIF is made by going on and
// stopping again for each of its pictures.
//
// The numbers so far of the run in progress are made by running the model again
// from its start to the present step: the model is deterministic, so the run
// ends where it stands; the state is saved before and put back after, and
// the trace buffers (whose samples follow the frames shown, not the steps)
// come back as they were. That part serves the browser too; the batch runs,
// on the headless backend, are the desktop's.
#include "shell/BatchRun.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "display/Animation.h"
#include "display/Cartoon.h"
#include "display/GraphScreen.h"
#include "display/Graphs.h"
#include "model/Drive.h"
#include "model/EnergyBalance.h"
#include "model/ModeEnergies.h"
#include "model/ModelState.h"
#include "model/Pulse.h"
#include "model/Stability.h"
#include "model/Stepping.h"
#include "platform/Backend.h"
#include "platform/Graphics.h"
#include "platform/System.h"
#include "shell/BatchOutput.h"
#include "shell/CommandLine.h"
#include "shell/MainProgram.h"
#include "toolkit/Menus.h"
#include "toolkit/Screen.h"
#include "toolkit/Viewports.h"
#ifndef __EMSCRIPTEN__
#include "platform/headless/Headless.h"
#endif

namespace {

// ---- The run ----

// ---- The run in progress ----

// What running the model again changes: the moving state, the far end's ring,
// the time, the trace samples and the stability watch.
struct RunState {
  Real simTime, sampleTime;
  DriveRecord drive;
  int16_t ringIndex, sampleIndex;
  bool pulseEnded;
  PointArray posX, posY, velX, velY, accX, accY;
  RealArray ringX, ringY, ringVX, ringVY, trace1, trace2;
  EnergyBalanceRecord balance;
  RealArray balanceTraces[balanceTraceCount + 1];
  StabilityWatchRecord watch;
};
RunState savedRun;

template <class T>
void CopyArray(T& to, const T& from) {
  std::memcpy(&to, &from, sizeof to);
}

void SaveRunState() {
  savedRun.simTime = simTime;
  savedRun.sampleTime = sampleTime;
  savedRun.drive = drive;
  savedRun.ringIndex = ringIndex;
  savedRun.sampleIndex = sampleIndex;
  savedRun.pulseEnded = pulseEnded;
  CopyArray(savedRun.posX, posX), CopyArray(savedRun.posY, posY), CopyArray(savedRun.velX, velX);
  CopyArray(savedRun.velY, velY), CopyArray(savedRun.accX, accX), CopyArray(savedRun.accY, accY);
  CopyArray(savedRun.ringX, ringX), CopyArray(savedRun.ringY, ringY), CopyArray(savedRun.ringVX, ringVX);
  CopyArray(savedRun.ringVY, ringVY), CopyArray(savedRun.trace1, trace1), CopyArray(savedRun.trace2, trace2);
  savedRun.balance = energyBalance;
  CopyArray(savedRun.balanceTraces, balanceTraces);
  savedRun.watch = StabilityWatch();
}

void RestoreRunState() {
  simTime = savedRun.simTime;
  sampleTime = savedRun.sampleTime;
  drive = savedRun.drive;
  ringIndex = savedRun.ringIndex;
  sampleIndex = savedRun.sampleIndex;
  pulseEnded = savedRun.pulseEnded;
  CopyArray(posX, savedRun.posX), CopyArray(posY, savedRun.posY), CopyArray(velX, savedRun.velX);
  CopyArray(velY, savedRun.velY), CopyArray(accX, savedRun.accX), CopyArray(accY, savedRun.accY);
  CopyArray(ringX, savedRun.ringX), CopyArray(ringY, savedRun.ringY), CopyArray(ringVX, savedRun.ringVX);
  CopyArray(ringVY, savedRun.ringVY), CopyArray(trace1, savedRun.trace1), CopyArray(trace2, savedRun.trace2);
  energyBalance = savedRun.balance;
  CopyArray(balanceTraces, savedRun.balanceTraces);
  RestoreStabilityWatch(savedRun.watch);
}

// Whether the run made again stands where the run in progress stood.
bool RunRepeated() {
  return simTime == savedRun.simTime && std::memcmp(posX, savedRun.posX, sizeof posX) == 0 &&
         std::memcmp(posY, savedRun.posY, sizeof posY) == 0 && std::memcmp(velX, savedRun.velX, sizeof velX) == 0 &&
         std::memcmp(velY, savedRun.velY, sizeof velY) == 0;
}

// The run from its start to its present time: a row at t = 0, one every
// displayEvery steps and, when the present time falls between, one at it.
bool WriteRunSoFar(FILE* stream, bool& repeated) {
  SaveRunState();
  InitialState();
  WriteCsvHeader(stream);
  WriteCsvRow(stream);
  int64_t steps = 0;
  while (simTime < savedRun.simTime && simTime + dt > simTime) {
    AdvanceStep();
    if (++steps % displayEvery == 0) WriteCsvRow(stream);
  }
  if (steps % displayEvery != 0) WriteCsvRow(stream);
  repeated = RunRepeated();
  RestoreRunState();
  return std::ferror(stream) == 0;
}

constexpr int maxSaveNumber = 9999;

// Names the two finished files ventaris-<n>.png and .csv with the first n that
// neither name is taken for.
bool NameRunFiles(OutputFile& picture, OutputFile& numbers, std::string& message) {
  for (int n = 1; n <= maxSaveNumber; ++n) {
    const std::string stem = "ventaris-" + std::to_string(n);
    int errorNumber = 0;
    const std::string temporary = picture.temporaryPath;
    if (!NameOutput(picture, stem + ".png", false, errorNumber)) {
      if (errorNumber == EEXIST) continue;
      message = "Not saved: " + CannotWrite(stem + ".png", errorNumber);
      return false;
    }
    if (NameOutput(numbers, stem + ".csv", false, errorNumber)) {
      message = "Saved " + stem + ".png and " + stem + ".csv";
      return true;
    }
    // The picture's name goes back to its temporary one for the next pair of
    // names (or, failing that, the picture is removed with the temporary files).
    const bool back = std::rename((stem + ".png").c_str(), temporary.c_str()) == 0;
    picture.temporaryPath = back ? temporary : stem + ".png";
    if (!back || errorNumber != EEXIST) {
      message = "Not saved: " + CannotWrite(stem + ".csv", errorNumber);
      return false;
    }
  }
  message = "Not saved: ventaris-1 to ventaris-9999 are all taken";
  return false;
}

}  // namespace

bool SaveRunFiles(std::string& message) {
  message.clear();
  OutputFile picture, numbers;
  std::string error;
  bool repeated = true;
  SetPictureWidth(minPictureWidth);
  if (OpenOutput(picture, "ventaris.png", error) && !WritePicturePng(picture.stream, PageData(VisualPage())))
    error = CannotWrite(picture.path, EIO);
  if (error.empty()) CloseOutput(picture, error);
  if (error.empty() && OpenOutput(numbers, "ventaris.csv", error) && !WriteRunSoFar(numbers.stream, repeated))
    error = CannotWrite(numbers.path, EIO);
  if (error.empty()) CloseOutput(numbers, error);
  if (error.empty() && !repeated) error = "the run has changed since its start and cannot be repeated";
  const bool saved = error.empty() && NameRunFiles(picture, numbers, message);
  if (!error.empty()) message = "Not saved: " + error;
  AbandonOutput(picture);
  AbandonOutput(numbers);
  if (message.size() > 80) message.resize(80);
  return saved;
}

// ---- Batch runs (the desktop's) ----

#ifdef __EMSCRIPTEN__

int RunBatch(const BatchRequest&) {
  std::fprintf(stderr, "ventaris: the batch outputs are the desktop program's\n");
  return 1;
}

#else

namespace {

// A time given in a few decimals names a frame whose own time, a sum of steps,
// may lie a rounding error later: a millionth of a frame's slack counts it.
constexpr double frameSlack = 1e-6;
constexpr double longestTime = 1e9;  // s: beyond that no run ends in reasonable time
constexpr double highestFrameRate = 100;  // a GIF's delays are hundredths of a second

// The whole frames Go shows by time t, each displayEvery steps of dt.
int64_t FramesBy(double t) {
  const double frames = std::floor(t / (dt * displayEvery) + frameSlack);
  return std::isfinite(frames) && frames > 0 ? static_cast<int64_t>(std::min(frames, 1e15)) : 0;
}

bool RequestMakesSense(const BatchRequest& request, std::string& reason) {
  if (!(request.time >= 0 && request.time <= longestTime)) {
    reason = "the time must be from 0 to 1e9 s";
  } else if (request.kind != BatchKind::Csv && request.kind != BatchKind::ModesCsv &&
             (request.width < minPictureWidth || request.width > maxPictureWidth)) {
    reason = "the width must be from " + std::to_string(minPictureWidth) + " to " +
             std::to_string(maxPictureWidth) + " pixels";
  } else if (request.kind == BatchKind::Gif && !(request.fps > 0 && request.fps <= highestFrameRate)) {
    reason = "the frame rate must be above 0 and at most 100 frames a second";
  } else if (!(dt > 0) || displayEvery < 1) {
    reason = "the run has no time step";
  } else {
    return true;
  }
  return false;
}

// ---- The graph screen ----

// The program as it stands when Go is chosen: graphics open on the headless
// backend (with today's date in the date box, as the window shows it), the
// graph screen laid out for the string, the run at t = 0.
void StartGraphScreen() {
  UseHeadlessBackend();
  ResetScreenSettings();  // the screen toolkit as at program start, like the pages
  drawingOnPageZero = true;
  uint16_t year = 0, month = 0, day = 0;
  LocalDate(year, month, day);
  SetHeadlessDate(year, month, day);
  graphDriver = VGA;
  graphMode = VGAMed;
  StartGraphics();
  viewportFillColor = 0;
  FillSampleAxis();
  BuildAnimationMenu();
  SetUpGraphScreen();
  InitialState();
}

// Go chosen from the animation menu, stopped after the given number of frames
// as Escape stops it, and the menu's bar drawn again over the graphs. The
// message Go shows while it runs is left out: the stop blanks the message line.
void GoFor(int64_t frames) {
  DrawGraphScreen();
  SetColor(frameColor);
  PrepareAnimationPages(cartoonViewport);
  for (int64_t k = 0; k < frames; ++k) AnimationFrame(true);
  ShowGoStopped();
  SetTextStyle(menuFont, HorizDir, menuCharSize);
  DrawMenuBar(animationMenu);
}

// ---- The outputs ----

// Opens the output, lets write fill it and names it; 0, or 1 with the reason
// on standard error. Whatever happens, no temporary file is left.
template <class Write>
int WriteWhole(const std::string& path, Write write) {
  OutputFile file;
  std::string error;
  if (OpenOutput(file, path, error)) {
    errno = 0;
    bool written = false;
    try {
      written = write(file.stream);
    } catch (...) {  // the program halted on the way
      AbandonOutput(file);
      throw;
    }
    int errorNumber = 0;
    if (!written) {
      error = CannotWrite(path, errno != 0 ? errno : EIO);
      AbandonOutput(file);
    } else if (CloseOutput(file, error) && !NameOutput(file, path, true, errorNumber)) {
      error = CannotWrite(path, errorNumber);
      AbandonOutput(file);
    }
  }
  if (error.empty()) return 0;
  std::fprintf(stderr, "ventaris: %s\n", error.c_str());
  return 1;
}

int RunPng(const BatchRequest& request) {
  StartGraphScreen();
  GoFor(FramesBy(request.time));
  SetPictureWidth(request.width);
  return WriteWhole(request.path, [](FILE* stream) { return WritePicturePng(stream, PageData(VisualPage())); });
}

// The GIF's pictures are 1/fps apart; each is held until the next, its delay
// rounded so that the delays add up to the pictures' times.
int DelayAfter(int64_t picture, double fps) {
  return static_cast<int>(std::lround(100 * (picture + 1) / fps) - std::lround(100 * picture / fps));
}

bool WriteGif(FILE* stream, const BatchRequest& request) {
  if (!OpenGifMovie(stream)) {
    CloseGifMovie();
    return false;
  }
  const int64_t pictures = static_cast<int64_t>(std::floor(request.time * request.fps + frameSlack)) + 1;
  int64_t framesShown = 0;
  GoFor(0);
  for (int64_t j = 0; j < pictures; ++j) {
    const int64_t frames = FramesBy(static_cast<double>(j) / request.fps);
    if (frames > framesShown) GoFor(frames - framesShown);
    framesShown = std::max(frames, framesShown);
    AddGifFrame(PageData(VisualPage()), DelayAfter(j, request.fps));
  }
  return CloseGifMovie();
}

int RunGif(const BatchRequest& request) {
  StartGraphScreen();
  SetPictureWidth(request.width);
  return WriteWhole(request.path, [&request](FILE* stream) { return WriteGif(stream, request); });
}

// The numbers of a run: the header, a row at t = 0 and one after every frame;
// the modes' numbers need the modes, worked out once for the string and far
// end of the run.
struct CsvRows {
  void (*header)(FILE*);
  void (*row)(FILE*);
  bool needsModes;
};
constexpr CsvRows stringRows{WriteCsvHeader, WriteCsvRow, false};
constexpr CsvRows modeRows{WriteModesCsvHeader, WriteModesCsvRow, true};

bool WriteFrameRows(FILE* stream, int64_t frames, const CsvRows& rows) {
  rows.header(stream);
  rows.row(stream);
  for (int64_t k = 0; k < frames; ++k) {
    for (int16_t i = 1; i <= displayEvery; ++i) AdvanceStep();
    rows.row(stream);
  }
  return std::ferror(stream) == 0;
}

int RunCsv(const BatchRequest& request, const CsvRows& rows) {
  InitialState();
  if (rows.needsModes) UpdateModeBasis();
  return WriteWhole(request.path,
                    [&](FILE* stream) { return WriteFrameRows(stream, FramesBy(request.time), rows); });
}

}  // namespace

int RunBatch(const BatchRequest& request) {
  std::string reason;
  if (!RequestMakesSense(request, reason)) {
    std::fprintf(stderr, "ventaris: %s\n", reason.c_str());
    return usageErrorCode;
  }
  try {
    switch (request.kind) {
      case BatchKind::Png: return RunPng(request);
      case BatchKind::Gif: return RunGif(request);
      case BatchKind::Csv: return RunCsv(request, stringRows);
      case BatchKind::ModesCsv: return RunCsv(request, modeRows);
    }
  } catch (const ProgramHalt&) {  // graphics refused, or no memory for Go's pages
    std::fprintf(stderr, "ventaris: the graph screen could not be drawn for '%s'\n", request.path.c_str());
  }
  return 1;
}

#endif
