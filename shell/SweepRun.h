#pragma once
// The resonance sweep: the string of the setup run from rest at each of a row
// of drive frequencies, each run a copy of the string of its own, the runs
// spread over the machine's cores.
#include <string>
#include <vector>

#include "model/ResonanceCurve.h"

struct SweepRequest {
  double from = 0, to = 0;  // Hz, the first and the last frequency
  int count = 0;            // runs, evenly spaced from `from` to `to`
  double duration = 0;      // s, each run's simulated time (--to)
  int jobs = 0;             // threads; 0: one a core
  std::string path = "-";   // the CSV file, '-' standard output
};

// The largest number of runs and of threads a sweep takes.
constexpr int maxSweepCount = 100000;
constexpr int maxSweepJobs = 1024;

// The sweep's points in the order of the frequencies, run on the request's
// threads over copies of the string in use (whose own modes are solved first).
std::vector<SweepPoint> SweepPoints(const SweepRequest& request);

// Runs the sweep over the current string and options (the drive the
// oscillator, the far end fixed or free) and writes its rows (output/SweepRows.h)
// in the order of the frequencies: the same bytes whatever the number of
// threads. A long sweep shows its progress on standard error when that is a
// terminal. Returns the exit status as the other batch runs do: 0 written, 1
// not written, 2 a sweep that makes no sense or passes the limits, 3 written
// but the motion of some run became unstable.
int RunSweep(const SweepRequest& request);
