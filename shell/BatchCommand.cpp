// The run options of the command line. Each option is one row of a table:
// the kinds of output it goes with, and where its value is stored.
#include "shell/BatchCommand.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "display/OptionsScreen.h"
#include "display/DataScreen.h"
#include "display/ProgramString.h"
#include "model/ModelState.h"
#include "shell/CommandLine.h"
#include "shell/Complaints.h"
#include "shell/KeptSetup.h"
#include "output/Pictures.h"
#include "platform/Palette.h"
#include "shell/MainProgram.h"
#include "shell/ModesOutput.h"
#include "shell/SetupText.h"
#include "toolkit/Words.h"

BatchCommand batchCommand;

namespace {

enum class Value { None, Text, Time, Number, Width, Sweep, Jobs, Palette };  // None: an option without a value

// Which outputs an option goes with, as bits.
constexpr unsigned forRun = 1, forPng = 2, forGif = 4, forCsv = 8, forModesCsv = 16, forModes = 32, forSweep = 64,
                   forWav = 128, forDescribe = 256;
constexpr unsigned forAny =
    forRun | forPng | forGif | forCsv | forModesCsv | forModes | forSweep | forWav | forDescribe;

struct RunOption {
  const char* name;
  Value value;
  unsigned goesWith;  // the outputs it makes sense with
  unsigned needs;     // the outputs that cannot do without it
  unsigned names;     // the output it names (its value is the file), or 0
};

constexpr RunOption runOptions[] = {
    {"--setup", Value::Text, forAny, 0, 0},
    {"--png", Value::Text, forPng, 0, forPng},
    {"--gif", Value::Text, forGif, 0, forGif},
    {"--csv", Value::Text, forCsv | forSweep, 0, forCsv},
    {"--modes-csv", Value::Text, forModesCsv, 0, forModesCsv},
    {"--wav", Value::Text, forWav, 0, forWav},
    {"--at", Value::Time, forPng | forDescribe, forPng | forDescribe, 0},
    {"--to", Value::Time, forGif | forCsv | forModesCsv | forSweep | forWav,
     forGif | forCsv | forModesCsv | forSweep | forWav, 0},
    {"--fps", Value::Number, forGif, 0, 0},
    {"--width", Value::Width, forPng | forGif, 0, 0},
    {"--modes", Value::None, forModes, 0, forModes},
    {"--sweep", Value::Sweep, forSweep, 0, forSweep},
    {"--jobs", Value::Jobs, forSweep, 0, 0},
    {"--palette", Value::Palette, forPng | forGif, 0, 0},
    {"--no-menu", Value::None, forPng | forGif, 0, 0},
    {"--describe", Value::None, forDescribe, 0, forDescribe},
};
constexpr int optionCount = static_cast<int>(sizeof runOptions / sizeof runOptions[0]);

// An option's name as the user typed it may hold anything: shown with its
// control characters as '?'.
std::string Shown(const char* arg) {
  std::string text;
  for (const char* p = arg; *p != '\0' && text.size() < 60; ++p)
    text += static_cast<unsigned char>(*p) < 32 || *p == 127 ? '?' : *p;
  return text;
}

int OptionIndex(const char* arg) {
  for (int i = 0; i < optionCount; ++i)
    if (std::strcmp(arg, runOptions[i].name) == 0) return i;
  return -1;
}

struct ReadOptions {
  const char* value[optionCount] = {};
  unsigned output = forRun;
};

bool Fail(std::string& reason, std::string text) {
  reason = std::move(text);
  return false;
}

// Every option with its value; each at most once, one output at most.
bool ReadAll(int argc, const char* const* argv, ReadOptions& read, std::string& reason) {
  for (int a = 1; a < argc; ++a) {
    const int i = OptionIndex(argv[a]);
    if (i < 0) return Fail(reason, TrWith("unknown argument '{}'", {Shown(argv[a])}));
    const RunOption& option = runOptions[i];
    if (read.value[i] != nullptr) return Fail(reason, TrWith("{} is given twice", {option.name}));
    if (option.value == Value::None) {
      read.value[i] = "";
    } else {
      if (a + 1 >= argc) return Fail(reason, TrWith("{} needs a value", {option.name}));
      read.value[i] = argv[++a];
    }
    if (option.names == 0) continue;
    // A sweep's rows go to --csv's file when one is named.
    if ((option.names == forCsv && read.output == forSweep) || (option.names == forSweep && read.output == forCsv)) {
      read.output = forSweep;
      continue;
    }
    if (read.output != forRun)
      return Fail(reason, TrWith("only one of {} at a time",
                                 {"--png, --gif, --csv, --modes-csv, --wav, --modes, --sweep" + std::string(Tr(" and ")) +
                                  "--describe"}));
    read.output = option.names;
  }
  return true;
}

// The output option's name, for the reasons.
const char* OutputName(unsigned output) {
  for (const RunOption& option : runOptions)
    if (option.names == output) return option.name;
  return "the program's window";
}

// Every option given must go with the output asked for; then every option the
// output needs must be there.
bool CheckTogether(const ReadOptions& read, std::string& reason) {
  for (int i = 0; i < optionCount; ++i)
    if (read.value[i] != nullptr && (runOptions[i].goesWith & read.output) == 0)
      return Fail(reason, TrWith("{} does not go with {}", {runOptions[i].name, Tr(OutputName(read.output))}));
  for (int i = 0; i < optionCount; ++i)
    if (read.value[i] == nullptr && (runOptions[i].needs & read.output) != 0)
      return Fail(reason, TrWith("{} needs {}", {OutputName(read.output), runOptions[i].name}));
  return true;
}

// The width in whole pixels within the pictures' range; the reason says which
// way a width out of it goes wrong.
bool StoreWidth(const char* text, double number, std::string& reason) {
  const std::string range = "the width must be from " + std::to_string(minPictureWidth) + " to " +
                            std::to_string(maxPictureWidth) + " pixels";
  if (number > maxPictureWidth) return Fail(reason, "--width " + Shown(text) + ": too large; " + range);
  if (number < minPictureWidth) return Fail(reason, "--width " + Shown(text) + ": too small; " + range);
  if (number != std::trunc(number)) return Fail(reason, "--width " + Shown(text) + ": the width must be a whole number of pixels");
  batchCommand.request.width = static_cast<int>(number);
  return true;
}

// --palette standard or projector: the pictures' colours over the setup's.
bool StorePalette(const char* text, std::string& reason) {
  if (std::strcmp(text, "projector") == 0) {
    batchCommand.palette = 1;
  } else if (std::strcmp(text, "standard") == 0) {
    batchCommand.palette = 0;
  } else {
    return Fail(reason, "--palette " + Shown(text) + ": the palette is standard or projector");
  }
  return true;
}

// F1:F2:COUNT, each read as a setup's value is: 0 < F1 <= F2 Hz and a whole
// COUNT from 1 to the sweep's largest.
bool StoreSweep(const char* text, std::string& reason) {
  const std::string value = text;
  const size_t first = value.find(':');
  const size_t second = first == std::string::npos ? first : value.find(':', first + 1);
  const std::string form = "--sweep " + Shown(text) + ": ";
  if (second == std::string::npos) return Fail(reason, form + "give F1:F2:COUNT, e.g. 0.05:0.5:64");
  const std::string parts[3] = {value.substr(0, first), value.substr(first + 1, second - first - 1), value.substr(second + 1)};
  double numbers[3] = {};
  for (int p = 0; p < 3; ++p) {
    std::string words;
    if (!ReadUserNumber(parts[p].c_str(), numbers[p], words)) return Fail(reason, form + words);
  }
  if (!(numbers[0] > 0) || !(numbers[1] >= numbers[0])) return Fail(reason, form + "the frequencies must be 0 < F1 <= F2 Hz");
  if (numbers[2] != std::trunc(numbers[2]) || numbers[2] < 1 || numbers[2] > maxSweepCount)
    return Fail(reason, form + "COUNT must be a whole number from 1 to " + std::to_string(maxSweepCount));
  SweepRequest& sweep = batchCommand.sweepRequest;
  sweep.from = numbers[0];
  sweep.to = numbers[1];
  sweep.count = static_cast<int>(numbers[2]);
  return true;
}

bool StoreJobs(const char* text, double number, std::string& reason) {
  if (number != std::trunc(number) || number < 1 || number > maxSweepJobs)
    return Fail(reason, "--jobs " + Shown(text) + ": the jobs must be a whole number from 1 to " + std::to_string(maxSweepJobs));
  batchCommand.sweepRequest.jobs = static_cast<int>(number);
  return true;
}

// Every number is read as the setups' values are, with the same words.
bool StoreValue(const RunOption& option, const char* text, std::string& reason) {
  BatchRequest& request = batchCommand.request;
  double number = 0;
  std::string words;
  if (option.value != Value::Text && option.value != Value::None && option.value != Value::Sweep &&
      option.value != Value::Palette &&
      !ReadUserNumber(text, number, words))
    return Fail(reason, std::string(option.name) + " " + Shown(text) + ": " + words);
  switch (option.value) {
    case Value::None: request.noMenu = request.noMenu || std::strcmp(option.name, "--no-menu") == 0; break;
    case Value::Palette: return StorePalette(text, reason);
    case Value::Text:
      if (option.names != 0) request.path = text;
      break;
    case Value::Time: request.time = number; break;
    case Value::Number: request.fps = number; break;
    case Value::Width: return StoreWidth(text, number, reason);
    case Value::Sweep: return StoreSweep(text, reason);
    case Value::Jobs: return StoreJobs(text, number, reason);
  }
  return true;
}

bool StoreAll(const ReadOptions& read, std::string& reason) {
  batchCommand = BatchCommand{};
  batchCommand.batch = read.output != forRun;
  batchCommand.modes = read.output == forModes;
  batchCommand.sweep = read.output == forSweep;
  batchCommand.request.kind = read.output == forGif        ? BatchKind::Gif
                               : read.output == forCsv      ? BatchKind::Csv
                               : read.output == forModesCsv ? BatchKind::ModesCsv
                               : read.output == forWav      ? BatchKind::Wav
                               : read.output == forDescribe ? BatchKind::Describe
                                                            : BatchKind::Png;
  for (int i = 0; i < optionCount; ++i)
    if (read.value[i] != nullptr && !StoreValue(runOptions[i], read.value[i], reason)) return false;
  if (batchCommand.sweep) {
    batchCommand.sweepRequest.duration = batchCommand.request.time;
    if (!batchCommand.request.path.empty()) batchCommand.sweepRequest.path = batchCommand.request.path;
  }
  const int setup = OptionIndex("--setup");
  programStart.setupGiven = read.value[setup] != nullptr;
  programStart.setupText = programStart.setupGiven ? read.value[setup] : "";
  return true;
}

}  // namespace

