#include "toolkit/Language.h"

#include <cstdlib>

namespace {

Language languageInUse = Language::english;
bool languageNamed = false;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The tag's language part: the letters before '_', '-', '.' or '@'.
bool IsLanguage(std::string_view locale, std::string_view code) {
  if (locale.size() < code.size()) return false;
  for (size_t i = 0; i < code.size(); ++i)
    if (Lower(locale[i]) != code[i]) return false;
  if (locale.size() == code.size()) return true;
  const char next = locale[code.size()];
  return next == '_' || next == '-' || next == '.' || next == '@';
}

}  // namespace

void SetLanguage(Language language) {
  if (!languageNamed) languageInUse = language;
}

void NameLanguage(Language language) {
  languageInUse = language;
  languageNamed = true;
}

Language LanguageInUse() { return languageInUse; }

bool LanguageNamed() { return languageNamed; }

void ResetLanguage() {
  languageInUse = Language::english;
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
