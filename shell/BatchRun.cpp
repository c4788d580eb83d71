// Batch runs: the current string and options run from t = 0 without a window,
// on the headless backend, and what Go would show written out (the desktop's;
// the run in progress saved from the animation menu is RunFiles.cpp).
//
// A picture at time T is the graph screen that Go leaves when it is stopped
// after the last frame it shows by T: the frames drawn by the animation's own
// routine, then the stop's redraw on page 0, the blank message line and the
// animation menu's bar. That screen follows from the run's state alone (every
// frame clears or fills the areas it draws in), so a GIF is made by going on and
// stopping again for each of its pictures.
//
// A run's size is worked out before it starts and a run past the limits is
// refused; a long one shows its progress on a terminal.
#include "shell/BatchRun.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "display/Animation.h"
#include "display/Cartoon.h"
#include "display/GraphScreen.h"
#include "display/StringWords.h"
#include "display/Graphs.h"
#include "display/ProgramString.h"
#include "model/Drive.h"
#include "model/EnergyBalance.h"
#include "model/Guards.h"
#include "model/ModeEnergies.h"
#include "model/ModelState.h"
#include "model/Pulse.h"
#include "model/Stability.h"
#include "model/Stepping.h"
#include "output/GifMovie.h"
#include "output/OutputFile.h"
#include "output/Pictures.h"
#include "output/Progress.h"
#include "output/RunEstimate.h"
#include "output/RunRows.h"
#include "platform/Backend.h"
#include "platform/Graphics.h"
#include "platform/ModeVoices.h"
#include "platform/System.h"
#include "platform/headless/Headless.h"
#include "shell/CommandLine.h"
#include "shell/Complaints.h"
#include "shell/MainProgram.h"
#include "shell/SoundFile.h"
#include "toolkit/Menus.h"
#include "toolkit/Screen.h"
#include "toolkit/Viewports.h"
#include "toolkit/Words.h"

