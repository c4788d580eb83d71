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

#include "display/GoPace.h"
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
  const char* shows;  // English words whose words in the language a text of the final page holds
  const char* setup;  // given to the program's start, with lang= added
  void (*script)();
};

const Shown screens[] = {
    {"introduction and main menu", "Lessons", "", [] {}},
    {"banner", "VENTARIS screen toolkit, version 1.0", "", [] { ScriptExtendedKey(scanF1); }},
    {"key list", "Press any key to return to the menu.", "", [] { ScriptKey('?'); }},
    {"options", "Press <ENTER> to accept data", "", [] { ScriptKey(Key("New data")); }},
    {"options refused", "Plot type must be from 1 to 5", "",
     [] {
       ScriptKey(Key("Help"));
       ScriptKey('6');
       ScriptKey(enterKey);
     }},
    {"data", "Press <ENTER> to accept data", "", [] { Start("New data"); }},
    {"data with the oscillator", "Press <ENTER> to accept data", "drive=sine mode=3 damp=0.02 end=fixed",
     [] { Start("New data"); }},
    {"data refused", " INPUT SCREEN ERROR: Letters in Numeric field ", "",
     [] {
       Start("New data");
       ScriptText("x");
       ScriptKey(enterKey);
     }},
    {"data damping refused", "Damping gamma must be a number of 1/s, 0 or above", "",
     [] {
       Start("New data");
       ScriptEdits({{11, "-1   "}});
       ScriptKey(enterKey);
     }},
    {"physics page", "Press any key to return to the data screen", "end=fixed",
     [] {
       Start("New data");
       ScriptExtendedKey(scanF2);
     }},
    {"physics page, free end", "Press any key to return to the data screen", "end=free drive=sine",
     [] {
       Start("New data");
       ScriptExtendedKey(scanF2);
     }},
    {"menu help", "Press <Enter> to return to the menu, <PgDn> for more.", "", [] { Start("Help"); }},
    {"help's second page", "Press <PgUp> or <PgDn> for more pages, <Enter> to return to the menu.", "",
     [] {
       Start("Help");
       ScriptExtendedKey(scanPgDn);
     }},
    {"keys of Go", "Press <PgUp> for the page before, <Enter> to return to the menu.", "",
     [] {
       Start("Help");
       ScriptExtendedKey(scanPgDn);
       ScriptExtendedKey(scanPgDn);
     }},
    {"lessons", "Press <ENTER> to run the lesson, <ESC> to leave", "", [] { Start("Lessons"); }},
    {"more lessons", "Press <ENTER> to run the lesson, <ESC> to leave", "",
     [] {
       Start("Lessons");
       ScriptExtendedKey(scanPgDn);
     }},
    {"lesson refused", "Lesson number must be from 1 to ", "",
     [] {
       Start("Lessons");
       ScriptText("99");
       ScriptKey(enterKey);
     }},
    {"lesson light to heavy run", "Time: ", "",
     [] {
       Start("Lessons");
       ScriptText("4");
       ScriptKey(enterKey);
       ScriptIdle(124);
     }},
    {"energy graph", "Potential energy                    ", "plot=energy", [] { GoFor(60); }},
    {"time graphs", "Mass #", "plot=time", [] { GoFor(90); }},
    {"time graphs, velocity and acceleration", "Mass #", "plot=time c1=vy c2=ay every=50 end=fixed",
     [] { GoFor(250); }},
    {"mode energies", "own frequencies", "plot=modes end=fixed method=verlet", [] { GoFor(70); }},
    {"mode energies, absorbing end", "absorbing end: the fixed end's modes as the basis", "plot=modes",
     [] { GoFor(30); }},
    {"mode energies, drive moving", "drive moving: the string as if held at the driven end",
     "plot=modes end=fixed drive=sine mode=2", [] { GoFor(30); }},
    {"energy balance", "work                       ",
     "plot=balance end=absorbing method=verlet drive=sine freq=0.2 damp=0.01", [] { GoFor(300); }},
    {"resonance curve", "drive and its swing",
     "plot=resonance m1=5 m2=10 every=50 method=verlet end=fixed drive=sine mode=3 damp=0.05", [] { GoFor(200); }},
    {"resonance curve, pulse", "the sine drive (drive 2) shows its swing on the curve", "plot=resonance end=fixed",
     [] { GoFor(40); }},
    {"resonance curve, absorbing end", "absorbing end: no own modes, no resonance curve", "plot=resonance",
     [] { GoFor(20); }},
    {"hand drive", "<ESC> stops; the pointer, Up and Down move the end", "drive=hand",
     [] {
       GoFor(2);
       ScriptExtendedKey(scanUp);
       ScriptExtendedKey(scanUp);
       ScriptIdle(20);
     }},
    {"a live change", "damping ", "drive=sine end=fixed",
     [] {
       GoFor(5);
       ScriptExtendedKey(scanRight);
       ScriptText("KD");
       ScriptIdle(3);
     }},
    {"a live refusal", "pace ", "drive=sine end=fixed",
     [] {
       GoFor(5);
       for (int i = 0; i < 120; ++i) ScriptKey('K');
       ScriptIdle(3);
     }},
    {"next own frequency", "f = ", "drive=sine end=fixed", [] { LiveKey(']'); }},
    {"amplitude", "amplitude ", "drive=sine end=fixed", [] { LiveKey('A'); }},
    {"damping down", "damping ", "drive=sine end=fixed damp=0.01", [] { LiveKey('d'); }},
    {"drive off", "drive off", "drive=sine end=fixed", [] { LiveKey('O'); }},
    {"trace", "trace of the last ", "end=fixed", [] { LiveKey('T'); }},
    {"projector colours", "projector palette: dark on white", "end=fixed plot=modes", [] { LiveKey('P'); }},
    {"sound", "each mode sounds at 1000 times its frequency", "drive=sine end=fixed", [] { LiveKey('S'); }},
    {"pace", "pace ", "", [] { LiveKey('+'); }},
    {"a pace beyond the machine", " (machine manages x", "n=5 end=fixed dt=0.001",
     [] {
       goPace.picturePerSample = false;  // on the clock, so the picture's steps run short
       GoFor(5);
       for (int i = 0; i < 12; ++i) ScriptKey('+');
       ScriptIdle(130);
     }},
    {"a pace beyond the machine, the sound on", "each mode sounds at 1000 times its frequency", "n=5 end=fixed dt=0.001",
     [] {
       goPace.picturePerSample = false;
       GoFor(5);
       ScriptKey('S');
       for (int i = 0; i < 12; ++i) ScriptKey('+');
       ScriptIdle(130);
     }},
    {"damping at its top", "damping ", "drive=sine end=fixed",
     [] {
       GoFor(5);
       for (int i = 0; i < 30; ++i) ScriptKey('D');
       ScriptIdle(3);
     }},
    {"frequency refused", ": f stays ", "drive=sine end=fixed",
     [] {
       GoFor(5);
       for (int i = 0; i < 40; ++i) ScriptExtendedKey(scanPgUp);
       ScriptIdle(3);
     }},
    {"amplitude raised far", "amplitude ", "drive=sine end=fixed",
     [] {
       GoFor(5);
       for (int i = 0; i < 80; ++i) ScriptKey('A');
       ScriptIdle(3);
     }},
    {"frequency up by a tenth", "f = ", "drive=sine end=fixed",
     [] {
       GoFor(5);
       ScriptExtendedKey(scanPgUp);
       ScriptIdle(3);
     }},
    {"trace and projector colours from the start", "work                       ",
     "trace=8 palette=projector end=fixed plot=balance", [] { GoFor(80); }},
    {"animation menu", "Step", "", [] { GoThenMenu(40); }},
    {"main menu after the graphs", "Lessons", "",
     [] {
       GoThenMenu(5);
       ScriptKey(Key("Return"));
     }},
    {"data screen from the graphs", "Press <ENTER> to accept data", "",
     [] {
       GoThenMenu(5);
       ScriptKey(Key("New data"));
     }},
    {"animation menu over mode energies", "Step", "plot=modes end=fixed", [] { GoThenMenu(40); }},
    {"animation menu's key list", "Press any key to return to the menu.", "",
     [] {
       GoThenMenu(5);
       ScriptKey('?');
     }},
    {"menu help over the graphs", "Press <Enter> to return to the menu, <PgDn> for more.", "",
     [] {
       GoThenMenu(5);
       ScriptKey(Key("Help"));
     }},
    {"values", "x = ", "",
     [] {
       GoThenMenu(20);
       ScriptKey(Key("Values"));
       ScriptClick(336, 222);
       ScriptIdle(1);
     }},
    {"unstable run", "The motion is unstable: choose a smaller time step (New data)", "dt=0.5", [] { GoThenMenu(60); }},
    {"unstable run going", "The motion is unstable: choose a smaller time step (New data)", "dt=0.5",
     [] { GoFor(60); }},
    {"export menu", "Files", "",
     [] {
       GoThenMenu(5);
       ScriptKey(Key("Export"));
     }},
    {"setup in use", "Press any key to return to the graphs.",
     "n=50 right=0.2 end=fixed drive=sine freq=0.125 damp=0.003 plot=modes",
     [] {
       GoThenMenu(5);
       ScriptKey(Key("Export"));
       ScriptKey(Key("Setup"));
     }},
    {"files saved", "Saved ", "",
     [] {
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
      seen_.push_back(&run);
      CheckGlyphs(run);
      CheckMeeting(run, cells);
      CheckGround(run);
    }
    return faults_;
  }

  // Whether a text the final page shows holds the words (after Find).
  bool Shows(std::string_view words) const {
    return std::any_of(seen_.begin(), seen_.end(),
                       [&](const TextRun* run) { return run->text.find(words) != std::string::npos; });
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
      if (owners[p.y * screenWidth + p.x] == run.id)
        ++seen;
      else if (lost == nullptr)
        lost = &p;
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
  std::vector<const TextRun*> seen_;                  // the runs the final page shows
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
      EXPECT_EQ(Run(), scriptUsedUp) << "the screen waits";
      TextFaults check(*RecordedText());
      const std::set<std::string> faults = check.Find();
      const std::string words = TrIn(language, shown.shows);
      EXPECT_TRUE(check.Shows(words)) << "the screen does not show \"" << words << "\"";
      EXPECT_FALSE(RecordedText()->overflowed) << "the screen draws without end";
      StopTextRecording();
      for (const std::string& fault : faults) ADD_FAILURE() << fault;
      if (!faults.empty()) WritePagePng(VisualPage(), (folder / (name + ".png")).string());
    }
  }
  fs::current_path(before);
}

}  // namespace