bool IsRunOption(const char* arg) { return OptionIndex(arg) >= 0; }

int AnswerRunOptions(int argc, const char* const* argv, std::FILE* err, const char* usage) {
  ReadOptions read;
  std::string reason;
  if (!ReadAll(argc, argv, read, reason) || !CheckTogether(read, reason) || !StoreAll(read, reason)) {
    std::fprintf(err, "ventaris: %s\n\n%s", ReasonInWords(reason).c_str(), usage);
    return usageErrorCode;
  }
  if (programStart.setupGiven && !CheckSetupText(programStart.setupText, reason)) {
    Complain(err, reason);
    return usageErrorCode;
  }
  return -1;
}

// The string and options the program starts with (as the screens are built),
// then the setup given over them.
int RunBatchCommand() {
  programStart.keepSetup = false;
  StartStringAndOptions();
  std::string reason;
  if (!ApplySetupText(programStart.setupText, reason)) {
    Complain(stderr, reason);
    return usageErrorCode;
  }
  if (batchCommand.palette >= 0)
    SetPalette(batchCommand.palette == 1 ? PaletteChoice::projector : PaletteChoice::standard);
  if (batchCommand.modes) return WriteOwnFrequencies(stdout, stderr);
  if (batchCommand.sweep) return RunSweep(batchCommand.sweepRequest);
  if (driveKind == handDrive) {
    Complain(stderr, "drive=hand follows a pointer while Go runs; a batch run has none");
    return usageErrorCode;
  }
  return RunBatch(batchCommand.request);
}
