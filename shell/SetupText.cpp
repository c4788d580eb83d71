// The setup text. One table holds every key: the screen and field whose value
// it sets, its default (the value the screen shows at program start), the
// words that stand for the field's codes, and the value in use. A setup is
// parsed against the defaults, checked with the screens' own checks, and then
// written into the screens' fields and accepted as the screens accept them, so
// every way into the program gives the same string and options.
//
// Sections: the key table; reading a text; checking; applying; writing back.
#include "shell/SetupText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "display/OptionsScreen.h"
#include "display/DataScreen.h"
#include "display/ProgramString.h"
#include "display/Trace.h"
#include "model/Guards.h"
#include "model/ModelState.h"
#include "model/Validation.h"
#include "platform/Numeric.h"
#include "platform/Palette.h"
#include "shell/HelpScreens.h"
#include "shell/Lessons.h"
#include "shell/MainProgram.h"
#include "toolkit/Language.h"

namespace {

// ---- The key table ------------------------------------------------------

// Run: a value of the run that no screen shows (the drive's scheduled stop).
// View: how the run is shown (the palette, the trace of earlier shapes); a
// setup that does not name one leaves it as it is, so that a lesson chosen
// keeps the classroom's palette.
enum class SetupScreen { Data, Options, Run, View };
constexpr int16_t paletteField = 1, traceField = 2, languageField = 3;

struct SetupWord {
  const char* word;
  int32_t code;
};

// A key, as a row of the table. words ends with {nullptr, 0}; for a code with
// several words the first is the one written back.
struct SetupKey {
  const char* name;
  SetupScreen screen;
  int16_t field;            // the field of its screen, in template order
  const char* defaultText;  // as the screen shows it at program start
  const SetupWord* words;   // nullptr: numbers only
  Real (*inUse)();          // the value in use, as the screen would show it
};

constexpr SetupWord plotWords[] = {{"energy", 1}, {"time", 2}, {"modes", 3}, {"balance", 4}, {"resonance", 5}, {nullptr, 0}};
constexpr SetupWord curveWords[] = {{"y", 1}, {"vy", 2}, {"ay", 3}, {nullptr, 0}};
constexpr SetupWord methodWords[] = {{"euler", 1}, {"midpoint", 1}, {"verlet", 2}, {nullptr, 0}};
constexpr SetupWord endWords[] = {{"absorbing", absorbingEnd}, {"fixed", fixedEnd}, {"free", freeEnd}, {nullptr, 0}};
constexpr SetupWord driveWords[] = {
    {"pulse", pulseDrive}, {"sine", oscillatorDrive}, {"hand", handDrive}, {nullptr, 0}};
constexpr SetupWord paletteWords[] = {{"standard", 0}, {"projector", 1}, {nullptr, 0}};
constexpr SetupWord languageWords[] = {{"en", static_cast<int32_t>(Language::english)},
                                       {"de", static_cast<int32_t>(Language::german)},
                                       {"es", static_cast<int32_t>(Language::spanish)},
                                       {nullptr, 0}};

Real OptionInUse(int16_t field) {
  OptionValues values = {};
  OptionsInUse(values);
  return values[field];
}

// With a mode chosen the frequency is the mode's, which the run's start sets:
// the frequency entered then counts for nothing and is not written back.
Real FrequencyInUse() { return driveMode > 0 ? 0.1 : driveFrequency; }

// The data screen's fields (model/Validation.h): 1 N, 2 and 3 the masses (kg),
// 4 the amplitude (mm), 5 the duration (s), 6 the time step (s), 7 the drive,
// 8 the oscillator's frequency (Hz), 9 the mode, 10 K (N/m), 11 gamma (1/s).
// The options screen's fields are listed in display/OptionsScreen.h.
constexpr SetupKey setupKeys[] = {
    {"n", SetupScreen::Data, 1, "30", nullptr, [] { return Real(massCount); }},
    {"left", SetupScreen::Data, 2, "0.2", nullptr, [] { return leftMass; }},
    {"right", SetupScreen::Data, 3, "0.2", nullptr, [] { return rightMass; }},
    {"amp", SetupScreen::Data, 4, "1.5", nullptr, [] { return pulseAmplitude * 1000; }},
    {"dur", SetupScreen::Data, 5, "2", nullptr, [] { return pulseDuration; }},
    {"dt", SetupScreen::Data, 6, "0.02", nullptr, [] { return dt; }},
    {"drive", SetupScreen::Data, driveKindField, "1", driveWords, [] { return Real(driveKind); }},
    {"freq", SetupScreen::Data, frequencyField, "0.1", nullptr, FrequencyInUse},
    {"mode", SetupScreen::Data, modeField, "0", nullptr, [] { return Real(driveMode); }},
    {"k", SetupScreen::Data, springField, "1.2", nullptr, [] { return springConstant; }},
    {"damp", SetupScreen::Data, dampingField, "0", nullptr, [] { return dampingRate; }},
    {"plot", SetupScreen::Options, 1, "2", plotWords, [] { return OptionInUse(1); }},
    {"m1", SetupScreen::Options, 2, "2", nullptr, [] { return OptionInUse(2); }},
    {"c1", SetupScreen::Options, 3, "1", curveWords, [] { return OptionInUse(3); }},
    {"m2", SetupScreen::Options, 4, "20", nullptr, [] { return OptionInUse(4); }},
    {"c2", SetupScreen::Options, 5, "1", curveWords, [] { return OptionInUse(5); }},
    {"every", SetupScreen::Options, 6, "10", nullptr, [] { return OptionInUse(6); }},
    {"method", SetupScreen::Options, 7, "1", methodWords, [] { return OptionInUse(7); }},
    {"end", SetupScreen::Options, farEndField, "1", endWords, [] { return OptionInUse(farEndField); }},
    {"off", SetupScreen::Run, 0, "0", nullptr, [] { return driveOffTime; }},
    {"palette", SetupScreen::View, paletteField, "0", paletteWords,
     [] { return Real(PaletteInUse() == PaletteChoice::projector ? 1 : 0); }},
    {"trace", SetupScreen::View, traceField, "0", nullptr, [] { return Real(TraceLength()); }},
    {"lang", SetupScreen::View, languageField, "0", languageWords,
     [] { return Real(LanguageNamed() ? static_cast<int>(LanguageInUse()) : 0); }},
};
constexpr int keyCount = static_cast<int>(sizeof setupKeys / sizeof setupKeys[0]);

// ---- Reading a text -----------------------------------------------------

// One key's value: the text as given (or the default) and its number.
struct SetupEntry {
  bool given = false;
  std::string text;
  Real value = 0;
};

struct SetupEntries {
  SetupEntry entry[keyCount];
};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

int KeyIndex(std::string_view name) {
  for (int i = 0; i < keyCount; ++i)
    if (SameWord(name, setupKeys[i].name)) return i;
  return -1;
}

bool IsSeparator(char c) { return c == ' ' || c == '&' || c == '\t' || c == '\n' || c == '\r'; }

// A pair as the reason quotes it: anything but printable ASCII (which every
// key and value is made of) shown as '?', and cut short, so that a damaged
// text still gives one readable line.
std::string Quoted(std::string_view pair) {
  constexpr size_t longest = 40;
  std::string text;
  for (char c : pair.substr(0, longest)) {
    const unsigned char u = static_cast<unsigned char>(c);
    text += u < 32 || u >= 127 ? '?' : c;
  }
  return pair.size() > longest ? text + "..." : text;
}

std::string KnownKeys() {
  std::string names;
  for (const SetupKey& key : setupKeys) names += std::string(names.empty() ? "" : " ") + key.name;
  return names;
}

bool LooksLikeNumber(std::string_view piece) {
  const char c = piece.empty() ? ' ' : piece.front();
  return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+';
}

// A piece with no '=' after a pair: a blank that cut the pair's value (an
// encoded space in a page's address, "n= 40"), when the pair has no value yet
// or the piece is a number; the reason then names the key it belongs to.
std::string PieceRefusal(std::string_view piece, std::string_view previousPair) {
  const size_t equals = previousPair.find('=');
  const bool cutValue = equals != std::string_view::npos &&
                        (equals + 1 == previousPair.size() || LooksLikeNumber(piece));
  if (!cutValue) return Quoted(piece) + ": not a key=value pair (keys: " + KnownKeys() + ")";
  const std::string pairs = std::string(previousPair) + " " + std::string(piece);
  return Quoted(pairs) + ": a blank inside the value of " + Quoted(previousPair.substr(0, equals));
}

// Gives visit each piece of the text between separators (a page's query's
// leading '?' left out), until visit returns false; false then.
template <typename Visit>
bool EachPiece(std::string_view text, Visit visit) {
  if (!text.empty() && text.front() == '?') text.remove_prefix(1);  // a page's query as it stands
  size_t i = 0;
  while (i < text.size()) {
    if (IsSeparator(text[i])) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < text.size() && !IsSeparator(text[end])) ++end;
    if (!visit(text.substr(i, end - i))) return false;
    i = end;
  }
  return true;
}

