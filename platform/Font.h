#pragma once
// The 8 x 8 bitmap font, one glyph per character of the PC character set
// (code page 437): eight rows from the top, the leftmost pixel in bit 7.
// The table is generated at build time from the system's console font.
#include <cstdint>

constexpr int glyphSize = 8;
extern const uint8_t fontGlyphs[256][glyphSize];
