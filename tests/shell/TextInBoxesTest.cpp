// Every screen the program shows, in each language, driven through the whole
// program: no text is cut by the edge of the screen or of the viewport it is
// drawn in, no text runs into another, no text the final page shows is partly
// drawn over by later drawing (a box, a line, a plot, another text), and no
// earlier line or curve crosses a text's letters.
// The record of drawn text (platform/TextRecord.h) says where each run of
// glyphs went and which run set each pixel last.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/TextEncoding.h"
#include "platform/TextRecord.h"
#include "tests/shell/ProgramRun.h"
#include "toolkit/InputDrawing.h"
#include "toolkit/Language.h"
#include "toolkit/Words.h"

namespace fs = std::filesystem;

namespace {

using TextInBoxes = ProgramRun;

constexpr unsigned char scanF1 = 59, scanF2 = 60, scanPgUp = 73, scanPgDn = 81, scanUp = 72, scanRight = 77;

Language shownLanguage = Language::english;

// The key that picks a menu item by its caption in the language of the run.
unsigned char Key(const char* englishCaption) {
  return static_cast<unsigned char>(TrIn(shownLanguage, englishCaption)[0] & 0xDF);
}

// The first choice of the main menu, then the options screen accepted.
void Start(const char* caption) { ScriptStart(Key(caption)); }

// The graphs with Go run for a number of pictures; the run ends while Go goes on.
void GoFor(int pictures) {
  Start("Graphs");
  ScriptIdle(pictures);
}

// Go stopped after a number of pictures: the animation menu over the graphs.
void GoThenMenu(int pictures) {
  GoFor(pictures);
  ScriptKey(escapeKey);
}

// A key pressed while Go runs, and Go going on: its message on the line.
void LiveKey(unsigned char c) {
  GoFor(5);
  ScriptKey(c);
  ScriptIdle(3);
}

struct Shown {
  const char* name;
  const char* setup;  // given to the program's start, with lang= added
  void (*script)();
};

const Shown screens[] = {
    {"introduction and main menu", "", [] {}},
    {"banner", "", [] { ScriptExtendedKey(scanF1); }},
    {"key list", "", [] { ScriptKey('?'); }},
    {"options", "", [] { ScriptKey(Key("New data")); }},
    {"options refused", "", [] {
       ScriptKey(Key("Help"));
       ScriptKey('6');
       ScriptKey(enterKey);
     }},
    {"data", "", [] { Start("New data"); }},
    {"data with the oscillator", "drive=sine mode=3 damp=0.02 end=fixed", [] { Start("New data"); }},
    {"data refused", "", [] {
       Start("New data");
       ScriptText("x");
       ScriptKey(enterKey);
     }},
    {"data damping refused", "", [] {
       Start("New data");
       ScriptEdits({{11, "-1   "}});
       ScriptKey(enterKey);
     }},
    {"physics page", "end=fixed", [] {
       Start("New data");
       ScriptExtendedKey(scanF2);
     }},
    {"physics page, free end", "end=free drive=sine", [] {
       Start("New data");
       ScriptExtendedKey(scanF2);
     }},
    {"menu help", "", [] { Start("Help"); }},
    {"help's second page", "", [] {
       Start("Help");
       ScriptExtendedKey(scanPgDn);
     }},
    {"keys of Go", "", [] {
       Start("Help");
       ScriptExtendedKey(scanPgDn);
       ScriptExtendedKey(scanPgDn);
     }},
    {"lessons", "", [] { Start("Lessons"); }},
    {"more lessons", "", [] {
       Start("Lessons");
       ScriptExtendedKey(scanPgDn);
     }},
    {"lesson refused", "", [] {
       Start("Lessons");
       ScriptText("99");
       ScriptKey(enterKey);
     }},
    {"lesson light to heavy run", "", [] {
       Start("Lessons");
       ScriptText("4");
       ScriptKey(enterKey);
       ScriptIdle(124);
     }},
    {"energy graph", "plot=energy", [] { GoFor(60); }},
    {"time graphs", "plot=time", [] { GoFor(90); }},
    {"time graphs, velocity and acceleration", "plot=time c1=vy c2=ay every=50 end=fixed", [] { GoFor(250); }},
    {"mode energies", "plot=modes end=fixed method=verlet", [] { GoFor(70); }},
    {"mode energies, absorbing end", "plot=modes", [] { GoFor(30); }},
    {"mode energies, drive moving", "plot=modes end=fixed drive=sine mode=2", [] { GoFor(30); }},
    {"energy balance", "plot=balance end=absorbing method=verlet drive=sine freq=0.2 damp=0.01",
     [] { GoFor(300); }},
    {"resonance curve", "plot=resonance m1=5 m2=10 every=50 method=verlet end=fixed drive=sine mode=3 damp=0.05",
     [] { GoFor(200); }},
    {"resonance curve, pulse", "plot=resonance end=fixed", [] { GoFor(40); }},
    {"resonance curve, absorbing end", "plot=resonance", [] { GoFor(20); }},
    {"hand drive", "drive=hand", [] {
       GoFor(2);
       ScriptExtendedKey(scanUp);
       ScriptExtendedKey(scanUp);
       ScriptIdle(20);
     }},
    {"a live change", "drive=sine end=fixed", [] {
       GoFor(5);
       ScriptExtendedKey(scanRight);
       ScriptText("KD");
       ScriptIdle(3);
     }},
    {"a live refusal", "drive=sine end=fixed", [] {
       GoFor(5);
       for (int i = 0; i < 120; ++i) ScriptKey('K');
       ScriptIdle(3);
     }},
    {"next own frequency", "drive=sine end=fixed", [] { LiveKey(']'); }},
    {"amplitude", "drive=sine end=fixed", [] { LiveKey('A'); }},
    {"damping down", "drive=sine end=fixed damp=0.01", [] { LiveKey('d'); }},
    {"drive off", "drive=sine end=fixed", [] { LiveKey('O'); }},
    {"trace", "end=fixed", [] { LiveKey('T'); }},
    {"projector colours", "end=fixed plot=modes", [] { LiveKey('P'); }},
    {"sound", "drive=sine end=fixed", [] { LiveKey('S'); }},
    {"pace", "", [] { LiveKey('+'); }},
    {"damping refused", "drive=sine end=fixed", [] {
       GoFor(5);
       for (int i = 0; i < 30; ++i) ScriptKey('D');
       ScriptIdle(3);
     }},
    {"frequency refused", "drive=sine end=fixed", [] {
       GoFor(5);
       for (int i = 0; i < 40; ++i) ScriptExtendedKey(scanPgUp);
       ScriptIdle(3);
     }},
    {"amplitude refused", "drive=sine end=fixed", [] {
       GoFor(5);
       for (int i = 0; i < 80; ++i) ScriptKey('A');
       ScriptIdle(3);
     }},
    {"frequency up by a tenth", "drive=sine end=fixed", [] {
       GoFor(5);
       ScriptExtendedKey(scanPgUp);
       ScriptIdle(3);
     }},
    {"trace and projector colours from the start", "trace=8 palette=projector end=fixed plot=balance",
     [] { GoFor(80); }},
    {"animation menu", "", [] { GoThenMenu(40); }},
    {"main menu after the graphs", "", [] {
       GoThenMenu(5);
       ScriptKey(Key("Return"));
     }},
    {"data screen from the graphs", "", [] {
       GoThenMenu(5);
       ScriptKey(Key("New data"));
     }},
    {"animation menu over mode energies", "plot=modes end=fixed", [] { GoThenMenu(40); }},
    {"animation menu's key list", "", [] {
       GoThenMenu(5);
       ScriptKey('?');
     }},
    {"menu help over the graphs", "", [] {
       GoThenMenu(5);
       ScriptKey(Key("Help"));
     }},
    {"values", "", [] {
       GoThenMenu(20);
       ScriptKey(Key("Values"));
       ScriptClick(336, 222);
       ScriptIdle(1);
     }},
    {"unstable run", "dt=0.5", [] { GoThenMenu(60); }},
    {"unstable run going", "dt=0.5", [] { GoFor(60); }},
    {"export menu", "", [] {
       GoThenMenu(5);
       ScriptKey(Key("Export"));
     }},
    {"setup in use", "n=50 right=0.2 end=fixed drive=sine freq=0.125 damp=0.003 plot=modes", [] {
       GoThenMenu(5);
       ScriptKey(Key("Export"));
       ScriptKey(Key("Setup"));
     }},
    {"files saved", "", [] {
       GoThenMenu(5);
       ScriptKey(Key("Export"));
       ScriptKey(Key("Files"));
     }},
};

// What is wrong with the text of the visible page, one line a fault.
class TextFaults {
 public:
  explicit TextFaults(const TextRecording& record) : record_(record) {}

