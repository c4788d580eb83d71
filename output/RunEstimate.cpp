// The size of a batch run before it starts. The sizes are what such files
// measure: a number of a row is at most 24 characters and mostly 18 to 22
// (shortest round-trip decimals of a moving string), a comma after each; a PNG
// is at most the uncompressed picture at two pixels a byte; a GIF's first
// frame is the whole picture, each later one the rectangle that changed
// (the cartoon and the traces, LZW-packed: about a 250th of the picture's
// pixels in bytes at 640 pixels wide).
#include "output/RunEstimate.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double bytesPerNumber = 22;
constexpr double pictureOverhead = 1024;  // headers, palette, chunk and block marks
constexpr double pixelsPerMovieByte = 250;
constexpr double wordsBytes = 512;  // a line of the string's description

double PicturePixels(int width) { return static_cast<double>(width) * (width * 3 / 4); }

// A count as a reader takes it in: three digits, the power of ten written out.
std::string Count(double value) {
  char text[32];
  if (value < 1e6) {
    std::snprintf(text, sizeof text, "%.0f", value);
  } else {
    std::snprintf(text, sizeof text, "%.2g", value);
  }
  std::string s = text;
  const size_t e = s.find("e+");
  if (e != std::string::npos) {
    size_t digits = e + 2;
    while (digits + 1 < s.size() && s[digits] == '0') ++digits;
    s = s.substr(0, e) + "e" + s.substr(digits);
  }
  return s;
}

}  // namespace

RunEstimate EstimateRows(double frames, int every, int columns) {
  RunEstimate estimate;
  estimate.steps = frames * every;
  estimate.rows = frames + 1;
  estimate.bytes = (estimate.rows + 1) * columns * bytesPerNumber;
  return estimate;
}

RunEstimate EstimateSound(double steps, double seconds, int sampleRate) {
  RunEstimate estimate;
  estimate.steps = 2 * steps;
  estimate.bytes = 44 + 2 * std::ceil(seconds * sampleRate);
  return estimate;
}

RunEstimate EstimatePicture(double frames, int every, int width) {
  RunEstimate estimate;
  estimate.steps = frames * every;
  estimate.pictures = 1;
  estimate.bytes = PicturePixels(width) / 2 + pictureOverhead;
  return estimate;
}

RunEstimate EstimateMovie(double frames, int every, double pictures, int width) {
  RunEstimate estimate;
  estimate.steps = frames * every;
  estimate.pictures = pictures;
  estimate.bytes = PicturePixels(width) / 2 + pictureOverhead + (pictures - 1) * PicturePixels(width) / pixelsPerMovieByte;
  return estimate;
}

RunEstimate EstimateWords(double frames, int every) {
  RunEstimate estimate;
  estimate.steps = frames * every;
  estimate.bytes = wordsBytes;
  return estimate;
}

std::string RunRefusal(const RunEstimate& estimate) {
  // A NaN compares false: a count that cannot be worked out is past the limit.
  if (!(estimate.steps <= stepLimit))
    return "the run would take about " + Count(estimate.steps) + " integration steps, more than the limit of " +
           Count(stepLimit) + " (a shorter time, or a larger time step)";
  if (!(estimate.pictures <= pictureLimit))
    return "the animation would hold about " + Count(estimate.pictures) + " pictures, more than the limit of " +
           Count(pictureLimit) + " (a shorter time, or fewer pictures a second)";
  if (!(estimate.bytes <= byteLimit))
    return "the file would be about " + Count(estimate.bytes) + " bytes, more than the limit of " + Count(byteLimit) +
           " (2 GB; a shorter time, or a larger display every)";
  return "";
}
