// The change finding of the window's present: the rectangles cover every pixel
// that differs, each is as tight as its rows allow, and copying them makes the
// shown page equal to the new one.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/Graphics.h"
#include "platform/PageChanges.h"
#include "platform/headless/Headless.h"

namespace {

constexpr int pagePixels = screenWidth * screenHeight;

struct Pages {
  std::vector<uint8_t> page = std::vector<uint8_t>(pagePixels, 1);
  std::vector<uint8_t> shown = std::vector<uint8_t>(pagePixels, 1);
  void Set(int x, int y, uint8_t c) { page[static_cast<size_t>(y * screenWidth + x)] = c; }
};

bool Differs(const uint8_t* a, const uint8_t* b, int x, int y) { return a[y * screenWidth + x] != b[y * screenWidth + x]; }

bool Inside(const PageRect& r, int x, int y) { return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom; }

// Every differing pixel lies in a rectangle; every rectangle lies on the page,
// and its first and last rows and columns each hold a differing pixel.
void ExpectTightCover(const uint8_t* page, const uint8_t* shown, const PageChanges& changes, const std::string& what) {
  SCOPED_TRACE(what);
  ASSERT_GE(changes.count, 0);
  ASSERT_LE(changes.count, maxPageRects);
  for (int y = 0; y < screenHeight; ++y)
    for (int x = 0; x < screenWidth; ++x) {
      if (!Differs(page, shown, x, y)) continue;
      bool covered = false;
      for (int i = 0; i < changes.count; ++i) covered = covered || Inside(changes.rects[i], x, y);
      ASSERT_TRUE(covered) << "pixel " << x << "," << y << " changed outside every rectangle";
    }
  for (int i = 0; i < changes.count; ++i) {
    const PageRect& r = changes.rects[i];
    ASSERT_TRUE(r.left >= 0 && r.left <= r.right && r.right < screenWidth) << "rectangle " << i;
    ASSERT_TRUE(r.top >= 0 && r.top <= r.bottom && r.bottom < screenHeight) << "rectangle " << i;
    bool top = false, bottom = false, left = false, right = false;
    for (int x = r.left; x <= r.right; ++x) top = top || Differs(page, shown, x, r.top);
    for (int x = r.left; x <= r.right; ++x) bottom = bottom || Differs(page, shown, x, r.bottom);
    for (int y = r.top; y <= r.bottom; ++y) left = left || Differs(page, shown, r.left, y);
    for (int y = r.top; y <= r.bottom; ++y) right = right || Differs(page, shown, r.right, y);
    EXPECT_TRUE(top && bottom && left && right) << "rectangle " << i << " is larger than its changes";
  }
}

// After copying the changes the shown page equals the page: nothing is left.
void ExpectCopyCatchesUp(const uint8_t* page, uint8_t* shown, const PageChanges& changes) {
  CopyPageChanges(page, shown, changes);
  EXPECT_EQ(std::memcmp(page, shown, pagePixels), 0);
  PageChanges again;
  FindPageChanges(page, shown, again);
  EXPECT_EQ(again.count, 0);
}

TEST(PageChanges, NothingChangedGivesNoRectangle) {
  Pages p;
  PageChanges changes;
  changes.count = 7;  // whatever a previous present left
  FindPageChanges(p.page.data(), p.shown.data(), changes);
  EXPECT_EQ(changes.count, 0);
}

// Single pixels at the page's corners and edges, a whole row, every row: one
// rectangle that is exactly the change.
TEST(PageChanges, OneRunOfRowsGivesExactlyItsRectangle) {
  struct Case {
    const char* what;
    PageRect change;
  };
  const Case cases[] = {
      {"pixel at the top left corner", {0, 0, 0, 0}},
      {"pixel at the bottom right corner", {639, 349, 639, 349}},
      {"pixel inside a word of eight", {323, 100, 323, 100}},
      {"pixel at a word's last byte", {7, 5, 7, 5}},
      {"whole row", {0, 174, 639, 174}},
      {"every row", {0, 0, 639, 349}},
      {"block", {100, 50, 199, 99}},
  };
  for (const Case& c : cases) {
    Pages p;
    for (int y = c.change.top; y <= c.change.bottom; ++y)
      for (int x = c.change.left; x <= c.change.right; ++x) p.Set(x, y, 14);
    PageChanges changes;
    FindPageChanges(p.page.data(), p.shown.data(), changes);
    ASSERT_EQ(changes.count, 1) << c.what;
    const PageRect& r = changes.rects[0];
    EXPECT_TRUE(r.left == c.change.left && r.top == c.change.top && r.right == c.change.right &&
                r.bottom == c.change.bottom)
        << c.what << ": got " << r.left << "," << r.top << " .. " << r.right << "," << r.bottom;
    ExpectCopyCatchesUp(p.page.data(), p.shown.data(), changes);
  }
}

// Changes close together share a rectangle (spanning both); farther apart in
// rows or in columns they get one each.
TEST(PageChanges, ChangesCloseTogetherShareARectangleAndDistantOnesDoNot) {
  Pages p;
  p.Set(10, 20, 2);
  p.Set(10 + 2 * pageChangeTileWidth, 20 + pageChangeGapRows + 1, 2);  // a tile and the gap rows apart
  p.Set(300, 200, 2);                                                  // far below
  p.Set(630, 201, 2);                                                  // beside it, far to the right
  PageChanges changes;
  FindPageChanges(p.page.data(), p.shown.data(), changes);
  ASSERT_EQ(changes.count, 3);
  const PageRect& near = changes.rects[0];
  EXPECT_TRUE(near.left == 10 && near.top == 20 && near.right == 10 + 2 * pageChangeTileWidth &&
              near.bottom == 20 + pageChangeGapRows + 1);
  EXPECT_TRUE(changes.rects[1].left == 300 && changes.rects[1].right == 300 && changes.rects[1].top == 200);
  EXPECT_TRUE(changes.rects[2].left == 630 && changes.rects[2].top == 201 && changes.rects[2].bottom == 201);
  ExpectTightCover(p.page.data(), p.shown.data(), changes, "four pixels");
  ExpectCopyCatchesUp(p.page.data(), p.shown.data(), changes);
}

// A tall change at one end of a band and a thin one across the rest: the tall
// part does not stretch the thin part's rectangle upwards.
TEST(PageChanges, ATallChangeKeepsToItsOwnTiles) {
  Pages p;
  for (int y = 100; y <= 199; ++y) p.Set(20, y, 4);  // a bar growing at the left
  for (int x = 0; x < screenWidth; x += 3) p.Set(x, 199, 4);  // the zero row flickers everywhere
  PageChanges changes;
  FindPageChanges(p.page.data(), p.shown.data(), changes);
  ExpectTightCover(p.page.data(), p.shown.data(), changes, "bar and row");
  long area = 0;
  for (int i = 0; i < changes.count; ++i) {
    const PageRect& r = changes.rects[i];
    area += static_cast<long>(r.right - r.left + 1) * (r.bottom - r.top + 1);
  }
  EXPECT_LT(area, 100L * 2 * pageChangeTileWidth + screenWidth) << "sent pixels, in " << changes.count << " rectangles";
  ExpectCopyCatchesUp(p.page.data(), p.shown.data(), changes);
}

// Every fourth row changed: more bands than rectangles, the last one takes the rest.
TEST(PageChanges, ManyBandsAreHeldInTheMostRectangles) {
  Pages p;
  for (int y = 0; y < screenHeight; y += pageChangeGapRows + 2) p.Set((y * 7) % screenWidth, y, 9);
  PageChanges changes;
  FindPageChanges(p.page.data(), p.shown.data(), changes);
  EXPECT_EQ(changes.count, maxPageRects);
  ExpectTightCover(p.page.data(), p.shown.data(), changes, "every fourth row");
  ExpectCopyCatchesUp(p.page.data(), p.shown.data(), changes);
}

// Given the rows to compare, the others are taken as equal.
TEST(PageChanges, OnlyTheRowsGivenAreCompared) {
  Pages p;
  p.Set(5, 10, 3);
  p.Set(6, 200, 3);
  uint8_t rows[screenHeight] = {};
  rows[200] = 1;
  PageChanges changes;
  FindPageChanges(p.page.data(), p.shown.data(), changes, rows);
  ASSERT_EQ(changes.count, 1);
  EXPECT_TRUE(changes.rects[0].top == 200 && changes.rects[0].bottom == 200 && changes.rects[0].left == 6);
}

// The two pages of an animation's flip, drawn by the graphics library: a frame
// and a moving ball and caption.
TEST(PageChanges, TheTwoPagesOfAFlip) {
  UseHeadlessBackend();
  int16_t driver = VGA, mode = VGAMed;
  InitGraph(driver, mode, "");
  for (int page = 0; page < pageCount; ++page) {
    SetActivePage(page);
    SetColor(7);
    Rectangle(20, 200, 620, 340);
    SetFillStyle(SolidFill, 12);
    FillEllipse(100 + 40 * page, 270 - 10 * page, 5, 4);
    SetColor(15);
    OutTextXY(280, 210, page == 0 ? "Time: 1.200" : "Time: 1.400");
  }
  std::vector<uint8_t> shown(PageData(0), PageData(0) + pagePixels);
  PageChanges changes;
  FindPageChanges(PageData(1), shown.data(), changes);
  EXPECT_EQ(changes.count, 3);  // the caption's changed digits, the ball's two places apart
  ExpectTightCover(PageData(1), shown.data(), changes, "flip to page 1");
  ExpectCopyCatchesUp(PageData(1), shown.data(), changes);
  FindPageChanges(PageData(0), shown.data(), changes);
  ExpectTightCover(PageData(0), shown.data(), changes, "flip back to page 0");
  ExpectCopyCatchesUp(PageData(0), shown.data(), changes);
}

}  // namespace
