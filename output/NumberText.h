#pragma once
// A number in the rows of a run's numbers: the shortest text that reads back
// as the same double, then its separator.
#include <charconv>
#include <cstdio>

#include "platform/Types.h"

// The longest text of a double is 24 characters ("-2.2250738585072014e-308");
// a comma or a line end follows each.
constexpr int numberRoom = 25;

// Writes value and after at out (room for numberRoom characters) and returns
// the end; where the library cannot make the shortest text (the browser's),
// 17 significant digits, which always read back.
inline char* PutNumber(char* out, Real value, char after) {
#if defined(__cpp_lib_to_chars)
  out = std::to_chars(out, out + numberRoom - 1, value).ptr;
#else
  out += std::snprintf(out, numberRoom, "%.17g", value);
#endif
  *out++ = after;
  return out;
}
