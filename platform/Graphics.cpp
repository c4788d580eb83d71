// Opening and closing the graphics mode, the viewport, the pages, the colours
// and single pixels. The drawing primitives live in Lines.cpp, Fills.cpp,
// Text.cpp and Image.cpp.
#include "platform/Graphics.h"

#include <cstring>

#include "platform/BackendCalls.h"
#include "platform/GraphicsState.h"
#include "platform/TextRecord.h"

// Keeps the one global state that the drawing code reads afresh on each operation: setters here
// change it, and the next primitive obeys. A primitive takes its target from DrawingPage, which
// raises the page's version, and marks the rows it touches. A display can then compare
// PageVersion, look at PageRowsWritten and call ForgetPageRowsWritten. Failures wait in
// graphics.result until GraphResult is called.
GraphicsState graphics;

namespace {

// Must follow every change of graphics.view, because plotting tests only graphics.clip. With
// clipping off, the default ClipRect still confines writes to columns 0..639 and rows 0..349, so
// they stay inside the page.
void UpdateClip() {
  const ViewPortRect& v = graphics.view;
  if (v.clip) {
    graphics.clip = ClipRect{v.x1, v.y1, v.x2, v.y2};
  } else {
    graphics.clip = ClipRect{};
  }
}

bool ValidPage(int page) { return page >= 0 && page < pageCount; }

}  // namespace

// The version rises even if clipping then drops every pixel. Rows are not marked here: whoever
// writes the pixels does that.
uint8_t* DrawingPage() {
  ++graphics.versions[graphics.active];
  return graphics.pages[graphics.active];
}

void MarkAllRowsWritten() { std::memset(graphics.rowsWritten, 1, sizeof graphics.rowsWritten); }

// Pattern 0 fills with colour 0; every other pattern number fills solid.
uint8_t FillColour() { return graphics.fillPattern == 0 ? 0 : graphics.fillColor; }

void ResetGraphicsState() {
  std::memset(graphics.pages, 0, sizeof graphics.pages);
  MarkAllRowsWritten();
  ForgetTextOwners();
  // Counted up rather than zeroed, so a reader holding an earlier version sees a difference.
  for (uint32_t& v : graphics.versions) ++v;
  graphics.active = 0;
  graphics.visual = 0;
  graphics.result = grOk;
  graphics.open = false;
  graphics.failReason.clear();
  GraphDefaults();
}

void DetectGraph(int16_t& driver, int16_t& mode) {
  driver = VGA;
  mode = VGAMed;
}

// Every request opens the one mode this machine has: 640 x 350, 16 colours,
// two pages; a request to detect reports it as VGA, mode 1.
void InitGraph(int16_t& driver, int16_t& mode, std::string_view) {
  if (driver == Detect) DetectGraph(driver, mode);
  graphics.failReason.clear();
  // A display that is already open is kept and only its state starts afresh. On failure the pages
  // and settings stay as they were.
  if (!graphics.open && !Backend().openDisplay(graphics.failReason)) {
    graphics.result = grNotDetected;
    return;
  }
  graphics.open = true;
  std::memset(graphics.pages, 0, sizeof graphics.pages);
  MarkAllRowsWritten();
  ForgetTextOwners();
  for (uint32_t& v : graphics.versions) ++v;
  graphics.active = 0;
  graphics.visual = 0;
  GraphDefaults();
  graphics.result = grOk;
}

int16_t GraphResult() {
  int16_t r = graphics.result;
  graphics.result = grOk;
  return r;
}

std::string GraphErrorMsg(int16_t code) {
  switch (code) {
    case grOk: return "No error";
    case grNotDetected:
      // The reason stays until the next InitGraph or ResetGraphicsState, even after GraphResult
      // has reset the code.
      if (!graphics.failReason.empty()) return graphics.failReason;
      return "No graphics display found";
    case grInvalidMode: return "Invalid graphics mode";
    case grError: return "Graphics error";
    default: return "Graphics error (" + std::to_string(code) + ")";
  }
}

void RestoreCrtMode() {
  if (graphics.open) Backend().closeDisplay();
  graphics.open = false;
}

