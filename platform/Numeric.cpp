// Rounding, narrowing and the text-number conversions. Every Real-to-integer
// conversion saturates and maps NaN to 0, so no plain cast ever sees a value
// outside the target range.
#include "platform/Numeric.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

constexpr Real int32Low = static_cast<Real>(std::numeric_limits<int32_t>::min());
constexpr Real int32High = static_cast<Real>(std::numeric_limits<int32_t>::max());

// x already holds an integral value (or is non-finite): saturate and convert.
int32_t SaturateIntegral(Real x) {
  if (std::isnan(x)) return 0;
  if (x <= int32Low) return std::numeric_limits<int32_t>::min();
  if (x >= int32High) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(x);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips a run of digits from position i; returns how many there were.
size_t SkipDigits(std::string_view text, size_t& i) {
  size_t start = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i - start;
}

// Checks the grammar [sign] digits [. digits] [(e|E) [sign] digits], with at
// least one mantissa digit. Returns 0, or the 1-based position of the first
// character that does not fit (one past the end when the text stops short).
size_t CheckRealSyntax(std::string_view text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t mantissaDigits = SkipDigits(text, i);
  if (i < text.size() && text[i] == '.') {
    ++i;
    mantissaDigits += SkipDigits(text, i);
  }
  if (mantissaDigits == 0) return i + 1;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (SkipDigits(text, i) == 0) return i + 1;
  }
  return i < text.size() ? i + 1 : 0;
}

// Converts text already checked by CheckRealSyntax; false when out of range.
// Where the library has no floating-point from_chars (libc++ before 17),
// strtod on a terminated copy gives the same correctly rounded value.
bool ParseReal(std::string_view digits, Real& parsed) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  auto result = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
  return result.ec == std::errc();
#else
  char copy[128];
  if (digits.size() >= sizeof copy) return false;
  std::memcpy(copy, digits.data(), digits.size());
  copy[digits.size()] = '\0';
  errno = 0;
  parsed = std::strtod(copy, nullptr);
  return errno != ERANGE;
#endif
}

}  // namespace

int32_t RoundHalfAway(Real x) { return SaturateIntegral(std::round(x)); }

int32_t RoundHalfEven(Real x) {
  // nearbyint follows the default rounding mode, round-to-nearest-even.
  return SaturateIntegral(std::nearbyint(x));
}

int32_t TruncToInt(Real x) { return SaturateIntegral(std::trunc(x)); }

int16_t ClampInt16(int32_t x) {
  if (x < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  if (x > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  return static_cast<int16_t>(x);
}

void Val(std::string_view text, Real& value, int16_t& code) {
  value = 0;
  size_t bad = CheckRealSyntax(text);
  if (bad != 0) {
    code = ClampInt16(static_cast<int32_t>(std::min<size_t>(bad, 32767)));
    return;
  }
  // from_chars takes no leading '+'.
  std::string_view digits = text;
  if (digits.front() == '+') digits.remove_prefix(1);
  Real parsed = 0;
  if (!ParseReal(digits, parsed) || !std::isfinite(parsed)) {
    // Out of the Real range: the number as a whole is bad, reported at its end.
    code = ClampInt16(static_cast<int32_t>(std::min<size_t>(text.size(), 32767)));
    return;
  }
  value = parsed;
  code = 0;
}

bool NumberOutOfRange(std::string_view text) {
  Real value = 0;
  int16_t code = 0;
  Val(text, value, code);
  return code != 0 && CheckRealSyntax(text) == 0;
}

namespace {

// Fixed-point digits of |value| with the given decimals, rounded with halves
// away from zero on the exact binary value: printed with 80 digits more than
// kept (exact for every value whose fraction ends within them), cut, and the
// first dropped digit decides. The digits are worked out in a buffer on the
// stack, so a short result (a caption drawn every frame) needs no heap.
std::string FixedDigits(Real magnitude, int decimals) {
  constexpr int guardDigits = 80;
  // The largest Real has 309 integer digits; a leading carry digit, the point,
  // at most 60 decimals and the guard digits follow.
  char digits[512];
  int length = std::snprintf(digits + 1, sizeof digits - 1, "%.*f", decimals + guardDigits, magnitude);
  if (length <= 0 || length >= static_cast<int>(sizeof digits) - 1) return "0";
  char* text = digits + 1;
  int point = static_cast<int>(std::strchr(text, '.') - text);
  bool roundUp = text[point + 1 + decimals] >= '5';
  int kept = decimals > 0 ? point + 1 + decimals : point;
  for (int i = kept; roundUp && i-- > 0;) {
    if (text[i] == '.') continue;
    if (text[i] == '9') {
      text[i] = '0';
    } else {
      ++text[i];
      roundUp = false;
    }
  }
  if (roundUp) {  // 9.99 rounded to 10.0: the carry takes the place before the digits
    *--text = '1';
    ++kept;
  }
  return std::string(text, static_cast<size_t>(kept));
}

}  // namespace

std::string Str(Real value, int width, int decimals) {
  constexpr int maxDecimals = 60;
  constexpr int maxWidth = 255;  // the longest string the system holds
  if (width > maxWidth) width = maxWidth;
  if (decimals < 0) decimals = 0;
  if (decimals > maxDecimals) decimals = maxDecimals;
  std::string text;
  if (std::isnan(value)) {
    text = "NaN";
  } else if (std::isinf(value)) {
    text = value < 0 ? "-Inf" : "Inf";
  } else {
    text = FixedDigits(std::fabs(value), decimals);
    // A negative number that rounds to zero is written without its sign.
    if (std::signbit(value) && text.find_first_not_of("0.") != std::string::npos) text.insert(0, 1, '-');
  }
  if (width > static_cast<int>(text.size())) text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
  return text;
}

char UpCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
