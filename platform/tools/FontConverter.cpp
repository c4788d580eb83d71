// Build-time converter: reads a PSF1 console font (gzip-compressed) with an
// 8-pixel-high glyph set and a Unicode table, and writes a C++ source holding
// the 256 glyphs of the PC character set (code page 437) in that order.
//
// PSF1: bytes 0x36 0x04, a mode byte (bit 0: 512 glyphs instead of 256; bit 1:
// a Unicode table follows the glyphs), the glyph height, then height bytes per
// glyph (one per row, leftmost pixel in bit 7). The Unicode table gives, for
// each glyph in order, little-endian 16-bit code points ended by 0xFFFF
// (0xFFFE starts multi-code-point sequences, which are skipped).
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "platform/CodePage437.h"

namespace {

// Second choices for characters whose usual code point a font may lack.
constexpr std::array<std::pair<int, uint16_t>, 2> alternatives = {{{16, 0x25B6}, {17, 0x25C0}}};

bool ReadAll(const char* path, std::vector<uint8_t>& data) {
  gzFile in = gzopen(path, "rb");
  if (in == nullptr) return false;
  uint8_t buffer[4096];
  int n = 0;
  while ((n = gzread(in, buffer, sizeof buffer)) > 0) data.insert(data.end(), buffer, buffer + n);
  gzclose(in);
  return n == 0;
}

// Code point -> glyph index, the first glyph that lists it.
std::map<uint16_t, int> ReadUnicodeTable(const std::vector<uint8_t>& data, size_t offset, int glyphCount) {
  std::map<uint16_t, int> glyphOf;
  int glyph = 0;
  bool inSequence = false;
  for (size_t i = offset; i + 1 < data.size() && glyph < glyphCount; i += 2) {
    uint16_t u = static_cast<uint16_t>(data[i] | (data[i + 1] << 8));
    if (u == 0xFFFF) {
      ++glyph;
      inSequence = false;
    } else if (u == 0xFFFE) {
      inSequence = true;
    } else if (!inSequence) {
      glyphOf.emplace(u, glyph);
    }
  }
  return glyphOf;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s font.psf.gz output.cpp\n", argv[0]);
    return 2;
  }
  std::vector<uint8_t> data;
  if (!ReadAll(argv[1], data) || data.size() < 4 || data[0] != 0x36 || data[1] != 0x04) {
    std::fprintf(stderr, "%s: not a readable PSF1 font\n", argv[1]);
    return 1;
  }
  int mode = data[2], height = data[3];
  int glyphCount = (mode & 1) ? 512 : 256;
  size_t glyphEnd = 4 + static_cast<size_t>(glyphCount) * static_cast<size_t>(height);
  if (height != 8 || data.size() < glyphEnd || (mode & 2) == 0) {
    std::fprintf(stderr, "%s: need 8-pixel glyphs and a Unicode table\n", argv[1]);
    return 1;
  }
  std::map<uint16_t, int> glyphOf = ReadUnicodeTable(data, glyphEnd, glyphCount);
  // Printable ASCII must be exact; anything missing there means a wrong font.
  for (int c = 32; c < 127; ++c)
    if (glyphOf.find(cp437[static_cast<size_t>(c)]) == glyphOf.end()) {
      std::fprintf(stderr, "%s: no glyph for character %d\n", argv[1], c);
      return 1;
    }
  FILE* out = std::fopen(argv[2], "w");
  if (out == nullptr) return 1;
  std::fprintf(out, "// Generated at build time from %s; do not edit.\n", argv[1]);
  std::fprintf(out, "#include \"platform/Font.h\"\n\nconst uint8_t fontGlyphs[256][glyphSize] = {\n");
  int missing = 0;
  for (int c = 0; c < 256; ++c) {
    auto found = glyphOf.find(cp437[static_cast<size_t>(c)]);
    for (const auto& [ch, u] : alternatives)
      if (ch == c && found == glyphOf.end()) found = glyphOf.find(u);
    bool blank = c == 0 || found == glyphOf.end();
    if (blank && c != 0) ++missing;
    std::fprintf(out, "    {");
    for (int row = 0; row < 8; ++row)
      std::fprintf(out, "0x%02X%s", blank ? 0 : data[4 + static_cast<size_t>(found->second) * 8 + static_cast<size_t>(row)],
                   row < 7 ? ", " : "");
    std::fprintf(out, "},  // %d\n", c);
  }
  std::fprintf(out, "};\n");
  std::fclose(out);
  if (missing > 0) std::fprintf(stderr, "note: %d characters of the PC set have no glyph and stay blank\n", missing);
  return 0;
}