namespace {

// A time given in a few decimals names a frame whose own time, a sum of steps,
// may lie a rounding error later: a millionth of a frame's slack counts it.
constexpr double frameSlack = 1e-6;
constexpr double highestFrameRate = 100;  // a GIF's delays are hundredths of a second
// A GIF's delay is a 16-bit count of hundredths: a picture is held at most
// 655.35 s, so at least 1 / 655.35 pictures a second.
constexpr int longestDelay = 65535;
constexpr double lowestFrameRate = 100.0 / longestDelay;

// The whole frames Go shows by time t, each displayEvery steps of dt, as many
// as they are (the estimate's count) and as the loops count them.
double FrameCount(double t) {
  const double frames = std::floor(t / (dt * displayEvery) + frameSlack);
  return frames > 0 ? frames : 0;
}
int64_t FramesBy(double t) { return static_cast<int64_t>(std::min(FrameCount(t), 1e15)); }

double PictureCount(const BatchRequest& request) { return std::floor(request.time * request.fps + frameSlack) + 1; }

bool RequestMakesSense(const BatchRequest& request, std::string& reason) {
  if (!(request.time >= 0 && std::isfinite(request.time))) {
    reason = "the time must be 0 s or more";
  } else if ((request.kind == BatchKind::Png || request.kind == BatchKind::Gif) &&
             (request.width < minPictureWidth || request.width > maxPictureWidth)) {
    reason = "the width must be from " + std::to_string(minPictureWidth) + " to " +
             std::to_string(maxPictureWidth) + " pixels";
  } else if (request.kind == BatchKind::Gif &&
             !(request.fps >= lowestFrameRate * (1 - 1e-12) && request.fps <= highestFrameRate)) {
    reason = "the frame rate must be from 1/655.35 (a GIF holds a picture at most 655.35 s) to 100 pictures a second";
  } else if (!(dt > 0) || displayEvery < 1) {
    reason = "the run has no time step";
  } else {
    return true;
  }
  return false;
}

// What the run asks for, before it starts.
RunEstimate Estimate(const BatchRequest& request) {
  const double frames = FrameCount(request.time);
  switch (request.kind) {
    case BatchKind::Png: return EstimatePicture(frames, displayEvery, request.width);
    case BatchKind::Gif: return EstimateMovie(frames, displayEvery, PictureCount(request), request.width);
    case BatchKind::Csv: return EstimateRows(frames, displayEvery, ActiveMassCount() + 7);
    case BatchKind::Describe: return EstimateWords(frames, displayEvery);
    case BatchKind::ModesCsv: break;
    case BatchKind::Wav: return EstimateSound(request.time / dt, request.time, soundSampleRate);
  }
  return EstimateRows(frames, displayEvery, ActiveMassCount());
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
// as Escape stops it, and the menu's bar drawn again over the graphs (unless
// the pictures are to go without it, for a worksheet). The
// message Go shows while it runs is left out: the stop blanks the message line.
void GoFor(int64_t frames, bool noMenu) {
  DrawGraphScreen();
  SetColor(frameColor);
  PrepareAnimationPages(cartoonViewport);
  for (int64_t k = 0; k < frames; ++k) {
    AnimationFrame(true);
    ReportProgress(simTime);
  }
  ShowGoStopped();
  if (noMenu) return;  // the stop left the strip blank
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
    if (!written) {
      error = CannotWrite(path, errno != 0 ? errno : EIO);
      AbandonOutput(file);
    } else {
      FinishOutput(file, error);
    }
  }
  if (error.empty()) return 0;
  Complain(stderr, error);
  return 1;
}

int RunPng(const BatchRequest& request) {
  StartGraphScreen();
  GoFor(FramesBy(request.time), request.noMenu);
  SetPictureWidth(request.width);
  return WriteWhole(request.path, [](FILE* stream) { return WritePicturePng(stream, PageData(VisualPage())); });
}

// The GIF's pictures are 1/fps apart; each is held until the next, its delay
// rounded so that the delays add up to the pictures' times. At the lowest rate
// a rounding in the last bit could ask for a hundredth more than 16 bits hold.
int DelayAfter(int64_t picture, double fps) {
  const long delay = std::lround(100 * (picture + 1) / fps) - std::lround(100 * picture / fps);
  return static_cast<int>(std::min<long>(delay, longestDelay));
}

bool WriteGif(FILE* stream, const BatchRequest& request) {
  if (!OpenGifMovie(stream)) {
    CloseGifMovie();
    return false;
  }
  const auto pictures = static_cast<int64_t>(PictureCount(request));
  int64_t framesShown = 0;
  GoFor(0, request.noMenu);
  for (int64_t j = 0; j < pictures; ++j) {
    const int64_t frames = FramesBy(static_cast<double>(j) / request.fps);
    if (frames > framesShown) GoFor(frames - framesShown, request.noMenu);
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
  void (*header)(FILE*, StringState&);
  void (*row)(FILE*, StringState&);
  bool needsModes;
};
constexpr CsvRows stringRows{WriteCsvHeader, WriteCsvRow, false};
constexpr CsvRows modeRows{WriteModesCsvHeader, WriteModesCsvRow, true};

bool WriteFrameRows(FILE* stream, int64_t frames, const CsvRows& rows) {
  rows.header(stream, programString);
  rows.row(stream, programString);
  for (int64_t k = 0; k < frames; ++k) {
    for (int16_t i = 1; i <= displayEvery; ++i) AdvanceStep();
    rows.row(stream, programString);
    MotionUnstable();  // watched after every frame, as Go watches it
    ReportProgress(simTime);
  }
  return std::ferror(stream) == 0;
}

int RunCsv(const BatchRequest& request, const CsvRows& rows) {
  InitialState();
  if (rows.needsModes) UpdateModeBasis();
  return WriteWhole(request.path,
                    [&](FILE* stream) { return WriteFrameRows(stream, FramesBy(request.time), rows); });
}

// The words of the picture a PNG at the same time shows: the same frames,
// the far end watched after each, then the description on standard output.
int RunDescribe(const BatchRequest& request) {
  StartGraphScreen();
  GoFor(FramesBy(request.time), false);
  const std::string words = DescribeString() + "\n";
  if (std::fputs(words.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
    Complain(stderr, CannotWrite("-", errno != 0 ? errno : EIO));
    return 1;
  }
  return 0;
}

int RunKind(const BatchRequest& request) {
  try {
    switch (request.kind) {
      case BatchKind::Png: return RunPng(request);
      case BatchKind::Gif: return RunGif(request);
      case BatchKind::Csv: return RunCsv(request, stringRows);
      case BatchKind::ModesCsv: return RunCsv(request, modeRows);
      case BatchKind::Wav:
        return WriteWhole(request.path, [&request](FILE* stream) { return WriteRunSound(stream, request.time); });
      case BatchKind::Describe: return RunDescribe(request);
    }
  } catch (const ProgramHalt&) {  // graphics refused, or no memory for Go's pages
    EndProgress();
    if (request.kind == BatchKind::Describe) {
      Complain(stderr, "the graph screen could not be drawn for the words");
    } else {
      Complain(stderr, TrWith("the graph screen could not be drawn for '{}'", {request.path}));
    }
  }
  return 1;
}

}  // namespace

int RunBatch(const BatchRequest& request) {
  std::string reason;
  if (!RequestMakesSense(request, reason)) {
    Complain(stderr, reason);
    return usageErrorCode;
  }
  reason = RunRefusal(Estimate(request));
  if (!reason.empty()) {
    Complain(stderr, "refused: " + reason);
    return usageErrorCode;
  }
  StartProgress(request.time);
  const int status = RunKind(request);
  EndProgress();
  // The file is whole, but its numbers are not physics: said in the graph
  // screen's words, and the run does not pass for a success.
  if (status == 0 && MotionUnstable()) {
    Complain(stderr, unstableMotionMessage);
    return unstableRunCode;
  }
  return status;
}