// The pairs of the text, each into the entry of its key; false with the reason
// at the first pair that is not key=value of a known key, or repeats a key.
bool ReadPairs(std::string_view text, SetupEntries& entries, std::string& reason) {
  std::string_view previousPair;
  return EachPiece(text, [&](std::string_view pair) {
    const size_t equals = pair.find('=');
    if (equals == std::string_view::npos) {
      reason = PieceRefusal(pair, previousPair);
      return false;
    }
    previousPair = pair;
    const int k = KeyIndex(pair.substr(0, equals));
    if (k < 0) {
      reason = Quoted(pair) + ": unknown key (keys: " + KnownKeys() + ")";
      return false;
    }
    if (entries.entry[k].given) {
      reason = Quoted(pair) + ": " + setupKeys[k].name + " is given twice";
      return false;
    }
    entries.entry[k].given = true;
    entries.entry[k].text = std::string(pair.substr(equals + 1));
    return true;
  });
}

// The code of a word of the key, or false.
bool WordCode(const SetupKey& key, std::string_view text, int32_t& code) {
  if (key.words == nullptr) return false;
  for (const SetupWord* w = key.words; w->word != nullptr; ++w) {
    if (SameWord(text, w->word)) {
      code = w->code;
      return true;
    }
  }
  return false;
}

