#pragma once
// A record of the text drawn, for tests: each run of text with its glyph
// cells, its colour and the viewport and clip in force, and for every pixel
// of both pages the run that set it last (0: other drawing). A test starts
// the record, drives the program and then asks which runs are still seen,
// whether one was cut by its clip or drawn over, and whether two meet.
// Off (a null pointer, tested once per write) unless a test starts it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/GraphicsState.h"

// One glyph's cell in absolute pixels; blank when the glyph has no ink.
struct GlyphCell {
  int64_t left, top, right, bottom;
  bool blank;
};

// An inked pixel of a run where it was meant to go (inside the clip or not).
struct InkPixel {
  int32_t x, y;
};

struct TextRun {
  uint32_t id = 0;  // from 1 in drawing order
  int page = 0;
  std::string text;
  uint8_t colour = 0;
  bool upward = false;
  ViewPortRect view;
  ClipRect clip;
  std::vector<GlyphCell> glyphs;
  std::vector<InkPixel> ink;
};

struct TextRecording {
  std::vector<TextRun> runs;
  std::vector<uint32_t> owners[pageCount];  // screenWidth * screenHeight each
  // The owners under each image taken, by the buffer it was taken into.
  std::vector<std::pair<const void*, std::vector<uint32_t>>> images;
  uint32_t drawing = 0;  // the run being drawn, or 0
  // More runs than any screen draws were drawn (a screen that never waits):
  // the later ones are not recorded.
  bool overflowed = false;
};

constexpr size_t maxRecordedRuns = 50000;

extern TextRecording* textRecording;

// Starts a fresh record (what was drawn before counts as other drawing).
void StartTextRecording();
void StopTextRecording();
// The record, or null when off.
const TextRecording* RecordedText();

// The hooks of the drawing paths: pixels set (count of them from index at),
// an image taken from the active page and one put onto it (its columns
// first..last of rows first..last, at absolute left, top), a run of text
// begun, each pixel of its glyphs and its end, and both pages cleared.
void NoteTextPixels(const uint8_t* page, int64_t at, int64_t count);
void NoteImageTaken(const void* bitmap, int64_t left, int64_t top, int64_t w, int64_t h);
void NoteImagePut(const void* bitmap, int64_t left, int64_t top, int64_t w, int64_t firstCol, int64_t lastCol,
                  int64_t firstRow, int64_t lastRow, bool copied);
void NoteGlyphRun(std::string_view text, bool upward, int64_t left, int64_t top, int64_t cell, int64_t length);
void NoteInk(int64_t x, int64_t y);
void NoteGlyphRunEnd();
void ForgetTextOwners();