// Leaves the active and visual pages and the pending result alone.
void GraphDefaults() {
  graphics.view = ViewPortRect{};
  UpdateClip();
  graphics.curX = 0;
  graphics.curY = 0;
  graphics.color = 15;
  graphics.fillColor = 15;
  graphics.fillPattern = SolidFill;
  graphics.font = DefaultFont;
  graphics.direction = HorizDir;
  graphics.charSize = 1;
  graphics.justH = LeftText;
  graphics.justV = TopText;
}

int GetMaxX() { return screenWidth - 1; }
int GetMaxY() { return screenHeight - 1; }

void SetViewPort(int x1, int y1, int x2, int y2, bool clip) {
  // Corners are inclusive and must come in order: x2 = 639 passes, 640 does not, and x1 = x2 gives
  // a viewport one pixel wide. A refused call keeps the previous viewport and position.
  if (x1 < 0 || y1 < 0 || x2 > GetMaxX() || y2 > GetMaxY() || x1 > x2 || y1 > y2) {
    graphics.result = grError;
    return;
  }
  graphics.view = ViewPortRect{x1, y1, x2, y2, clip};
  UpdateClip();
  graphics.curX = 0;
  graphics.curY = 0;
}

void ClearViewPort() {
  const ViewPortRect& v = graphics.view;
  uint8_t* page = DrawingPage();
  for (int y = v.y1; y <= v.y2; ++y) {
    // Needs no clipping, since SetViewPort admits only rectangles on the screen. Columns 10..19 of
    // row 2 are 10 bytes from offset 2 * 640 + 10 = 1290. Writing directly means the row mark and
    // the text note must be made here too.
    std::memset(page + y * screenWidth + v.x1, 0, static_cast<size_t>(v.x2 - v.x1 + 1));
    MarkRowWritten(page, y);
    if (textRecording != nullptr) NoteTextPixels(page, y * screenWidth + v.x1, v.x2 - v.x1 + 1);
  }
  graphics.curX = 0;
  graphics.curY = 0;
}

void SetActivePage(int page) {
  if (ValidPage(page)) graphics.active = page;
}

void SetVisualPage(int page) {
  if (!ValidPage(page)) return;
  graphics.visual = page;
  // Called even when the page was already the visual one.
  BackendShowVisualPage();
}

// Keeps the low four bits: 16 becomes 0 and -1 becomes 15.
void SetColor(int color) { graphics.color = static_cast<uint8_t>(color & 15); }
int GetColor() { return graphics.color; }

void SetFillStyle(int pattern, int color) {
  graphics.fillPattern = pattern;
  graphics.fillColor = static_cast<uint8_t>(color & 15);
}

void GetAspectRatio(uint16_t& xAsp, uint16_t& yAsp) {
  // 640 x 350 shown on a 4:3 screen: a pixel is (4/640) / (3/350) = 0.7292 as
  // wide as it is tall.
  xAsp = 7292;
  // So 100 pixels across are as long as about 73 down.
  yAsp = 10000;
}

void PutPixel(int x, int y, int color) {
  PlotClipped(DrawingPage(), AbsX(x), AbsY(y), static_cast<uint8_t>(color & 15));
}

int GetPixel(int x, int y) {
  int64_t ax = AbsX(x);
  int64_t ay = AbsY(y);
  // Tests the screen, not the clip rectangle, so pixels outside the viewport can be read.
  if (ax < 0 || ax >= screenWidth || ay < 0 || ay >= screenHeight) return 0;
  return graphics.pages[graphics.active][ay * screenWidth + ax];
}

int ActivePage() { return graphics.active; }
int VisualPage() { return graphics.visual; }

uint8_t PagePixel(int page, int x, int y) {
  if (!ValidPage(page) || x < 0 || x >= screenWidth || y < 0 || y >= screenHeight) return 0;
  return graphics.pages[page][y * screenWidth + x];
}

// An invalid page number yields page 0, so the pointer is never null. It points at the live page,
// which later drawing changes.
const uint8_t* PageData(int page) { return graphics.pages[ValidPage(page) ? page : 0]; }

const uint8_t* PageRowsWritten(int page) { return graphics.rowsWritten[ValidPage(page) ? page : 0]; }

void ForgetPageRowsWritten(int page) {
  if (ValidPage(page)) std::memset(graphics.rowsWritten[page], 0, screenHeight);
}
uint32_t PageVersion(int page) { return graphics.versions[ValidPage(page) ? page : 0]; }
