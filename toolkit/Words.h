#pragma once
// The words of the screens in the language in use. Every text the program
// shows is written in English at the place that shows it, passed through Tr;
// German and Spanish each have one table that gives, for an English text, the
// same words in that language. A text a table lacks is shown in English.
#include <initializer_list>
#include <string>
#include <string_view>

#include "toolkit/Language.h"

// The words of english in the language in use; the result lives as long as
// the program (english itself, or its table's entry).
const char* Tr(const char* english);

// The same for a given language (the tests measure every language's words).
const char* TrIn(Language language, const char* english);

// One row of a language's table.
struct WordsEntry {
  const char* english;
  const char* words;
};

// A language's table: its rows in any order; none for English.
struct WordsTable {
  const WordsEntry* entries;
  int count;
};
WordsTable TableOf(Language language);

// The words of a text that holds numbers, composed below the screens in
// English: a table's template gives {} where a number stands, so "K must be
// at most {} N/m" translates "K must be at most 1e4 N/m" with its number kept.
// A text that no template matches (nor any whole entry) stays as it is.
std::string TrFilled(const std::string& english);

// The words of a template whose {} the caller fills, in order, with the
// values (a name, a path, a number): TrWith("{} is given twice", {"--to"}).
// Values beyond the template's places are left out.
std::string TrWith(const char* english, std::initializer_list<std::string_view> values);