std::string WordList(const SetupKey& key) {
  std::string list;
  int32_t lastCode = -1;
  for (const SetupWord* w = key.words; w != nullptr && w->word != nullptr; ++w) {
    list += std::string(list.empty() ? " (" : ", ") + w->word;
    lastCode = w->code;
  }
  return lastCode < 0 ? "" : list + ")";
}

std::string Refusal(int k, const SetupEntries& entries, const std::string& message) {
  return Quoted(std::string(setupKeys[k].name) + "=" + entries.entry[k].text) + ": " + message;
}

// The words of a screen's check on a code of a key with words that is none of
// them: the options' range, or the data screen's own message for its field.
std::string CodeRefusal(const SetupKey& key) {
  if (key.screen == SetupScreen::Options) return OptionRangeRefusal(key.field, 0);
  if (key.screen == SetupScreen::View)
    return key.field == languageField ? "the language is a word" : "the palette is a word";
  DataEntryValues e = {};
  for (const SetupKey& other : setupKeys) {
    if (other.screen != SetupScreen::Data) continue;
    int16_t bad = 0;
    Val(other.defaultText, e[other.field], bad);
  }
  e[key.field] = 0;
  return CheckDataEntries(e).message;
}

// Every entry's number: a word's code, or the text read as the screen reads a
// number field (blanks dropped). Keys not given take their defaults.
bool ReadValues(SetupEntries& entries, std::string& reason) {
  for (int k = 0; k < keyCount; ++k) {
    SetupEntry& e = entries.entry[k];
    if (!e.given) e.text = setupKeys[k].defaultText;
    int32_t code = 0;
    if (WordCode(setupKeys[k], e.text, code)) {
      e.value = code;
      continue;
    }
    std::string words;
    if (ReadUserNumber(e.text, e.value, words)) continue;
    // A key with words names them; a number field's own words otherwise.
    reason = setupKeys[k].words != nullptr
                 ? Refusal(k, entries, CodeRefusal(setupKeys[k]) + WordList(setupKeys[k]))
                 : Refusal(k, entries, words);
    return false;
  }
  return true;
}

}  // namespace

bool SetupLanguage(std::string_view text, Language& language) {
  bool named = false;
  EachPiece(text, [&](std::string_view pair) {
    const size_t equals = pair.find('=');
    const int k = equals == std::string_view::npos ? -1 : KeyIndex(pair.substr(0, equals));
    int32_t code = 0;
    if (k >= 0 && setupKeys[k].field == languageField && setupKeys[k].screen == SetupScreen::View &&
        WordCode(setupKeys[k], pair.substr(equals + 1), code)) {
      language = static_cast<Language>(code);
      named = true;
    }
    return true;
  });
  return named;
}

