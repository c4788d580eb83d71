/*
 * Holds the language in use and derives one from a locale tag or the environment. A language set
 * through NameLanguage makes SetLanguage do nothing until ResetLanguage. The lookup functions only
 * return a value, so a caller must pass it to a setter for it to take effect.
 */
#include "toolkit/Language.h"

#include <cstdlib>

#include "platform/Announce.h"

namespace {

Language languageInUse = Language::english;
bool languageNamed = false;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The tag's language part: the letters before '_', '-', '.' or '@'.
bool IsLanguage(std::string_view locale, std::string_view code) {
  if (locale.size() < code.size()) return false;
  // Only the locale is lowered, so `code` must be lower case: "DE_AT" matches "de", while "den"
  // fails below on its third letter.
  for (size_t i = 0; i < code.size(); ++i)
    if (Lower(locale[i]) != code[i]) return false;
  if (locale.size() == code.size()) return true;
  const char next = locale[code.size()];
  return next == '_' || next == '-' || next == '.' || next == '@';
}

// A screen reader reads the words in the voice of their language, and the
// page around the picture speaks the program's language.
void UseLanguage(Language language) {
  languageInUse = language;
  Announce(AnnounceKind::Language, LanguageCode(language));
}

}  // namespace

void SetLanguage(Language language) {
  if (!languageNamed) UseLanguage(language);
}

void NameLanguage(Language language) {
  UseLanguage(language);
  languageNamed = true;
}

Language LanguageInUse() { return languageInUse; }

bool LanguageNamed() { return languageNamed; }

void ResetLanguage() {
  // Calls UseLanguage directly because SetLanguage would be ignored while languageNamed is still
  // true.
  UseLanguage(Language::english);
  languageNamed = false;
}

Language LanguageOfLocale(std::string_view locale) {
  if (IsLanguage(locale, "de")) return Language::german;
  if (IsLanguage(locale, "es")) return Language::spanish;
  return Language::english;
}

Language LanguageOfEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // The first non-empty variable decides, even when unrecognised: LC_ALL=C with LANG=de_DE gives
    // english.
    if (value != nullptr && *value != '\0') return LanguageOfLocale(value);
  }
  return Language::english;
}

const char* LanguageCode(Language language) {
  switch (language) {
    case Language::german: return "de";
    case Language::spanish: return "es";
    case Language::english: break;
  }
  return "en";
}
