// The change finding of a present: per row the first and the last differing
// column, found eight pixels at a time, and rows gathered into bands.
#include "platform/PageChanges.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int wordBytes = 8;
constexpr int rowWords = screenWidth / wordBytes;
static_assert(screenWidth % wordBytes == 0, "rows are compared in whole words");

uint64_t Word(const uint8_t* row, int w) {
  uint64_t v = 0;
  std::memcpy(&v, row + w * wordBytes, wordBytes);
  return v;
}

// The changed columns of one row; false when the row is unchanged.
bool RowSpan(const uint8_t* a, const uint8_t* b, int& left, int& right) {
  if (std::memcmp(a, b, screenWidth) == 0) return false;
  int first = 0;
  while (Word(a, first) == Word(b, first)) ++first;
  int last = rowWords - 1;
  while (Word(a, last) == Word(b, last)) --last;
  left = first * wordBytes;
  while (a[left] == b[left]) ++left;
  right = last * wordBytes + wordBytes - 1;
  while (a[right] == b[right]) --right;
  return true;
}

}  // namespace

void FindPageChanges(const uint8_t* page, const uint8_t* shown, PageChanges& changes) {
  changes.count = 0;
  PageRect* band = nullptr;
  for (int y = 0; y < screenHeight; ++y) {
    int left = 0, right = 0;
    if (!RowSpan(page + y * screenWidth, shown + y * screenWidth, left, right)) continue;
    bool joins = band != nullptr && (y - band->bottom - 1 <= pageChangeGapRows || changes.count == maxPageRects);
    if (joins) {
      band->left = std::min(band->left, left);
      band->right = std::max(band->right, right);
      band->bottom = y;
      continue;
    }
    band = &changes.rects[changes.count++];
    *band = PageRect{left, y, right, y};
  }
}

void CopyPageChanges(const uint8_t* page, uint8_t* shown, const PageChanges& changes) {
  for (int i = 0; i < changes.count; ++i) {
    const PageRect& r = changes.rects[i];
    for (int y = r.top; y <= r.bottom; ++y) {
      size_t at = static_cast<size_t>(y * screenWidth + r.left);
      std::memcpy(shown + at, page + at, static_cast<size_t>(r.right - r.left + 1));
    }
  }
}
