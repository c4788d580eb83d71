// The setup kept between runs and the choice of the first setup. The desktop
// keeps it in a small text file written whole or not at all (a temporary file
// renamed over the old one); the browser in the page's local storage.
#include "shell/KeptSetup.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "shell/BatchOutput.h"
#include "shell/SetupText.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

ProgramStart programStart;

namespace {

// The longest text a kept setup can sensibly be: a damaged file beyond it is
// not read into memory.
constexpr std::uintmax_t keptSetupLimit = 4096;

void Complain(const std::string& line) { std::fprintf(stderr, "ventaris: %s\n", line.c_str()); }

// A setup that cannot be kept is reported once a run, not at every acceptance.
bool keepingFailed = false;

#ifdef __EMSCRIPTEN__

// The kept setup into text (at most size bytes with its end): 0; -1 when none
// is kept; -2 when it is longer.
// NOLINTBEGIN: the bodies are JavaScript.
EM_JS(int, JsReadKeptSetup, (char* text, int size), {
  var kept = ventarisPage.readKeptSetup();
  if (kept === null) return -1;
  if (lengthBytesUTF8(kept) >= size) return -2;
  stringToUTF8(kept, text, size);
  return 0;
});
EM_JS(void, JsWriteKeptSetup, (const char* text), { ventarisPage.writeKeptSetup(UTF8ToString(text)); });
EM_JS(void, JsShowNotice, (const char* text), {
  var words = UTF8ToString(text);
  ventarisPage.notice(words);
  if (ventarisPage.say) ventarisPage.say(words);
});
// NOLINTEND

bool ReadKept(std::string& text) {
  static char kept[keptSetupLimit];
  const int read = JsReadKeptSetup(kept, static_cast<int>(keptSetupLimit));
  if (read == -2) Complain("cannot read the kept setup; the program starts without it");
  if (read != 0) return false;
  text = kept;
  return true;
}

void WriteKept(const std::string& text) { JsWriteKeptSetup(text.c_str()); }

void RefuseGivenSetup(const std::string& reason) { JsShowNotice(("Setup not used: " + reason).c_str()); }

#else

// false when there is no file (nothing kept yet); a file that cannot be read
// is reported and taken as none.
bool ReadKept(std::string& text) {
  const std::string path = KeptSetupPath();
  std::error_code error;
  if (path.empty()) return false;
  const bool exists = std::filesystem::exists(path, error);
  if (!exists && !error) return false;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  std::ifstream file(path, std::ios::binary);
  if (error || !file || size > keptSetupLimit) {
    Complain("cannot read the kept setup " + path + "; the program starts without it");
    return false;
  }
  std::ostringstream content;
  content << file.rdbuf();
  text = content.str();
  return true;
}

// Written whole through a temporary file of its own beside it (as the batch
// outputs are), so that a run that ends midway, or another program keeping
// its setup at the same time, never leaves half a file.
void WriteKept(const std::string& text) {
  const std::string path = KeptSetupPath();
  if (path.empty()) return;
  std::error_code made;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), made);
  OutputFile file;
  std::string error;
  int errorNumber = 0;
  bool kept = OpenOutput(file, path, error);
  if (kept) {
    std::fputs(text.c_str(), file.stream);
    std::fputc('\n', file.stream);
    kept = CloseOutput(file, error) && NameOutput(file, path, true, errorNumber);
  }
  AbandonOutput(file);
  if (!kept && !keepingFailed) Complain("cannot keep the setup in " + path);
  keepingFailed = keepingFailed || !kept;
}

void RefuseGivenSetup(const std::string& reason) { Complain(reason); }

#endif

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
  if (!ApplySetupText(kept, reason)) Complain("the kept setup is ignored (" + reason + ")");
}

void KeepSetup() {
  if (programStart.keepSetup) WriteKept(CurrentSetupText());
}
