// UTF-8 to the font's code page 437. Only the upper half differs from ASCII;
// the lower half's pictures for control codes are never drawn from text.
#include "platform/TextEncoding.h"

#include <array>
#include <cstdint>

#include "platform/CodePage437.h"

namespace {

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
  for (size_t g = 0x80; g < cp437.size(); ++g)
    if (cp437[g] == code) return static_cast<char>(g);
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
