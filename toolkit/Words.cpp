// Looking words up: each language's table is indexed once, in the order of
// its English texts, and then searched by halves, so that a frame's texts
// cost no heap and little time.
#include "toolkit/Words.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <vector>

extern const WordsEntry germanWords[];
extern const int germanWordCount;
extern const WordsEntry spanishWords[];
extern const int spanishWordCount;

namespace {

constexpr int maxEntries = 2048;

struct TableIndex {
  bool built = false;
  std::array<int, maxEntries> order = {};
};

bool EnglishBefore(const WordsEntry& a, const WordsEntry& b) { return std::strcmp(a.english, b.english) < 0; }

const int* IndexOf(const WordsTable& table, TableIndex& index) {
  if (!index.built) {
    for (int i = 0; i < table.count; ++i) index.order[static_cast<size_t>(i)] = i;
    std::sort(index.order.begin(), index.order.begin() + table.count,
              [&](int a, int b) { return EnglishBefore(table.entries[a], table.entries[b]); });
    index.built = true;
  }
  return index.order.data();
}

const char* Lookup(Language language, const char* english) {
  static TableIndex indexes[3];
  const WordsTable table = TableOf(language);
  if (table.count == 0 || english == nullptr) return english;
  const int* order = IndexOf(table, indexes[static_cast<int>(language)]);
  const WordsEntry key{english, nullptr};
  const int* end = order + table.count;
  const int* found = std::lower_bound(order, end, key, [&](int i, const WordsEntry& k) {
    return EnglishBefore(table.entries[i], k);
  });
  if (found == end || std::strcmp(table.entries[*found].english, english) != 0) return english;
  return table.entries[*found].words;
}

}  // namespace

WordsTable TableOf(Language language) {
  switch (language) {
    case Language::german: return {germanWords, std::min(germanWordCount, maxEntries)};
    case Language::spanish: return {spanishWords, std::min(spanishWordCount, maxEntries)};
    case Language::english: break;
  }
  return {nullptr, 0};
}

const char* TrIn(Language language, const char* english) { return Lookup(language, english); }

const char* Tr(const char* english) { return Lookup(LanguageInUse(), english); }

namespace {

constexpr std::string_view placeholder = "{}";

// The numbers a text holds where a template has {}; false unless the text is
// the template's words around them. A number is never empty nor holds a space.
bool MatchTemplate(std::string_view pattern, std::string_view text, std::vector<std::string_view>& numbers) {
  numbers.clear();
  size_t hole = pattern.find(placeholder);
  if (hole == std::string_view::npos || text.substr(0, hole) != pattern.substr(0, hole)) return false;
  size_t at = hole;  // where the next number begins in the text
  while (hole != std::string_view::npos) {
    const size_t after = hole + placeholder.size();
    const size_t nextHole = pattern.find(placeholder, after);
    const size_t literalSize = nextHole == std::string_view::npos ? std::string_view::npos : nextHole - after;
    const std::string_view literal = pattern.substr(after, literalSize);
    size_t end = text.find(' ', at);  // the number ends before the next space at the latest
    if (end == std::string_view::npos) end = text.size();
    size_t found = std::string_view::npos;
    if (nextHole == std::string_view::npos) {
      // The last literal ends the text.
      if (text.size() < at + 1 + literal.size()) return false;
      found = text.size() - literal.size();
      if (found > end || text.substr(found) != literal) return false;
    } else {
      found = literal.empty() ? std::string_view::npos : text.find(literal, at + 1);
      if (found == std::string_view::npos || found > end) return false;
    }
    numbers.push_back(text.substr(at, found - at));
    at = found + literal.size();
    hole = nextHole;
  }
  return true;
}

// The words with each {} given its number, in order.
template <class Values>
std::string Filled(std::string_view words, const Values& numbers) {
  std::string result;
  size_t from = 0;
  for (std::string_view number : numbers) {
    const size_t hole = words.find(placeholder, from);
    if (hole == std::string_view::npos) break;
    result.append(words.substr(from, hole - from)).append(number);
    from = hole + placeholder.size();
  }
  return result.append(words.substr(from));
}

}  // namespace

std::string TrFilled(const std::string& english) {
  const char* whole = Tr(english.c_str());
  if (whole != english.c_str()) return whole;
  const WordsTable table = TableOf(LanguageInUse());
  std::vector<std::string_view> numbers;
  for (int i = 0; i < table.count; ++i) {
    const WordsEntry& e = table.entries[i];
    if (MatchTemplate(e.english, english, numbers)) return Filled(e.words, numbers);
  }
  return english;
}

std::string TrWith(const char* english, std::initializer_list<std::string_view> values) {
  return Filled(Tr(english), values);
}
