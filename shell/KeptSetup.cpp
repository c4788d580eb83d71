// The setup kept between runs and the choice of the first setup. The desktop
// keeps it in a small text file written through the program's one file writer
// (whole or not at all); the browser in the page's local storage.
#include "shell/KeptSetup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "output/OutputFile.h"
#include "platform/Storage.h"
#include "shell/Complaints.h"
#include "shell/SetupText.h"
#include "toolkit/Words.h"


ProgramStart programStart;

namespace {

// The longest text a kept setup can sensibly be: a damaged file beyond it is
// not read into memory.
constexpr std::uintmax_t keptSetupLimit = 4096;

void Tell(const std::string& line) { Complain(stderr, line); }

// A setup that cannot be kept is reported once a run, not at every acceptance.
bool keepingFailed = false;

// ---- The page's storage ----

bool ReadPageKept(std::string& text) {
  static char kept[keptSetupLimit];
  const int read = ReadPageSetup(kept, static_cast<int>(keptSetupLimit));
  if (read == -2) Tell("cannot read the kept setup; the program starts without it");
  if (read != 0) return false;
  text = kept;
  return true;
}

// ---- The desktop's file ----

// false when there is no file (nothing kept yet); a file that cannot be read
// is reported and taken as none. Only a regular file is read: the file is
// opened without waiting (a FIFO in its place would block the start until a
// writer came) and looked at before anything is read from it.
bool ReadFileKept(std::string& text) {
  const std::string path = KeptSetupPath();
  if (path.empty()) return false;
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) return false;
  struct stat info {};
  const bool regular = fd >= 0 && fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  std::string content;
  bool read = regular && info.st_size >= 0 && static_cast<std::uintmax_t>(info.st_size) <= keptSetupLimit;
  char buffer[keptSetupLimit + 1];
  for (ssize_t got = 1; read && got > 0;) {
    got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    read = got >= 0 && content.size() + static_cast<size_t>(got) <= keptSetupLimit;
    if (got > 0) content.append(buffer, static_cast<size_t>(got));
  }
  if (fd >= 0) close(fd);
  if (!read) {
    const std::string named = path + (fd >= 0 && !regular ? Tr(" (it is not a regular file)") : "");
    Tell(TrWith("cannot read the kept setup {}; the program starts without it", {named}));
    return false;
  }
  text = std::move(content);
  return true;
}

// Written through the one file writer (as the batch outputs are), so that a
// run that ends midway, or another program keeping its setup at the same time,
// never leaves half a file, and a link in its place stays a link.
void WriteFileKept(const std::string& text) {
  const std::string path = KeptSetupPath();
  if (path.empty()) return;
  std::error_code made;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), made);
  OutputFile file;
  std::string error;
  bool kept = OpenRegularOutput(file, path, error);
  if (kept) {
    std::fputs(text.c_str(), file.stream);
    std::fputc('\n', file.stream);
    kept = FinishOutput(file, error);
  }
  AbandonOutput(file);
  if (!kept && !keepingFailed) Tell(TrWith("cannot keep the setup in {}", {path}));
  keepingFailed = keepingFailed || !kept;
}

// ---- Either ----

bool ReadKept(std::string& text) { return RunsInPage() ? ReadPageKept(text) : ReadFileKept(text); }

void WriteKept(const std::string& text) {
  if (RunsInPage()) {
    WritePageSetup(text.c_str());
  } else {
    WriteFileKept(text);
  }
}

// The page shows why its query was not used beside the program; the desktop
// says it on standard error.
void RefuseGivenSetup(const std::string& reason) {
  if (RunsInPage()) {
    ShowPageNotice(TrWith("Setup not used: {}", {ReasonInWords(reason)}).c_str());
  } else {
    Tell(reason);
  }
}

}  // namespace

std::string KeptSetupPath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  if (config != nullptr && config[0] == '/') {
    base = config;
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') return "";
    base = std::string(home) + "/.config";
  }
  return base + "/ventaris/setup.txt";
}

// A refused setup is named, and the program starts as it does without one:
// with the kept setup.
void ApplyStartSetup() {
  keepingFailed = false;
  std::string reason;
  if (programStart.setupGiven) {
    if (ApplySetupText(programStart.setupText, reason)) {
      KeepSetup();
      return;
    }
    RefuseGivenSetup(reason);
  }
  std::string kept;
  if (!programStart.keepSetup || !ReadKept(kept)) return;
  if (!ApplySetupText(kept, reason)) Tell("the kept setup is ignored (" + reason + ")");
}

void KeepSetup() {
  if (programStart.keepSetup) WriteKept(CurrentSetupText());
}
