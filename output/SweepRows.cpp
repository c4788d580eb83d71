#include "output/SweepRows.h"

#include <charconv>
#include <string>

namespace {

constexpr int numberRoom = 25;  // the longest double and its separator

char* PutNumber(char* out, Real value, char after) {
#if defined(__cpp_lib_to_chars)
  out = std::to_chars(out, out + numberRoom - 1, value).ptr;
#else
  out += std::snprintf(out, numberRoom, "%.17g", value);
#endif
  *out++ = after;
  return out;
}

constexpr Real millimetresPerMetre = 1000;

}  // namespace

void WriteSweepHeader(FILE* stream, int16_t point1, int16_t point2) {
  const std::string m1 = std::to_string(point1 - 1), m2 = std::to_string(point2 - 1);
  const std::string header = "f,a" + m1 + ",a" + m2 + ",theory" + m1 + ",theory" + m2 + "\n";
  std::fputs(header.c_str(), stream);
}

void WriteSweepRow(FILE* stream, const SweepPoint& point) {
  char row[5 * numberRoom + 1];
  char* out = PutNumber(row, point.frequency, ',');
  out = PutNumber(out, point.measured[0] * millimetresPerMetre, ',');
  out = PutNumber(out, point.measured[1] * millimetresPerMetre, ',');
  out = PutNumber(out, point.theory[0] * millimetresPerMetre, ',');
  out = PutNumber(out, point.theory[1] * millimetresPerMetre, '\n');
  std::fwrite(row, 1, static_cast<size_t>(out - row), stream);
}
