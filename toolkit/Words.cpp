// Looking words up: each language's table is indexed once, in the order of
// its English texts, and then searched by halves, so that a frame's texts
// cost no heap and little time.
#include "toolkit/Words.h"

#include <algorithm>
#include <array>
#include <cstring>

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
