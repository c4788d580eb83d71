// The run in progress saved from the animation menu, in both editions: the
// visible picture and the run's numbers so far.
//
// The numbers so far are made by running the model again from its start to
// the present step: the model is deterministic, so the run ends where it
// stands; the state is copied before and the copy put back after, so the
// trace buffers (whose samples follow the frames shown, not the steps) come
// back as they were.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "display/ProgramString.h"
#include "model/Drive.h"
#include "model/EnergyBalance.h"
#include "model/ModelState.h"
#include "model/Pulse.h"
#include "model/Stability.h"
#include "model/Stepping.h"
#include "output/OutputFile.h"
#include "output/Pictures.h"
#include "output/RunRows.h"
#include "platform/Graphics.h"
#include "shell/BatchRun.h"
#include "shell/Complaints.h"
#include "toolkit/Words.h"

namespace {

// The run in progress, kept whole while the model runs again from its start
// and put back after (kept here rather than on the stack, which is small in
// the browser).
StringState savedRun;

// Whether the run made again stands where the run in progress stood.
bool RunRepeated() {
  return stepCount == savedRun.stepCount && simTime == savedRun.simTime && std::memcmp(posX, savedRun.posX, sizeof posX) == 0 &&
         std::memcmp(posY, savedRun.posY, sizeof posY) == 0 && std::memcmp(velX, savedRun.velX, sizeof velX) == 0 &&
         std::memcmp(velY, savedRun.velY, sizeof velY) == 0;
}

// The run from its start to its present time: a row at t = 0, one every
// displayEvery steps and, when the present time falls between, one at it.
bool WriteRunSoFar(FILE* stream, bool& repeated) {
  savedRun = programString;
  InitialState();
  WriteCsvHeader(stream, programString);
  WriteCsvRow(stream, programString);
  while (stepCount < savedRun.stepCount) {
    AdvanceStep();
    if (stepCount % displayEvery == 0) WriteCsvRow(stream, programString);
  }
  if (stepCount % displayEvery != 0) WriteCsvRow(stream, programString);
  repeated = RunRepeated();
  programString = savedRun;
  return std::ferror(stream) == 0;
}

constexpr int maxSaveNumber = 9999;

// "Not saved: " and why, within the message line: a file's failure is one
// template of the file and the C library's reason, so that the reason keeps
// its room in every language.
std::string NotSaved(const std::string& error) {
  std::string path, why;
  if (!CannotWriteParts(error, path, why)) return Tr("Not saved: ") + ReasonInWords(error);
  return TrWith("Not saved: cannot write '{}': {}", {path, ReasonInWords(why)});
}

// Names the two finished files ventaris-<n>.png and .csv with the first n that
// neither name is taken for.
bool NameRunFiles(OutputFile& picture, OutputFile& numbers, std::string& message) {
  for (int n = 1; n <= maxSaveNumber; ++n) {
    const std::string stem = "ventaris-" + std::to_string(n);
    int errorNumber = 0;
    const std::string temporary = picture.temporaryPath;
    if (!NameOutput(picture, stem + ".png", false, errorNumber)) {
      if (errorNumber == EEXIST) continue;
      message = NotSaved(CannotWrite(stem + ".png", errorNumber));
      return false;
    }
    if (NameOutput(numbers, stem + ".csv", false, errorNumber)) {
      message = Tr("Saved ") + stem + ".png" + Tr(" and ") + stem + ".csv";
      return true;
    }
    // The picture's name goes back to its temporary one for the next pair of
    // names (or, failing that, the picture is removed with the temporary files).
    const bool back = std::rename((stem + ".png").c_str(), temporary.c_str()) == 0;
    picture.temporaryPath = back ? temporary : stem + ".png";
    if (!back || errorNumber != EEXIST) {
      message = NotSaved(CannotWrite(stem + ".csv", errorNumber));
      return false;
    }
  }
  message = Tr("Not saved: ventaris-1 to ventaris-9999 are all taken");
  return false;
}

}  // namespace

bool SaveRunFiles(std::string& message) {
  message.clear();
  OutputFile picture, numbers;
  std::string error;
  bool repeated = true;
  SetPictureWidth(minPictureWidth);
  errno = 0;
  if (OpenTemporary(picture, "ventaris.png", error) && !WritePicturePng(picture.stream, PageData(VisualPage())))
    error = CannotWrite(picture.path, errno != 0 ? errno : EIO);
  if (error.empty()) CloseOutput(picture, error);
  errno = 0;
  if (error.empty() && OpenTemporary(numbers, "ventaris.csv", error) && !WriteRunSoFar(numbers.stream, repeated))
    error = CannotWrite(numbers.path, errno != 0 ? errno : EIO);
  if (error.empty()) CloseOutput(numbers, error);
  if (error.empty() && !repeated) error = "the run has changed since its start and cannot be repeated";
  const bool saved = error.empty() && NameRunFiles(picture, numbers, message);
  if (!error.empty()) message = NotSaved(error);
  AbandonOutput(picture);
  AbandonOutput(numbers);
  return saved;
}

