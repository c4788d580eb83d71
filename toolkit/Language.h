#pragma once
// The language the program speaks. Its words are written in English; German
// and Spanish each have a table of the same words (toolkit/Words.h). The
// language comes from a setup's lang= when one names it, else from the
// desktop's locale or the browser's language, else English. The language in
// use is told to a screen reader as it is set (platform/Announce.h).
#include <string_view>

enum class Language { english, german, spanish };

// The language from the desktop or the browser: used, and not written back
// into a setup, so that a kept setup does not hold a classroom to the
// language of its last pupil.
void SetLanguage(Language language);
// The language a setup named: used, and written back as lang=.
void NameLanguage(Language language);
Language LanguageInUse();
bool LanguageNamed();
// English, named by nothing (program start).
void ResetLanguage();

// The language of a locale or language tag: "de_DE.UTF-8", "de-AT", "es",
// "es_MX" ... ; anything else (C, POSIX, en_GB, empty) is English.
Language LanguageOfLocale(std::string_view locale);

// The desktop's choice as the C library orders it: LC_ALL, then LC_MESSAGES,
// then LANG, the first that is set and not empty.
Language LanguageOfEnvironment();

// The two-letter code of a language, as lang= takes it.
const char* LanguageCode(Language language);
