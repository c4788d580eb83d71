#pragma once
// Finding what changed between the picture a display shows and the page that
// is to be shown: rectangles of page pixels that together cover every pixel
// that differs, few of them, so that a display can send only those; and the
// record of what a display shows, which the window and the browser keep alike.
// Allocation-free.
#include <cstdint>

#include "platform/Graphics.h"

// A rectangle of page pixels; all four edges are inclusive.
struct PageRect {
  int left = 0, top = 0, right = -1, bottom = -1;
};

constexpr int maxPageRects = 64;

struct PageChanges {
  int count = 0;
  PageRect rects[maxPageRects];
};

// Rows whose changes lie at most this many unchanged rows apart share a band:
// a rectangle costs a request of its own, a few rows cost little.
constexpr int pageChangeGapRows = 2;

// Within a band, columns are looked at in tiles of this many pixels: changed
// tiles near each other share a rectangle unless that would send many pixels
// that did not change, so that a tall change at one end of a row and a thin one
// at the other do not send everything between them.
constexpr int pageChangeTileWidth = 32;

// Compares two screenWidth x screenHeight pages of colour indices. Each band of
// changed rows gives rectangles of neighbouring changed tiles, each as tight as
// the changes inside it; when there would be more than maxPageRects, the last
// one grows to take the rest. No change gives no rectangle.
// With rows (one entry a row), only the rows with a nonzero entry are compared:
// the caller knows the others to be equal.
void FindPageChanges(const uint8_t* page, const uint8_t* shown, PageChanges& changes,
                     const uint8_t* rows = nullptr);

// Copies the rectangles' pixels from page into shown.
void CopyPageChanges(const uint8_t* page, uint8_t* shown, const PageChanges& changes);

// What a display shows: a copy of the colour indices on it, and per page the
// rows of that copy changed since the page was last shown (by shows of the
// other page). A row that neither this nor the page's own drawing changed
// still equals what the display shows, and is not compared.
struct ShownPicture {
  uint8_t indices[screenWidth * screenHeight];
  uint8_t rowsChanged[pageCount][screenHeight];
  uint8_t rowsToCompare[screenHeight];
  PageChanges changes;
};

// Into shown.changes, what showing page takes: all of it when whole (the
// display holds nothing that can be relied on), else the rectangles where it
// differs from what is shown.
void FindShownChanges(ShownPicture& shown, int page, bool whole);
// The changes of page are on the display now: they are copied into the
// record, the other page's rows they touched are to be compared again, and
// nothing of page is left to compare.
void NoteChangesShown(ShownPicture& shown, int page);
