// Runs the program under the headless backend on a script of input batches and
// writes the visible page at each checkpoint, for the browser tests to compare
// with what the web page shows after the same input.
//
//   parity_pages SCRIPT OUTDIR [SETUP]
//
// The script has one batch of input per line, items separated by ';':
//   char X     the character X          code N    the character with code N
//   text S     each character of S      ext N     0 and the scan code N
//   click X Y  a left click at page pixel (X, Y)
// and checkpoints `check NAME`. For each checkpoint OUTDIR gets NAME.idx (the
// 640 x 350 colour indices, row by row) and NAME.json (the blinking cell, the
// tones started and the console lines, and whether the program ended). A
// SETUP starts the program as the page's query does.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Graphics.h"
#include "platform/headless/Headless.h"
#include "shell/KeptSetup.h"
#include "shell/MainProgram.h"
#include "tests/common/ResetLayers.h"

namespace {

struct ScriptLine {
  std::string check;          // a checkpoint's name, or empty for a batch
  std::vector<std::string> items;
};

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  size_t b = s.find_last_not_of(" \t\r");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

std::vector<ScriptLine> ReadScript(const char* path) {
  std::ifstream in(path);
  std::vector<ScriptLine> lines;
  for (std::string raw; std::getline(in, raw);) {
    std::string text = Trim(raw);
    if (text.empty() || text[0] == '#') continue;
    ScriptLine line;
    if (text.rfind("check ", 0) == 0) {
      line.check = Trim(text.substr(6));
    } else {
      std::stringstream items(text);
      for (std::string item; std::getline(items, item, ';');) line.items.push_back(Trim(item));
    }
    lines.push_back(line);
  }
  return lines;
}

void ScriptItem(const std::string& item) {
  std::string verb = item.substr(0, item.find(' '));
  std::string rest = item.size() > verb.size() ? item.substr(verb.size() + 1) : "";
  if (verb == "char") {
    ScriptKey(static_cast<unsigned char>(rest.at(0)));
  } else if (verb == "code") {
    ScriptKey(static_cast<unsigned char>(std::stoi(rest)));
  } else if (verb == "text") {
    ScriptText(rest);
  } else if (verb == "ext") {
    ScriptExtendedKey(static_cast<unsigned char>(std::stoi(rest)));
  } else if (verb == "click") {
    int x = 0, y = 0;
    std::sscanf(rest.c_str(), "%d %d", &x, &y);
    ScriptClick(x, y);
  } else {
    throw std::runtime_error("unknown script item: " + item);
  }
}

// Polls of an idle program between batches, as the browser test waits for the
// page to settle after each one.
constexpr int settlePolls = 40;

// The script's batches up to line `end`, then `idlePolls` idle polls; returns
// the program's halt code, or -1 when it was still waiting.
int RunUpTo(const std::vector<ScriptLine>& lines, size_t end, int idlePolls) {
  ResetEveryLayer();
  for (size_t i = 0; i < end; ++i) {
    for (const std::string& item : lines[i].items) ScriptItem(item);
    if (!lines[i].items.empty()) ScriptIdle(settlePolls);
  }
  ScriptIdle(idlePolls);
  return RunHeadless(MainProgram);
}

std::vector<uint8_t> VisiblePage() {
  const uint8_t* data = PageData(VisualPage());
  return std::vector<uint8_t>(data, data + screenWidth * screenHeight);
}

// The box around the pixels where two pages differ, or an empty box.
std::vector<int> DifferenceBox(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  int x0 = screenWidth, y0 = screenHeight, x1 = -1, y1 = -1;
  for (int y = 0; y < screenHeight; ++y) {
    for (int x = 0; x < screenWidth; ++x) {
      if (a[y * screenWidth + x] == b[y * screenWidth + x]) continue;
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return {};
  return {x0, y0, x1, y1};
}

std::string Quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) >= 32) out += c;
  }
  return out + "\"";
}

void WriteCheckpoint(const std::string& folder, const std::string& name, const std::vector<uint8_t>& page,
                     const std::vector<int>& blink, int code) {
  std::ofstream(folder + "/" + name + ".idx", std::ios::binary)
      .write(reinterpret_cast<const char*>(page.data()), static_cast<std::streamsize>(page.size()));
  std::ofstream json(folder + "/" + name + ".json");
  json << "{\"name\": " << Quoted(name) << ", \"ended\": " << (code >= 0 ? "true" : "false") << ", \"blink\": [";
  for (size_t i = 0; i < blink.size(); ++i) json << (i ? ", " : "") << blink[i];
  json << "], \"tones\": [";
  for (size_t i = 0; i < RecordedTones().size(); ++i) json << (i ? ", " : "") << RecordedTones()[i].hz;
  json << "], \"console\": [";
  for (size_t i = 0; i < ConsoleLines().size(); ++i) json << (i ? ", " : "") << Quoted(ConsoleLines()[i]);
  json << "]}\n";
}

// The page at a checkpoint, and the blinking cell: the pixels that change when
// the program waits long enough for the cursor to blink once more (a pass is a
// key poll and a mouse read).
void Checkpoint(const std::vector<ScriptLine>& lines, size_t at, const std::string& folder) {
  int longWait = 2 * (blinkRounds + 10);
  RunUpTo(lines, at, longWait);
  std::vector<uint8_t> later = VisiblePage();
  int code = RunUpTo(lines, at, 1);
  std::vector<uint8_t> page = VisiblePage();
  WriteCheckpoint(folder, lines[at].check, page, code >= 0 ? std::vector<int>{} : DifferenceBox(page, later), code);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::cerr << "usage: parity_pages SCRIPT OUTDIR [SETUP]\n";
    return 2;
  }
  programStart.setupGiven = argc == 4;
  programStart.setupText = argc == 4 ? argv[3] : "";
  std::vector<ScriptLine> lines = ReadScript(argv[1]);
  int written = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].check.empty()) continue;
    Checkpoint(lines, i, argv[2]);
    ++written;
  }
  std::cout << written << " checkpoints written to " << argv[2] << "\n";
  return written > 0 ? 0 : 1;
}
