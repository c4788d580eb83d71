#pragma once
// What a batch run asks for, worked out before it starts, and the limits past
// which a run is refused: no user means a run of more than 10^10 integration
// steps (hours of computing), an output above 2 GB, or an animation of more
// than 10^6 pictures.
#include <string>

struct RunEstimate {
  double steps = 0;     // integration steps
  double rows = 0;      // rows of numbers
  double pictures = 0;  // pictures in the file
  double bytes = 0;     // the file's size, about
};

constexpr double stepLimit = 1e10;
constexpr double byteLimit = 2e9;
constexpr double pictureLimit = 1e6;

// A run of the given frames (each every steps) writing a row of numbers after
// each frame and one at the start, columns numbers a row.
RunEstimate EstimateRows(double frames, int every, int columns);
// One picture of the given width after the given frames.
RunEstimate EstimatePicture(double frames, int every, int width);
// An animation of the given pictures of the given width, the last one after
// the given frames.
RunEstimate EstimateMovie(double frames, int every, double pictures, int width);

// The sound of a run of the given steps as 16-bit samples at the given rate
// for the given seconds; the run is made twice (once to find its loudest
// moment).
RunEstimate EstimateSound(double steps, double seconds, int sampleRate);
// The words of what the string does after the given frames: one line.
RunEstimate EstimateWords(double frames, int every);

// Why the run is refused, with the estimate and the limit it passes; "" when
// it is within every limit.
std::string RunRefusal(const RunEstimate& estimate);
