#pragma once
// Text is kept as UTF-8 everywhere above the platform (the words of every
// language, what a screen reader is given); the 8 x 8 font holds the PC
// character set (code page 437), which carries the letters German and Spanish
// need (ä ö ü Ä Ö Ü ß, á é í ó ú ñ Ñ ü, ¿ ¡). Drawing maps each character to
// its glyph here.
#include <cstddef>
#include <string>
#include <string_view>

// The glyph codes of a UTF-8 text, one byte per character: ASCII as it is, a
// character the font has as its glyph's code, any other (or a broken
// sequence) as '?'.
std::string FontCodes(std::string_view utf8);

// The glyph code of the character at text[i], stepping i past it: what
// FontCodes gives, one character at a time and without a heap (text drawn in
// the frame loop).
unsigned char NextFontCode(std::string_view utf8, size_t& i);

// How many glyphs the text draws: its length in characters, not in bytes.
size_t GlyphCount(std::string_view utf8);

// The bytes of the first glyphs characters of the text (all of it when it is
// shorter): where to cut it without splitting a character.
size_t BytesOfGlyphs(std::string_view utf8, size_t glyphs);