  std::set<std::string> Find() {
    for (const TextRun& run : record_.runs) CheckCut(run);
    std::vector<uint32_t> cells(static_cast<size_t>(screenWidth) * screenHeight, 0);
    for (const TextRun& run : record_.runs) {
      if (run.page != VisualPage() || !CheckSeen(run)) continue;
      CheckGlyphs(run);
      CheckMeeting(run, cells);
      CheckGround(run);
    }
    return faults_;
  }

 private:
  static bool OnScreen(int64_t x, int64_t y) { return x >= 0 && x < screenWidth && y >= 0 && y < screenHeight; }
  static bool InClip(const ClipRect& c, int64_t x, int64_t y) {
    return x >= c.x1 && x <= c.x2 && y >= c.y1 && y <= c.y2;
  }
  static std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
  std::string Named(uint32_t id) const {
    return id == 0 ? std::string("other drawing") : Quoted(record_.runs[id - 1].text);
  }

  // Ink meant for a place outside the screen or the viewport's clip; and a
  // message that fills the message line to its last column, where the line
  // cuts what is longer.
  void CheckCut(const TextRun& run) {
    constexpr size_t messageRoom = 78;
    int16_t messageLeft = 0, messageTop = 0;
    CellToPixel(2, 1, messageLeft, messageTop);
    if (!run.glyphs.empty() && run.glyphs.front().left == messageLeft && run.glyphs.front().top == messageTop &&
        run.glyphs.size() >= messageRoom && !run.glyphs.back().blank) {
      faults_.insert("cut at the message line's end: " + Quoted(run.text));
    }
    for (const InkPixel& p : run.ink) {
      if (OnScreen(p.x, p.y) && InClip(run.clip, p.x, p.y)) continue;
      faults_.insert("cut: " + Quoted(run.text) + " at (" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                     "), clip " + std::to_string(run.clip.x1) + ".." + std::to_string(run.clip.x2) + " x " +
                     std::to_string(run.clip.y1) + ".." + std::to_string(run.clip.y2));
      return;
    }
  }

