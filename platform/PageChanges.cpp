// The change finding of a present: rows are compared eight pixels at a time;
// each changed word widens the bounds of its column tile in the current band
// of rows, and a band ends in rectangles of neighbouring tiles whose changes
// are of much the same height.
#include "platform/PageChanges.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int wordBytes = 8;
constexpr int rowWords = screenWidth / wordBytes;
constexpr int tileWords = pageChangeTileWidth / wordBytes;
constexpr int tileCount = screenWidth / pageChangeTileWidth;
static_assert(screenWidth % pageChangeTileWidth == 0 && pageChangeTileWidth % wordBytes == 0,
              "rows are compared in whole words and tiles");

uint64_t Word(const uint8_t* row, int w) {
  uint64_t v = 0;
  std::memcpy(&v, row + w * wordBytes, wordBytes);
  return v;
}

// The first and the last differing byte of a word that differs.
void DifferingBytes(const uint8_t* a, const uint8_t* b, int w, int& first, int& last) {
  const uint8_t* x = a + w * wordBytes;
  const uint8_t* y = b + w * wordBytes;
  first = 0;
  while (x[first] == y[first]) ++first;
  last = wordBytes - 1;
  while (x[last] == y[last]) --last;
}

// The band of rows being gathered: per tile the bounds of its changes.
struct Band {
  int top = 0, bottom = -1;
  PageRect tile[tileCount];
  bool changed[tileCount] = {};
};

Band band;

void AddRect(PageChanges& changes, const PageRect& r) {
  if (changes.count < maxPageRects) {
    changes.rects[changes.count++] = r;
    return;
  }
  PageRect& last = changes.rects[maxPageRects - 1];
  last.left = std::min(last.left, r.left);
  last.top = std::min(last.top, r.top);
  last.right = std::max(last.right, r.right);
  last.bottom = std::max(last.bottom, r.bottom);
}

void Widen(PageRect& r, const PageRect& by) {
  r.left = std::min(r.left, by.left);
  r.top = std::min(r.top, by.top);
  r.right = std::max(r.right, by.right);
  r.bottom = std::max(r.bottom, by.bottom);
}

long Area(const PageRect& r) { return static_cast<long>(r.right - r.left + 1) * (r.bottom - r.top + 1); }

// What one more rectangle costs (its own request and set-up), in page pixels
// sent: two neighbours are joined when that sends fewer extra pixels.
constexpr long rectCostPixels = 512;

// The band's changed tiles, left to right, each joined to the rectangle before
// it when the joined rectangle is hardly larger than the two apart.
void CloseBand(PageChanges& changes) {
  if (band.bottom < band.top) return;
  bool open = false;
  PageRect r;
  for (int t = 0; t < tileCount; ++t) {
    if (!band.changed[t]) continue;
    const PageRect& tile = band.tile[t];
    if (open) {
      PageRect joined = r;
      Widen(joined, tile);
      if (Area(joined) <= Area(r) + Area(tile) + rectCostPixels) {
        r = joined;
        continue;
      }
      AddRect(changes, r);
    }
    r = tile;
    open = true;
  }
  if (open) AddRect(changes, r);
  band = Band{};
}

// The first word in which rows a and b differ; rowWords when they are equal.
// Eight pixels at a time, which is also faster than the browser's memcmp.
int FirstDifferingWord(const uint8_t* a, const uint8_t* b) {
  int w = 0;
  while (w < rowWords && Word(a, w) == Word(b, w)) ++w;
  return w;
}

// Widens the band's tiles by the changes of row y, which differs from its
// word `from` on.
void AddRow(const uint8_t* a, const uint8_t* b, int y, int from) {
  for (int w = from; w < rowWords; ++w) {
    if (Word(a, w) == Word(b, w)) continue;
    int first = 0, last = 0;
    DifferingBytes(a, b, w, first, last);
    PageRect change{w * wordBytes + first, y, w * wordBytes + last, y};
    int t = w / tileWords;
    if (band.changed[t]) {
      Widen(band.tile[t], change);
    } else {
      band.changed[t] = true;
      band.tile[t] = change;
    }
  }
}

}  // namespace

void FindPageChanges(const uint8_t* page, const uint8_t* shown, PageChanges& changes, const uint8_t* rows) {
  changes.count = 0;
  band = Band{};
  for (int y = 0; y < screenHeight; ++y) {
    if (rows != nullptr && rows[y] == 0) continue;
    const uint8_t* a = page + y * screenWidth;
    const uint8_t* b = shown + y * screenWidth;
    const int first = FirstDifferingWord(a, b);
    if (first == rowWords) continue;
    if (band.bottom >= band.top && y - band.bottom - 1 > pageChangeGapRows) CloseBand(changes);
    if (band.bottom < band.top) band.top = y;
    AddRow(a, b, y, first);
    band.bottom = y;
  }
  CloseBand(changes);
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

void FindShownChanges(ShownPicture& shown, int page, bool whole) {
  if (whole) {
    shown.changes.count = 1;
    shown.changes.rects[0] = PageRect{0, 0, screenWidth - 1, screenHeight - 1};
    return;
  }
  const uint8_t* written = PageRowsWritten(page);
  for (int y = 0; y < screenHeight; ++y) shown.rowsToCompare[y] = written[y] | shown.rowsChanged[page][y];
  FindPageChanges(PageData(page), shown.indices, shown.changes, shown.rowsToCompare);
}

void NoteChangesShown(ShownPicture& shown, int page) {
  const PageChanges& changes = shown.changes;
  CopyPageChanges(PageData(page), shown.indices, changes);
  for (int other = 0; other < pageCount; ++other) {
    if (other == page) continue;
    for (int i = 0; i < changes.count; ++i)
      for (int y = changes.rects[i].top; y <= changes.rects[i].bottom; ++y) shown.rowsChanged[other][y] = 1;
  }
  std::memset(shown.rowsChanged[page], 0, screenHeight);
  ForgetPageRowsWritten(page);
}
