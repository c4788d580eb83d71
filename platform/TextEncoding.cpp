// UTF-8 to the font's code page 437. Only the upper half differs from ASCII;
// the lower half's pictures for control codes are never drawn from text.
#include "platform/TextEncoding.h"

#include <array>
#include <cstdint>

namespace {

// Code points of glyphs 128..255.
constexpr std::array<uint16_t, 128> upperHalf = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The character starting at text[i]: its code point (or -1 when the bytes
// are no valid sequence) and the bytes it takes (at least one).
struct Character {
  int32_t code;
  size_t bytes;
};

Character ReadCharacter(std::string_view text, size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x80) return {lead, 1};
  size_t extra = 0;
  if (lead >= 0xC2 && lead < 0xE0) extra = 1;
  else if (lead >= 0xE0 && lead < 0xF0) extra = 2;
  else if (lead >= 0xF0 && lead < 0xF5) extra = 3;
  if (extra == 0 || i + extra >= text.size()) return {-1, 1};
  int32_t code = lead & (0x3F >> extra);
  for (size_t k = 1; k <= extra; ++k) {
    const auto c = static_cast<unsigned char>(text[i + k]);
    if (!IsContinuation(c)) return {-1, k};
    code = (code << 6) | (c & 0x3F);
  }
  return {code, extra + 1};
}

char GlyphCode(int32_t code) {
  if (code >= 0 && code < 0x80) return static_cast<char>(code);
  for (size_t g = 0; g < upperHalf.size(); ++g)
    if (upperHalf[g] == code) return static_cast<char>(0x80 + g);
  return '?';
}

}  // namespace

unsigned char NextFontCode(std::string_view utf8, size_t& i) {
  const Character c = ReadCharacter(utf8, i);
  i += c.bytes;
  return static_cast<unsigned char>(GlyphCode(c.code));
}

std::string FontCodes(std::string_view utf8) {
  std::string codes;
  codes.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) codes += static_cast<char>(NextFontCode(utf8, i));
  return codes;
}

size_t GlyphCount(std::string_view utf8) {
  size_t count = 0;
  for (size_t i = 0; i < utf8.size(); i += ReadCharacter(utf8, i).bytes) ++count;
  return count;
}

size_t BytesOfGlyphs(std::string_view utf8, size_t glyphs) {
  size_t i = 0;
  for (size_t n = 0; n < glyphs && i < utf8.size(); ++n) i += ReadCharacter(utf8, i).bytes;
  return i;
}
