// The language the program speaks: from a setup's lang=, else from the
// locale; a named language is written back, a chosen one is not.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string_view>
#include <vector>
#include <string>

#include "display/DataScreen.h"
#include "display/OptionsScreen.h"
#include "display/PhysicsPage.h"
#include "display/ProgramString.h"
#include "platform/TextEncoding.h"
#include "shell/HelpScreens.h"
#include "shell/Lessons.h"
#include "shell/MainProgram.h"
#include "shell/SetupText.h"
#include "toolkit/InputDrawing.h"
#include "toolkit/InputTemplates.h"
#include "tests/shell/ProgramRun.h"
#include "toolkit/Language.h"
#include "toolkit/Words.h"

namespace {

using Languages = ProgramRun;

TEST_F(Languages, LocalesAndTags) {
  struct Case {
    const char* locale;
    Language language;
  };
  const Case cases[] = {
      {"de_DE.UTF-8", Language::german}, {"de", Language::german},        {"DE-at", Language::german},
      {"de_CH@euro", Language::german},  {"es_ES.UTF-8", Language::spanish}, {"es-419", Language::spanish},
      {"en_GB.UTF-8", Language::english}, {"C", Language::english},      {"POSIX", Language::english},
      {"", Language::english},           {"des", Language::english},     {"e", Language::english},
      {"fr_FR", Language::english},
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageOfLocale(c.locale), c.language) << c.locale;
}

// LC_ALL over LC_MESSAGES over LANG, an empty one skipped.
TEST_F(Languages, EnvironmentInTheCLibrarysOrder) {
  const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::optional<std::string> kept[3];
  for (int i = 0; i < 3; ++i)
    if (const char* v = std::getenv(names[i])) kept[i] = v;
  struct Case {
    const char* all;
    const char* messages;
    const char* lang;
    Language language;
  };
  const Case cases[] = {
      {nullptr, nullptr, "de_DE.UTF-8", Language::german},
      {nullptr, "es_ES.UTF-8", "de_DE.UTF-8", Language::spanish},
      {"C", "es_ES.UTF-8", "de_DE.UTF-8", Language::english},
      {"", "", "es_MX", Language::spanish},
      {nullptr, nullptr, nullptr, Language::english},
  };
  for (const Case& c : cases) {
    const char* values[] = {c.all, c.messages, c.lang};
    for (int i = 0; i < 3; ++i) {
      if (values[i] == nullptr) unsetenv(names[i]);
      else setenv(names[i], values[i], 1);
    }
    EXPECT_EQ(LanguageOfEnvironment(), c.language) << (c.lang ? c.lang : "-");
  }
  for (int i = 0; i < 3; ++i) {
    if (kept[i]) setenv(names[i], kept[i]->c_str(), 1);
    else unsetenv(names[i]);
  }
}

TEST_F(Languages, ASetupNamesTheLanguageAndKeepsIt) {
  SetLanguage(Language::spanish);  // as from the locale
  EXPECT_EQ(LanguageInUse(), Language::spanish);
  EXPECT_EQ(CurrentSetupText().find("lang="), std::string::npos) << "the locale's choice is not written back";
  std::string reason;
  ASSERT_TRUE(ApplySetupText("lang=de", reason)) << reason;
  EXPECT_EQ(LanguageInUse(), Language::german);
  EXPECT_EQ(CurrentSetupText(), "lang=de");
  SetLanguage(Language::spanish);
  EXPECT_EQ(LanguageInUse(), Language::german) << "a named language wins over the locale";
  ASSERT_TRUE(ApplySetupText("n=20", reason)) << reason;
  EXPECT_EQ(LanguageInUse(), Language::german) << "a setup without lang= leaves it";
  ASSERT_TRUE(ApplySetupText("LANG=EN", reason)) << reason;
  EXPECT_EQ(LanguageInUse(), Language::english);
}

// The language last told to a screen reader (the page sets its own words and
// the voice by it); "" when none was told.
std::string ToldLanguage() {
  std::string told;
  for (const Announcement& a : RecordedAnnouncements())
    if (a.kind == AnnounceKind::Language) told = a.text;
  return told;
}

TEST_F(Languages, TheLanguageInUseIsToldAsItChanges) {
  struct Step {
    const char* what;
    void (*change)();
    const char* told;
  };
  const Step steps[] = {
      {"the locale's choice", [] { SetLanguage(Language::german); }, "de"},
      {"a setup's lang=", [] {
         std::string reason;
         ASSERT_TRUE(ApplySetupText("lang=es", reason)) << reason;
       }, "es"},
      {"the locale after a named language", [] { SetLanguage(Language::german); }, "es"},
      {"program start", [] { ResetLanguage(); }, "en"},
  };
  for (const Step& step : steps) {
    step.change();
    EXPECT_EQ(ToldLanguage(), step.told) << step.what;
  }
}

TEST_F(Languages, RefusedLanguagesSayWhy) {
  for (const char* setup : {"lang=fr", "lang=3", "lang=deutsch"}) {
    std::string reason;
    EXPECT_FALSE(CheckSetupText(setup, reason)) << setup;
    EXPECT_NE(reason.find("the language is a word (en, de, es)"), std::string::npos) << setup << ": " << reason;
  }
  EXPECT_EQ(LanguageInUse(), Language::english);
}

// Each table gives every English text once, and words for it.
TEST_F(Languages, TablesHoldEachTextOnceWithWords) {
  for (Language language : {Language::german, Language::spanish}) {
    const WordsTable table = TableOf(language);
    for (int i = 0; i < table.count; ++i) {
      const WordsEntry& e = table.entries[i];
      SCOPED_TRACE(e.english);
      EXPECT_NE(std::string(e.words), "") << "no words";
      for (int j = 0; j < i; ++j) EXPECT_NE(std::string(e.english), table.entries[j].english) << "given twice";
      EXPECT_STREQ(TrIn(language, e.english), e.words);
    }
    EXPECT_STREQ(TrIn(language, "a text no table has"), "a text no table has");
    EXPECT_STREQ(TrIn(language, ""), "");
  }
}

const Language everyLanguage[] = {Language::english, Language::german, Language::spanish};

// A text that is no template line (no quotes) is a message, a caption or a
// name: it keeps to 64 columns, which the message line has beside the date's
// box (the data, options and lessons screens). A text of several lines is the
// terminal's (the usage), measured line by line where it is shown.
TEST_F(Languages, MessagesFitTheMessageLine) {
  for (Language language : {Language::german, Language::spanish}) {
    const WordsTable table = TableOf(language);
    for (int i = 0; i < table.count; ++i) {
      const WordsEntry& e = table.entries[i];
      if (std::string_view(e.english).find('"') != std::string_view::npos) continue;
      if (std::string_view(e.english).find('\n') != std::string_view::npos) continue;
      EXPECT_LE(GlyphCount(e.words), 64u) << e.english << " -> " << e.words;
    }
  }
}

// The physics page of the string in use, with its far end fixed: its own
// frequencies listed.
InputScreen physicsPage;
void BuildPhysicsPageWithFixedEnd() {
  std::string reason;
  const Language language = LanguageInUse();
  ApplySetupText("end=fixed", reason);
  NameLanguage(language);
  ParseInputScreen(physicsPage, BuildPhysicsPage());
}

// The screens written as templates, and how each is built.
struct TemplateScreen {
  const char* name;
  void (*build)();
  const InputScreen* screen;
};
const TemplateScreen templateScreens[] = {
    {"data", BuildDataScreen, &dataScreen},           {"options", BuildOptionsTemplate, &optionsScreen},
    {"introduction", BuildHelpScreen1, &helpScreen1}, {"menu help", BuildHelpScreen2, &helpScreen2},
    {"help's other pages", BuildHelpScreen3, &helpScreen3}, {"keys of Go", BuildHelpScreen3, &helpScreen4},
    {"key list", BuildHelpScreen3, &keyListScreen},
    {"physics page", BuildPhysicsPageWithFixedEnd, &physicsPage},
    {"lessons", BuildLessonsScreen, &lessonsScreens[0]},  {"more lessons", BuildLessonsScreen, &lessonsScreens[1]},
};

InputScreen BuiltIn(const TemplateScreen& t, Language language) {
  NameLanguage(language);
  t.build();
  return *t.screen;
}

// Every field of a screen is where the English one is, and no label runs
// into a field or past the screen's 80 columns.
TEST_F(Languages, FieldsStayInPlaceAndLabelsInTheirRoom) {
  for (const TemplateScreen& t : templateScreens) {
    const InputScreen english = BuiltIn(t, Language::english);
    for (Language language : everyLanguage) {
      SCOPED_TRACE(std::string(t.name) + " " + LanguageCode(language));
      const InputScreen screen = BuiltIn(t, language);
      ASSERT_EQ(screen.element[0].line, english.element[0].line) << "the same elements";
      int fields = 0;
      for (int i = 1; i <= screen.element[0].line; ++i) {
        const ScreenElement& e = screen.element[i];
        if (e.kind == Label) continue;
        ++fields;
        EXPECT_EQ(e.line, english.element[i].line) << e.text;
        EXPECT_EQ(e.column, english.element[i].column) << e.text;
        EXPECT_EQ(e.kind, english.element[i].kind) << e.text;
      }
      if (t.screen == &dataScreen || t.screen == &optionsScreen || t.build == BuildLessonsScreen) {
        EXPECT_GT(fields, 0);
      }
      for (int i = 1; i <= screen.element[0].line; ++i) {
        const ScreenElement& label = screen.element[i];
        if (label.kind != Label) continue;
        const int end = label.column + static_cast<int>(GlyphCount(label.text));  // one past its last
        EXPECT_LE(end - 1, 80) << label.text;
        for (int j = 1; j <= screen.element[0].line; ++j) {
          const ScreenElement& field = screen.element[j];
          if (field.kind == Label || field.line != label.line) continue;
          const int fieldEnd = field.column + static_cast<int>(GlyphCount(field.text));
          EXPECT_TRUE(end <= field.column || label.column >= fieldEnd) << label.text << " over " << field.text;
        }
      }
    }
  }
}

// A menu's captions fit their boxes (ten characters) and start with letters
// that pick one item each.
TEST_F(Languages, MenuCaptionsFitAndKeepTheirKeys) {
  for (Language language : everyLanguage) {
    SCOPED_TRACE(LanguageCode(language));
    NameLanguage(language);
    RelabelMenus();
    for (const MenuRecord* menu : {&mainMenu, &animationMenu, &exportMenu}) {
      std::set<char> firsts;
      for (int i = 1; i <= menu->count; ++i) {
        const std::string& caption = menu->captions[i];
        EXPECT_LE(GlyphCount(caption), 10u) << caption;
        ASSERT_FALSE(caption.empty());
        const char first = static_cast<char>(caption[0] & 0xDF);
        EXPECT_TRUE(first >= 'A' && first <= 'Z') << caption;
        EXPECT_TRUE(firsts.insert(first).second) << caption << " shares its key";
      }
    }
  }
}

// The pixels of a screen's field texts as drawn (the cells of its fields).
std::vector<std::pair<int, int>> FieldPixels(const InputScreen& screen) {
  std::vector<std::pair<int, int>> pixels;
  for (int i = 1; i <= screen.element[0].line; ++i) {
    const ScreenElement& e = screen.element[i];
    if (e.kind == Label) continue;
    int16_t x = 0, y = 0;
    CellToPixel(e.column, e.line, x, y);
    for (int dy = 0; dy < 8; ++dy)
      for (int dx = 0; dx < static_cast<int>(e.text.size()) * 8; ++dx) pixels.emplace_back(x + dx, y + dy);
  }
  return pixels;
}

std::vector<uint8_t> VisiblePage() {
  const uint8_t* page = PageData(VisualPage());
  return std::vector<uint8_t>(page, page + screenWidth * screenHeight);
}

// The options screen (shown first), the data screen and the lessons drawn in
// each language: the field cells are the English ones pixel for pixel (in
// place, nothing drawn over them), the labels take their language's words,
// and the menu's keys follow the captions.
TEST_F(Languages, TheScreensDrawnInEachLanguage) {
  const char* const setups[] = {"lang=en", "lang=de", "lang=es"};
  struct Shown {
    const char* name;
    const char* keys[3];  // the main menu's key in each language, in order of setups
    bool pastOptions;     // the options screen accepted first
    const InputScreen* screen;
    std::vector<uint8_t> englishPage = {};
  };
  Shown screens[] = {{"options", {"N", "N", "D"}, false, &optionsScreen},
                     {"data", {"N", "N", "D"}, true, &dataScreen},
                     {"lessons", {"L", "L", "L"}, true, &lessonsScreens[0]}};
  for (Shown& shown : screens) {
    for (int c = 0; c < 3; ++c) {
      SCOPED_TRACE(std::string(shown.name) + " " + setups[c]);
      ResetEveryLayer();
      programStart = ProgramStart{};
      GiveSetup(setups[c]);
      ScriptKey(static_cast<unsigned char>(shown.keys[c][0]));
      if (shown.pastOptions) ScriptKey(enterKey);
      ScriptEnd();
      ASSERT_EQ(Run(), scriptUsedUp);
      EXPECT_EQ(LanguageInUse(), everyLanguage[c]);
      const std::vector<uint8_t> page = VisiblePage();
      if (c == 0) {
        shown.englishPage = page;
        continue;
      }
      int differing = 0;
      for (const auto& [x, y] : FieldPixels(*shown.screen)) {
        const size_t at = static_cast<size_t>(y * screenWidth + x);
        differing += page[at] != shown.englishPage[at];
      }
      EXPECT_EQ(differing, 0) << "field cells moved or drawn over";
      EXPECT_NE(page, shown.englishPage) << "the labels unchanged";
    }
  }
}

// Words in boxes sized for the English ones: each in the characters its box
// or its slot of a legend has (the time under the cartoon in its 20 columns
// with the longest time, the axis names as long as the longest English one).
TEST_F(Languages, GraphWordsFitTheirBoxes) {
  struct Boxed {
    const char* english;
    size_t room;  // characters
  };
  const Boxed boxed[] = {
      {"Time: ", 8},
      {"Mass #", 6},
      {"metres", 6},
      {"picojoules", 11},
      {"nanojoules", 11},
      {"microjoules", 11},
      {"millijoules", 11},
      {"joules", 11},
      {"time", 9},
      {"energy", 9},
      {"mode", 9},
      {"residual", 9},
      {"amplitude", 9},
      {"own frequencies", 16},  // the mode graph's key: three slots on a line
      {"continuous string", 18},
      {"drive", 7},
      {"mode number", 16},
      {"absorbing end: the fixed end's modes as the basis", 53},
      {"drive moving: the string as if held at the driven end", 53},
      {"mass ", 6},  // the resonance curve's legend: the masses in slots of 9
      {"drive and its swing", 19},
      {"drive frequency (Hz)", 32},
      {"amplitude (mm)", 14},
      {"absorbing end: no own modes, no resonance curve", 60},
      {"the sine drive (drive 2) shows its swing on the curve", 60},
  };
  for (Language language : everyLanguage) {
    SCOPED_TRACE(LanguageCode(language));
    for (const Boxed& b : boxed) {
      const std::string words = TrIn(language, b.english);
      EXPECT_LE(GlyphCount(words), b.room) << words;
      if (language != Language::english) {
        EXPECT_NE(words, b.english) << "not translated";
      }
    }
  }
}

// Captions drawn over one another on one line, each padded to the line's
// width to stand in its own place: in every language no two words touch.
TEST_F(Languages, CaptionsSharingALineLeaveGaps) {
  const std::vector<std::vector<const char*>> lines = {
      {"Potential energy                    ", "                      Kinetic energy"},
      {"Potential energy                                ", "                 in each own mode               ",
       "                                  Kinetic energy"},
      {"work                       ", "     string                ", "            damped         ",
       "                   absorbed"},
  };
  for (Language language : everyLanguage) {
    for (const std::vector<const char*>& line : lines) {
      SCOPED_TRACE(std::string(LanguageCode(language)) + ": " + line[0]);
      size_t lastEnd = 0;  // one past the last word's end, in characters
      for (size_t k = 0; k < line.size(); ++k) {
        const std::string words = TrIn(language, line[k]);
        EXPECT_EQ(GlyphCount(words), GlyphCount(line[k])) << "padded to the line's width: " << words;
        const size_t start = GlyphCount(words.substr(0, words.find_first_not_of(' ')));
        const size_t end = GlyphCount(words.substr(0, words.find_last_not_of(' ') + 1));
        if (k > 0) {
          EXPECT_GT(start, lastEnd) << words;
        }
        lastEnd = end;
      }
    }
  }
}

// A refusal composed with its numbers in English is shown in the language in
// use with the same numbers; a text no template fits stays as it is.
TEST_F(Languages, RefusalsKeepTheirNumbers) {
  GiveSetup("end=fixed");  // a string in motion, for the live refusals
  ScriptStart('G');
  ScriptIdle(2);
  ScriptKey(escapeKey);
  ScriptEnd();
  ASSERT_EQ(Run(), scriptUsedUp);
  struct Case {
    Language language;
    std::string english;
    const char* shown;
  };
  const Case cases[] = {
      {Language::german, FollowedMassRefusal(51, 30), "Massennummer von 0 (angetriebenes Ende) bis 30 (fernes Ende)"},
      {Language::spanish, FollowedMassRefusal(-1, 7), "Masas de 0 (extremo forzado) a 7 (extremo lejano)"},
      {Language::german, FrequencyRefusal(1e9), "Die Saite trägt bis "},
      {Language::spanish, ChangeDamping(1e9), "El paso de tiempo no puede seguir un amortiguamiento de 1e+09 1/s"},
      {Language::german, ChangeSpringConstant(1e12), "Der Zeitschritt kann K = 1e+12 N/m nicht folgen"},
      {Language::german, "Damping gamma must be 0 or above", "Damping gamma must be 0 or above"},
      {Language::german, "The string carries up to 12 Hz: the wave will not travel",
       "Die Saite trägt bis 12 Hz: die Welle"},
      {Language::german, "The string carries up to twelve more Hz", "The string carries up to twelve more Hz"},
      {Language::german, "The string carries up to  Hz", "The string carries up to  Hz"},
      {Language::spanish, "The time step cannot follow K = 3 N/m!", "The time step cannot follow K = 3 N/m!"},
      {Language::english, FollowedMassRefusal(51, 30), "Mass numbers must be from 0 (driven end) to 30 (far end)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.english);
    NameLanguage(c.language);
    EXPECT_EQ(TrFilled(c.english).rfind(c.shown, 0), 0u) << "[" << TrFilled(c.english) << "]";
  }
}

// A template's words hold a place for each of its numbers.
TEST_F(Languages, TemplatesKeepEveryNumbersPlace) {
  const auto Places = [](std::string_view text) {
    size_t count = 0;
    for (size_t at = text.find("{}"); at != std::string_view::npos; at = text.find("{}", at + 2)) ++count;
    return count;
  };
  for (Language language : {Language::german, Language::spanish}) {
    const WordsTable table = TableOf(language);
    for (int i = 0; i < table.count; ++i)
      EXPECT_EQ(Places(table.entries[i].words), Places(table.entries[i].english)) << table.entries[i].words;
  }
}

}  // namespace
