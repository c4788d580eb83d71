/*
 * Builds a resonance sweep's CSV text: a header naming the columns, and a row per sweep point
 * whose values must keep the header's order.
 */
#include "output/SweepRows.h"

#include <string>

#include "output/NumberText.h"

namespace {

constexpr Real millimetresPerMetre = 1000;

}  // namespace

void WriteSweepHeader(FILE* stream, int16_t point1, int16_t point2) {
  const std::string m1 = std::to_string(point1 - 1), m2 = std::to_string(point2 - 1);
  const std::string header = "f,a" + m1 + ",a" + m2 + ",theory" + m1 + ",theory" + m2 + "\n";
  std::fputs(header.c_str(), stream);
}

void WriteSweepRow(FILE* stream, const SweepPoint& point) {
  char row[5 * numberRoom + 1];
  // Each PutNumber call returns where the next number starts, so out ends just past the newline
  // and gives fwrite its length.
  char* out = PutNumber(row, point.frequency, ',');
  out = PutNumber(out, point.measured[0] * millimetresPerMetre, ',');
  out = PutNumber(out, point.measured[1] * millimetresPerMetre, ',');
  out = PutNumber(out, point.theory[0] * millimetresPerMetre, ',');
  out = PutNumber(out, point.theory[1] * millimetresPerMetre, '\n');
  std::fwrite(row, 1, static_cast<size_t>(out - row), stream);
}
