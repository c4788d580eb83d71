#pragma once
// Conversions between Reals, integers and text, with the rounding rules spelled out.
// Every conversion of a Real to an integer goes through these helpers: they are
// defined for NaN and infinities (NaN gives 0, out-of-range values saturate), so no
// non-finite value is ever turned into an integer by a plain cast.
#include <cstdint>
#include <string>
#include <string_view>
#include "platform/Types.h"

// Nearest integer, halves away from zero (the toolkit's geometry).
int32_t RoundHalfAway(Real x);
// Nearest integer, halves to the even neighbour (values read from the options screen).
int32_t RoundHalfEven(Real x);
// Truncation toward zero.
int32_t TruncToInt(Real x);
// Saturating narrowing to a signed 16-bit integer.
int16_t ClampInt16(int32_t x);

// Text to Real: optional sign, digits, optional point and fraction, optional
// exponent. code is 0 on success, else the 1-based position of the first bad
// character (an empty text gives code 1); value is 0 after an error.
void Val(std::string_view text, Real& value, int16_t& code);
// Whether text is a number written as Val takes it whose value lies beyond
// what a Real holds, too large (1e400) or too small to be told from 0
// (1e-400): Val refuses it as a whole.
bool NumberOutOfRange(std::string_view text);
// Fixed-point text with `decimals` decimals (no point when 0), rounded, padded
// with spaces on the left to `width` characters; longer text is written in full.
std::string Str(Real value, int width, int decimals);
// a..z become A..Z; every other character is unchanged.
char UpCase(char c);