  // Whether the final page shows the run; a run it shows only in part was
  // drawn over.
  bool CheckSeen(const TextRun& run) {
    const std::vector<uint32_t>& owners = record_.owners[run.page];
    int seen = 0, drawn = 0;
    const InkPixel* lost = nullptr;
    for (const InkPixel& p : run.ink) {
      if (!OnScreen(p.x, p.y) || !InClip(run.clip, p.x, p.y)) continue;
      ++drawn;
      if (owners[p.y * screenWidth + p.x] == run.id) ++seen;
      else if (lost == nullptr) lost = &p;
    }
    if (seen == 0) return false;
    if (seen < drawn) {
      faults_.insert("drawn over: " + Quoted(run.text) + " by " + Named(owners[lost->y * screenWidth + lost->x]) +
                     " at (" + std::to_string(lost->x) + ", " + std::to_string(lost->y) + ")");
    }
    return true;
  }

  // The cells of the run's inked glyphs, marked; a cell on another seen run's
  // is a text running into another.
  void CheckMeeting(const TextRun& run, std::vector<uint32_t>& cells) {
    for (const GlyphCell& g : run.glyphs) {
      if (g.blank) continue;
      ForEachOnScreen(g.left, g.top, g.right, g.bottom, [&](int64_t x, int64_t y) {
        uint32_t& cell = cells[y * screenWidth + x];
        if (cell != 0 && cell != run.id && meetings_.insert({cell, run.id}).second) {
          faults_.insert("meet: " + Named(cell) + " and " + Quoted(run.text) + " at (" + std::to_string(x) + ", " +
                         std::to_string(y) + ")");
        }
        cell = run.id;
      });
    }
  }