namespace {

// ---- Checking -----------------------------------------------------------

// The options' fields, rounded as the screen reads them.
void OptionFieldValues(const SetupEntries& entries, OptionValues& values) {
  for (int k = 0; k < keyCount; ++k)
    if (setupKeys[k].screen == SetupScreen::Options)
      values[setupKeys[k].field] = RoundHalfEven(entries.entry[k].value);
}

bool IsFollowedMass(const SetupKey& key) {
  return key.screen == SetupScreen::Options &&
         (key.field == followedMassField1 || key.field == followedMassField2);
}

// The followed masses are checked against the setup's own string, afterwards.
bool CheckOptions(const SetupEntries& entries, const OptionValues& values, std::string& reason) {
  for (int k = 0; k < keyCount; ++k) {
    if (setupKeys[k].screen != SetupScreen::Options || IsFollowedMass(setupKeys[k])) continue;
    const std::string refusal = OptionRangeRefusal(setupKeys[k].field, values[setupKeys[k].field]);
    if (refusal.empty()) continue;
    reason = Refusal(k, entries, refusal + WordList(setupKeys[k]));
    return false;
  }
  return true;
}

// A followed mass given beyond the setup's string is refused in the options
// screen's words; one left at its default follows no mass of a short string,
// as the screens allow after a change of N.
bool CheckFollowedMasses(const SetupEntries& entries, const OptionValues& values, Real massEntry,
                         std::string& reason) {
  const int16_t masses = std::min<int16_t>(TruncToInt16(massEntry), maxMasses);
  for (int k = 0; k < keyCount; ++k) {
    if (!IsFollowedMass(setupKeys[k]) || !entries.entry[k].given) continue;
    const std::string refusal = FollowedMassRefusal(values[setupKeys[k].field], masses);
    if (refusal.empty()) continue;
    reason = Refusal(k, entries, refusal);
    return false;
  }
  return true;
}

int DataKey(int16_t field) {
  for (int k = 0; k < keyCount; ++k)
    if (setupKeys[k].screen == SetupScreen::Data && setupKeys[k].field == field) return k;
  return 0;
}

// The string's check reads the far end and the method the string will have;
// the ones in use are put back at once, so that nothing changes when the
// setup is refused.
StringDataVerdict CheckStringWithOptions(const DataEntryValues& e, const OptionValues& options) {
  const int16_t endInUse = farEnd, methodInUse = solutionMethod;
  farEnd = static_cast<int16_t>(options[farEndField]);
  solutionMethod = static_cast<int16_t>(options[methodField]);
  StringDataVerdict verdict = CheckDataEntries(e);
  farEnd = endInUse;
  solutionMethod = methodInUse;
  return verdict;
}

// The exponent without its '+' and leading zeros: 1.5e-05 -> 1.5e-5.
std::string ShortExponent(std::string text) {
  const size_t e = text.find('e');
  if (e == std::string::npos) return text;
  const std::string exponent = text.substr(e + 1);
  const size_t digits = exponent.find_first_not_of("+-0");
  return text.substr(0, e) + "e" + (exponent[0] == '-' ? "-" : "") +
         (digits == std::string::npos ? "0" : exponent.substr(digits));
}

bool ReadsBackAs(const std::string& text, Real value) {
  Real back = 0;
  int16_t bad = 0;
  Val(text, back, bad);
  return bad == 0 && back == value;
}

// The shortest text of one of printf's forms (with 1 to 17 digits) that
// reads back exactly.
std::string ShortestForm(const char* format, Real value) {
  std::string best;
  for (int digits = 1; digits <= 17; ++digits) {
    char text[400];
    std::snprintf(text, sizeof text, format, format[3] == 'g' ? digits : digits - 1, value);
    std::string candidate = ShortExponent(text);
    if (ReadsBackAs(candidate, value) && (best.empty() || candidate.size() < best.size())) best = candidate;
  }
  return best;
}

// "0.025" -> ".025", "-0.5" -> "-.5".
std::string WithoutLeadingZero(std::string text) {
  if (text.rfind("0.", 0) == 0) text.erase(0, 1);
  if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
  return text;
}

// 1.5e-5 -> "15e-6": the mantissa's digits as a whole number.
std::string WholeMantissa(const std::string& scientific) {
  const size_t e = scientific.find('e');
  const size_t point = scientific.find('.');
  if (e == std::string::npos || point == std::string::npos || point > e) return scientific;
  const int decimals = static_cast<int>(e - point - 1);
  const int exponent = std::atoi(scientific.c_str() + e + 1) - decimals;
  return scientific.substr(0, point) + scientific.substr(point + 1, e - point - 1) + "e" + std::to_string(exponent);
}

// Text for a number that the screen reads back as exactly that number, in the
// plainest form that the field's width holds: as printed ("0.2", "30"), in
// fixed point, without the leading zero (".025"), in an exponent form
// ("15e-6"). When none fits, the shortest, which the caller refuses.
std::string FieldText(Real value, size_t width) {
  const std::string general = ShortestForm("%.*g", value);
  const std::string fixed = ShortestForm("%.*f", value);
  const std::string scientific = ShortestForm("%.*e", value);
  const std::string forms[] = {general,  fixed, WithoutLeadingZero(general), WithoutLeadingZero(fixed),
                               scientific, WholeMantissa(scientific)};
  std::string shortest;
  for (const std::string& form : forms) {
    if (form.empty() || !ReadsBackAs(form, value)) continue;
    if (form.size() <= width) return form;
    if (shortest.empty() || form.size() < shortest.size()) shortest = form;
  }
  return shortest;
}

// A checked setup: the texts of the data screen's fields and the options.
struct CheckedSetup {
  std::string dataText[dataFieldCount + 1];
  OptionValues options = {};
  Real driveOffTime = 0;
  int palette = -1;  // -1: not given, left as it is
  int trace = -1;
  int language = -1;
};

// A value of the view, only when given: palette=standard or projector, and
// trace=N, the earlier shapes kept (0, none, to the most the cartoon keeps).
bool CheckViewValue(int k, const SetupEntries& entries, CheckedSetup& setup, std::string& reason) {
  const SetupEntry& e = entries.entry[k];
  if (!e.given) return true;
  if (setupKeys[k].field == languageField) {
    if (e.value == 0 || e.value == 1 || e.value == 2) {
      setup.language = static_cast<int>(e.value);
      return true;
    }
    reason = Refusal(k, entries, "the language is a word" + WordList(setupKeys[k]));
    return false;
  }
  if (setupKeys[k].field == paletteField) {
    if (e.value == 0 || e.value == 1) {
      setup.palette = static_cast<int>(e.value);
      return true;
    }
    reason = Refusal(k, entries, "the palette is a word" + WordList(setupKeys[k]));
    return false;
  }
  if (e.value >= 0 && e.value <= maxTraceShapes && e.value == std::trunc(e.value)) {
    setup.trace = static_cast<int>(e.value);
    return true;
  }
  reason = Refusal(k, entries, "the trace keeps a whole number of shapes from 0 (none) to " +
                                   std::to_string(maxTraceShapes));
  return false;
}

// The run's own values: off=T, the time the drive stops by itself.
bool CheckRunValues(const SetupEntries& entries, CheckedSetup& setup, std::string& reason) {
  for (int k = 0; k < keyCount; ++k) {
    if (setupKeys[k].screen == SetupScreen::View && !CheckViewValue(k, entries, setup, reason)) return false;
    if (setupKeys[k].screen != SetupScreen::Run) continue;
    const Real t = entries.entry[k].value;
    if (!std::isfinite(t) || t < 0) {
      reason = Refusal(k, entries, "the drive's stop must be a time of 0 s (never) or more");
      return false;
    }
    setup.driveOffTime = t;
  }
  return true;
}

// The width of a data screen field; the screen is built from its template
// when a setup is checked before the program has started.
size_t DataFieldWidth(int16_t field) {
  if (dataScreen.element[0].line < dataFieldCount) BuildDataScreen();
  return dataScreen.element[field].text.size();
}

bool CheckEntries(const SetupEntries& entries, CheckedSetup& setup, std::string& reason) {
  OptionFieldValues(entries, setup.options);
  if (!CheckOptions(entries, setup.options, reason)) return false;
  DataEntryValues e = {};
  for (int k = 0; k < keyCount; ++k)
    if (setupKeys[k].screen == SetupScreen::Data) e[setupKeys[k].field] = entries.entry[k].value;
  const StringDataVerdict verdict = CheckStringWithOptions(e, setup.options);
  if (!verdict.ok) {
    const int k = DataKey(verdict.field);
    reason = Refusal(k, entries, verdict.message + WordList(setupKeys[k]));
    return false;
  }
  if (!CheckFollowedMasses(entries, setup.options, e[massCountField], reason)) return false;
  for (int16_t f = 1; f <= dataFieldCount; ++f) {
    const size_t width = DataFieldWidth(f);
    setup.dataText[f] = FieldText(e[f], width);
    if (setup.dataText[f].size() > width) {
      reason = Refusal(DataKey(f), entries, "the data screen's field holds " + std::to_string(width) + " characters");
      return false;
    }
  }
  return true;
}

bool ParseSetup(std::string_view text, CheckedSetup& setup, std::string& reason) {
  SetupEntries entries;
  return ReadPairs(text, entries, reason) && ReadValues(entries, reason) && CheckEntries(entries, setup, reason) &&
         CheckRunValues(entries, setup, reason);
}

// ---- Applying -----------------------------------------------------------

// The screens' labels and the menus' captions in the language in use, built
// as at program start (the builders share one template buffer, each parsing
// before the next writes).
void RelabelScreens() {
  BuildHelpScreen3();
  BuildHelpScreen2();
  BuildHelpScreen1();
  BuildDataScreen();
  BuildOptionsTemplate();
  BuildLessonsScreen();
  RelabelMenus();
}

// The options first: the string's run starts with its far end.
void AcceptSetup(const CheckedSetup& setup) {
  driveOffTime = setup.driveOffTime;
  if (setup.palette >= 0) SetPalette(setup.palette == 1 ? PaletteChoice::projector : PaletteChoice::standard);
  if (setup.trace >= 0) SetTraceLength(static_cast<int16_t>(setup.trace));
  if (setup.language >= 0) {
    const bool changed = static_cast<Language>(setup.language) != LanguageInUse();
    NameLanguage(static_cast<Language>(setup.language));
    if (changed) RelabelScreens();  // the fields are written below
  }
  StoreOptions(setup.options);
  ShowOptionsInUse();
  for (int16_t f = 1; f <= dataFieldCount; ++f) {
    std::string& field = dataScreen.element[f].text;
    const size_t width = field.size();
    field = setup.dataText[f];
    if (field.size() < width) field.resize(width, ' ');
  }
  AcceptShownStringData();
}

// ---- Writing back -------------------------------------------------------

// Fifteen digits: the figures a field can hold, without the last bits that a
// unit conversion (mm to m and back) leaves.
std::string NumberText(Real value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.15g", value);
  return ShortExponent(text);
}

std::string ValueText(const SetupKey& key, Real value) {
  int32_t code = RoundHalfEven(value);
  for (const SetupWord* w = key.words; w != nullptr && w->word != nullptr; ++w)
    if (w->code == code && code == value) return w->word;
  return NumberText(value);
}

}  // namespace

bool CheckSetupText(std::string_view text, std::string& reason) {
  CheckedSetup setup;
  return ParseSetup(text, setup, reason);
}

bool ApplySetupText(std::string_view text, std::string& reason) {
  CheckedSetup setup;
  if (!ParseSetup(text, setup, reason)) return false;
  AcceptSetup(setup);
  return true;
}

std::string CurrentSetupText() {
  std::string text;
  for (const SetupKey& key : setupKeys) {
    Real defaultValue = 0;
    int16_t bad = 0;
    Val(key.defaultText, defaultValue, bad);
    const std::string value = ValueText(key, key.inUse());
    if (value == ValueText(key, defaultValue)) continue;
    text += std::string(text.empty() ? "" : " ") + key.name + "=" + value;
  }
  return text;
}

bool ReadUserNumber(std::string_view text, double& value, std::string& words) {
  int16_t bad = 0;
  Val(text, value, bad);
  words = bad == 0 ? "" : NumberOutOfRange(text) ? "Number out of range" : "Letters in Numeric field";
  return bad == 0;
}
