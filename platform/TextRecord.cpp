// The record of drawn text (platform/TextRecord.h). Each write to a page
// marks its pixels with the run being drawn, or 0 for any other drawing, so
// that a test can tell which runs the final page still shows in full.
#include "platform/TextRecord.h"

#include <algorithm>

#include "platform/Font.h"
#include "platform/TextEncoding.h"

TextRecording* textRecording = nullptr;

namespace {

TextRecording theRecording;

constexpr int64_t pagePixels = int64_t{screenWidth} * screenHeight;

int PageIndex(const uint8_t* page) {
  // The last page is never compared: a pointer that matches no earlier page is taken to be the
  // last one.
  int k = 0;
  while (k + 1 < pageCount && page != graphics.pages[k]) ++k;
  return k;
}

bool GlyphBlank(unsigned char code) {
  for (int row = 0; row < glyphSize; ++row)
    if (fontGlyphs[code][row] != 0) return false;
  return true;
}

}  // namespace

void StartTextRecording() {
  // Assigning a default record also empties the owner tables, so each is sized again before the
  // pointer goes live; the hooks index them without a bounds check.
  theRecording = TextRecording{};
  for (std::vector<uint32_t>& owners : theRecording.owners) owners.assign(pagePixels, 0);
  textRecording = &theRecording;
}

// Only the pointer is cleared, so RecordedText gives null from here on: read the record before
// stopping.
void StopTextRecording() { textRecording = nullptr; }

const TextRecording* RecordedText() { return textRecording; }

void NoteTextPixels(const uint8_t* page, int64_t at, int64_t count) {
  if (textRecording == nullptr) return;
  std::vector<uint32_t>& owners = textRecording->owners[PageIndex(page)];
  // Outside a run drawing is 0, so the same fill takes pixels away from text that is drawn over.
  std::fill(owners.begin() + at, owners.begin() + at + count, textRecording->drawing);
}

void NoteImageTaken(const void* bitmap, int64_t left, int64_t top, int64_t w, int64_t h) {
  if (textRecording == nullptr) return;
  const std::vector<uint32_t>& owners = textRecording->owners[graphics.active];
  // Starts at 0 so that image pixels beyond the page's edges count as other drawing.
  std::vector<uint32_t> taken(static_cast<size_t>(w * h), 0);
  for (int64_t j = 0; j < h; ++j)
    for (int64_t i = 0; i < w; ++i) {
      const int64_t x = left + i, y = top + j;
      if (x >= 0 && x < screenWidth && y >= 0 && y < screenHeight) taken[j * w + i] = owners[y * screenWidth + x];
    }
  auto& images = textRecording->images;
  // Images are known by buffer address alone, so a new capture into the same buffer replaces the
  // old owners.
  auto same = std::find_if(images.begin(), images.end(), [&](const auto& e) { return e.first == bitmap; });
  if (same != images.end()) same->second = std::move(taken);
  else images.emplace_back(bitmap, std::move(taken));
}

// A copied image brings the owners it was taken with; any other combination
// of its pixels with the page's counts as other drawing.
void NoteImagePut(const void* bitmap, int64_t left, int64_t top, int64_t w, int64_t firstCol, int64_t lastCol,
                  int64_t firstRow, int64_t lastRow, bool copied) {
  if (textRecording == nullptr) return;
  std::vector<uint32_t>& owners = textRecording->owners[graphics.active];
  const auto& images = textRecording->images;
  auto taken = std::find_if(images.begin(), images.end(), [&](const auto& e) { return e.first == bitmap; });
  // The size test keeps the lookup below inside the capture: w = 10 with lastRow = 4 needs at
  // least 50 entries.
  const bool known = copied && taken != images.end() && taken->second.size() >= static_cast<size_t>(w * (lastRow + 1));
  for (int64_t j = firstRow; j <= lastRow; ++j)
    for (int64_t i = firstCol; i <= lastCol; ++i)
      owners[(top + j) * screenWidth + left + i] = known ? taken->second[j * w + i] : 0;
}

void NoteGlyphRun(std::string_view text, bool upward, int64_t left, int64_t top, int64_t cell, int64_t length) {
  if (textRecording == nullptr) return;
  if (textRecording->runs.size() >= maxRecordedRuns) {
    // drawing stays 0 here, so NoteInk skips the glyphs of a refused run and their pixels count as
    // other drawing.
    textRecording->overflowed = true;
    return;
  }
  TextRun run;
  run.id = static_cast<uint32_t>(textRecording->runs.size() + 1);
  run.page = graphics.active;
  run.text = std::string(text);
  run.colour = graphics.color;
  run.upward = upward;
  run.view = graphics.view;
  run.clip = graphics.clip;
  int64_t offset = 0;
  for (size_t i = 0; i < text.size(); offset += cell) {
    const bool blank = GlyphBlank(NextFontCode(text, i));
    if (upward) {
      // The first character is lowest: with top 100, length 24 and cell 8 it takes rows 116 to
      // 123, the second 108 to 115.
      run.glyphs.push_back({left, top + length - offset - cell, left + cell - 1, top + length - 1 - offset, blank});
    } else {
      run.glyphs.push_back({left + offset, top, left + offset + cell - 1, top + cell - 1, blank});
    }
  }
  textRecording->runs.push_back(std::move(run));
  // Set only after the push, because NoteInk adds to runs.back() whenever drawing is not 0.
  textRecording->drawing = textRecording->runs.back().id;
}

void ForgetTextOwners() {
  if (textRecording == nullptr) return;
  // Runs and captured images stay, so putting an image back later can bring its run ids onto the
  // page again.
  for (std::vector<uint32_t>& owners : textRecording->owners) std::fill(owners.begin(), owners.end(), 0);
}

void NoteInk(int64_t x, int64_t y) {
  if (textRecording == nullptr || textRecording->drawing == 0) return;
  // A pixel so far off that it does not fit 32 bits is off the screen all the same.
  const auto Narrow = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
  textRecording->runs.back().ink.push_back({Narrow(x), Narrow(y)});
}

void NoteGlyphRunEnd() {
  // Without this reset, later lines and fills would be credited to the last text run.
  if (textRecording != nullptr) textRecording->drawing = 0;
}