  // Every character has its glyph: none is drawn as the '?' of a character
  // the font lacks.
  void CheckGlyphs(const TextRun& run) {
    const auto Marks = [](std::string_view text) { return std::count(text.begin(), text.end(), '?'); };
    if (Marks(FontCodes(run.text)) > Marks(run.text)) faults_.insert("no glyph for a character of " + Quoted(run.text));
  }

  // The colour most of the run's unlit cell pixels have on the final page.
  static int GroundOf(const TextRun& run, const std::vector<uint8_t>& inked) {
    int counts[16] = {};
    for (const GlyphCell& g : run.glyphs) {
      if (g.blank) continue;
      ForEachOnScreen(g.left, g.top, g.right, g.bottom, [&](int64_t x, int64_t y) {
        if (!inked[y * screenWidth + x]) ++counts[PagePixel(run.page, int(x), int(y))];
      });
    }
    return static_cast<int>(std::max_element(counts, counts + 16) - counts);
  }

  // Between a glyph's lit pixels lies only the ground of its run: a line or
  // a curve drawn earlier across its letters shows there. (Its whole cell is
  // not asked: an axis caption's cell may touch the frame beside it.)
  void CheckGround(const TextRun& run) {
    std::vector<uint8_t> inked(static_cast<size_t>(screenWidth) * screenHeight, 0);
    for (const InkPixel& p : run.ink)
      if (OnScreen(p.x, p.y)) inked[p.y * screenWidth + p.x] = 1;
    const int ground = GroundOf(run, inked);
    for (const GlyphCell& g : run.glyphs) {
      if (g.blank) continue;
      int64_t left = g.right, right = g.left, top = g.bottom, bottom = g.top;  // the lit pixels' box
      for (const InkPixel& p : run.ink) {
        if (p.x < g.left || p.x > g.right || p.y < g.top || p.y > g.bottom) continue;
        left = std::min<int64_t>(left, p.x), right = std::max<int64_t>(right, p.x);
        top = std::min<int64_t>(top, p.y), bottom = std::max<int64_t>(bottom, p.y);
      }
      bool crossed = false;
      ForEachOnScreen(left, top, right, bottom, [&](int64_t x, int64_t y) {
        const int c = PagePixel(run.page, int(x), int(y));
        if (crossed || inked[y * screenWidth + x] || c == ground || c == run.colour) return;
        crossed = true;
        faults_.insert("crossed: " + Quoted(run.text) + " at (" + std::to_string(x) + ", " + std::to_string(y) +
                       "), colour " + std::to_string(c) + " on ground " + std::to_string(ground));
      });
      if (crossed) return;
    }
  }

  template <typename Visit>
  static void ForEachOnScreen(int64_t left, int64_t top, int64_t right, int64_t bottom, Visit visit) {
    for (int64_t y = std::max<int64_t>(top, 0); y <= std::min<int64_t>(bottom, screenHeight - 1); ++y)
      for (int64_t x = std::max<int64_t>(left, 0); x <= std::min<int64_t>(right, screenWidth - 1); ++x) visit(x, y);
  }

  const TextRecording& record_;
  std::set<std::string> faults_;
  std::set<std::pair<uint32_t, uint32_t>> meetings_;  // pairs of runs found meeting
};

TEST_F(TextInBoxes, EveryScreenInEveryLanguage) {
  const fs::path folder = fs::path(VENTARIS_TEST_OUTPUT) / "text-in-boxes";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path before = fs::current_path();
  fs::current_path(folder);  // where Files saves
  for (const Shown& shown : screens) {
    for (Language language : {Language::english, Language::german, Language::spanish}) {
      const std::string name = std::string(shown.name) + " " + LanguageCode(language);
      SCOPED_TRACE(name);
      SetUp();
      shownLanguage = language;
      GiveSetup(std::string(shown.setup) + " lang=" + LanguageCode(language));
      shown.script();
      ScriptEnd();
      StartTextRecording();
      Run();
      const std::set<std::string> faults = TextFaults(*RecordedText()).Find();
      EXPECT_FALSE(RecordedText()->overflowed) << "the screen draws without end";
      StopTextRecording();
      for (const std::string& fault : faults) ADD_FAILURE() << fault;
      if (!faults.empty()) WritePagePng(VisualPage(), (folder / (name + ".png")).string());
    }
  }
  fs::current_path(before);
}

}  // namespace
