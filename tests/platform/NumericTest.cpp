// Rounding helpers, Val, Str and UpCase.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Numeric.h"

namespace {

// NaN has no integer to go to and rounds to 0, while the infinities saturate at the int32_t
// limits.
const Real nan = std::numeric_limits<Real>::quiet_NaN();
const Real inf = std::numeric_limits<Real>::infinity();

TEST(Numeric, RoundingRules) {
  struct Case {
    Real x;
    int32_t away, even, trunc;
  };
  // Ties tell the three rules apart: 2.5 gives 3 away from zero, 2 to even and 2 truncated. At
  // 1e12 the result no longer fits and saturates.
  const Case cases[] = {
      {2.5, 3, 2, 2},     {3.5, 4, 4, 3},      {-2.5, -3, -2, -2}, {-0.5, -1, 0, 0},
      {0.49999, 0, 0, 0}, {-7.9, -8, -8, -7},  {1e12, INT32_MAX, INT32_MAX, INT32_MAX},
      {-1e12, INT32_MIN, INT32_MIN, INT32_MIN}, {nan, 0, 0, 0},   {inf, INT32_MAX, INT32_MAX, INT32_MAX},
      {-inf, INT32_MIN, INT32_MIN, INT32_MIN},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundHalfAway(c.x), c.away) << "x = " << c.x;
    EXPECT_EQ(RoundHalfEven(c.x), c.even) << "x = " << c.x;
    EXPECT_EQ(TruncToInt(c.x), c.trunc) << "x = " << c.x;
  }
  EXPECT_EQ(ClampInt16(40000), 32767);
  EXPECT_EQ(ClampInt16(-40000), -32768);
  EXPECT_EQ(ClampInt16(-5), -5);
}

TEST(Numeric, ValAcceptsTheRealGrammarAndReportsTheFirstBadCharacter) {
  struct Case {
    const char* text;
    int16_t code;
    Real value;
  };
  // The code is 0 on success, otherwise the 1-based position of the first bad character: the
  // second dot of "1.2.3" gives 4. Text that stops too early reports one past its end, so "1e+"
  // gives 4. A failure expects the value 0.
  const Case cases[] = {
      {"12", 0, 12},      {"-3.25", 0, -3.25}, {"+0.5", 0, 0.5},  {"1e3", 0, 1000},  {"2.5E-2", 0, 0.025},
      {".5", 0, 0.5},     {"5.", 0, 5},        {"", 1, 0},        {"abc", 1, 0},     {"1a", 2, 0},
      {"1.2.3", 4, 0},    {"-", 2, 0},         {"1e", 3, 0},      {"1e+", 4, 0},     {" 1", 1, 0},
      {"1 ", 2, 0},       {"1e999", 5, 0},
  };
  for (const Case& c : cases) {
    // No row expects 99, so a result that Val left unwritten fails the comparison.
    Real value = 99;
    int16_t code = 99;
    Val(c.text, value, code);
    EXPECT_EQ(code, c.code) << "text \"" << c.text << "\"";
    EXPECT_DOUBLE_EQ(value, c.value) << "text \"" << c.text << "\"";
  }
}

TEST(Numeric, StrWritesFixedPointPaddedOnTheLeft) {
  struct Case {
    Real value;
    int width, decimals;
    const char* text;
  };
  // The width is a minimum, so 123456 in width 3 stays whole. 0.125 is an exact tie and rounds
  // away from zero, but 1.005 is stored slightly below its tie and gives 1.00.
  const Case cases[] = {
      {7, 2, 0, " 7"},        {50, 0, 0, "50"},         {1.25, 0, 3, "1.250"},  {-3.14159, 8, 2, "   -3.14"},
      {2.5, 0, 0, "3"},       {0.125, 0, 2, "0.13"},    {1.005, 0, 2, "1.00"},  {9.995, 5, 2, " 9.99"},
      {99.5, 0, 0, "100"},    {-0.5, 0, 0, "-1"},    {123456, 3, 0, "123456"}, {-0.0001, 0, 3, "0.000"},
      {1.0, 0, -2, "1"},      {nan, 4, 2, " NaN"},      {-inf, 0, 1, "-Inf"},
  };
  for (const Case& c : cases) EXPECT_EQ(Str(c.value, c.width, c.decimals), c.text) << "value " << c.value;
}

TEST(Numeric, UpCaseChangesOnlyLowerCaseLetters) {
  EXPECT_EQ(UpCase('a'), 'A');
  EXPECT_EQ(UpCase('z'), 'Z');
  EXPECT_EQ(UpCase('G'), 'G');
  EXPECT_EQ(UpCase('1'), '1');
  // Both sides are cast because a signed char holding 0xE4 is negative and would not equal the int
  // 0xE4.
  EXPECT_EQ(UpCase(static_cast<char>(0xE4)), static_cast<char>(0xE4));
}

}  // namespace
