/*
 * Runs a resonance sweep and writes its results as rows. The request is checked first, then the
 * output is opened, and only then do worker threads measure the points. Workers draw run numbers
 * from a shared counter and store each result under its own number, so the rows keep frequency
 * order whichever run ends first. The calling thread meanwhile reports progress, and reads the
 * points after every worker has been joined.
 */
#include "shell/SweepRun.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "display/ProgramString.h"
#include "model/ResonanceCurve.h"
#include "model/Stability.h"
#include "output/OutputFile.h"
#include "output/Progress.h"
#include "output/RunEstimate.h"
#include "output/SweepRows.h"
#include "shell/BatchRun.h"
#include "shell/CommandLine.h"
#include "shell/Complaints.h"

namespace {

// Why the sweep cannot run on the string in use, or "".
std::string SweepRefusal(const SweepRequest& request) {
  if (driveKind != oscillatorDrive) return "--sweep needs the sine drive (drive=2)";
  if (!FarEndReflects()) return "--sweep needs a fixed or a free far end (end=fixed or end=free): an absorbing end has no own modes";
  // The comparisons are negated so that NaN, which compares false with everything, is refused too.
  // An infinite F1 needs no test of its own, since F2 would then have to be infinite.
  if (!(request.from > 0) || !(request.to >= request.from) || !std::isfinite(request.to))
    return "--sweep F1:F2:COUNT needs 0 < F1 <= F2 (Hz)";
  if (!(request.duration > 0)) return "--sweep needs --to above 0 s";
  RunEstimate estimate;
  estimate.steps = request.count * std::ceil(request.duration / dt);
  estimate.rows = request.count + 1;
  estimate.bytes = estimate.rows * 5 * 25;
  const std::string limits = RunRefusal(estimate);
  return limits.empty() ? "" : "refused: " + limits;
}

// The runs share nothing but the string they copy and the next run's number.
class Sweep {
 public:
  // The points get their full size here, so workers can fill separate elements without a lock and
  // nothing is reallocated under them.
  Sweep(const SweepRequest& request, const StringState& start)
      : request_(request), start_(start), points_(static_cast<size_t>(request.count)) {}

  void RunOnThreads(int jobs) {
    std::vector<std::thread> threads;
    for (int j = 0; j < jobs; ++j) threads.emplace_back([this] { Work(); });
    {
      std::unique_lock<std::mutex> lock(mutex_);
      while (done_ < request_.count) {
        ReportProgress(done_ * request_.duration);
        // The wait releases the mutex so workers can count their runs; the timeout keeps progress
        // moving between notifications. With 200 runs of 5 s, 50 finished runs report 250 of 1000.
        finished_.wait_for(lock, std::chrono::milliseconds(100));
      }
    }
    for (std::thread& thread : threads) thread.join();
  }

  const std::vector<SweepPoint>& Points() const { return points_; }

 private:
  // Each run begins from a fresh copy of the string, so that its numbers are
  // the same whichever thread runs it and whatever it ran before.
  void Work() {
    auto run = std::make_unique<StringState>();
    // The atomic increment hands out each index once; a thread that draws one at or past the count
    // stops.
    for (int i = next_++; i < request_.count; i = next_++) {
      *run = start_;
      const Real f = SweepFrequency(request_.from, request_.to, request_.count, i);
      points_[static_cast<size_t>(i)] = MeasureAtFrequency(*run, f, request_.duration);
      std::lock_guard<std::mutex> lock(mutex_);
      if (++done_ == request_.count) finished_.notify_one();
    }
  }

  // Both are references: the request and the starting string must outlive the sweep, and the
  // string must stay unchanged while workers copy it.
  const SweepRequest& request_;
  const StringState& start_;
  std::vector<SweepPoint> points_;
  std::atomic<int> next_{0};
  std::mutex mutex_;  // guards done_
  std::condition_variable finished_;
  int done_ = 0;
};

// hardware_concurrency may return 0, hence the fallback to one thread. More threads than runs
// would idle: 8 cores and 3 runs give 3.
int ThreadsFor(const SweepRequest& request) {
  int jobs = request.jobs;
  if (jobs <= 0) jobs = static_cast<int>(std::thread::hardware_concurrency());
  if (jobs <= 0) jobs = 1;
  return std::min(jobs, request.count);
}

bool WriteRows(FILE* stream, const std::vector<SweepPoint>& points) {
  WriteSweepHeader(stream, atomIndex1, atomIndex2);
  for (const SweepPoint& point : points) WriteSweepRow(stream, point);
  return std::ferror(stream) == 0;
}

}  // namespace

std::vector<SweepPoint> SweepPoints(const SweepRequest& request) {
  UpdateOwnModes(springConstant, farEnd);  // solved once, copied into every run
  auto sweep = std::make_unique<Sweep>(request, programString);
  StartProgress(request.count * request.duration);
  sweep->RunOnThreads(ThreadsFor(request));
  EndProgress();
  return sweep->Points();
}

int RunSweep(const SweepRequest& request) {
  const std::string refusal = SweepRefusal(request);
  if (!refusal.empty()) {
    Complain(stderr, refusal);
    return usageErrorCode;
  }
  // Opened before the sweep, so that an unusable path is reported before the long computation.
  OutputFile file;
  std::string error;
  if (!OpenOutput(file, request.path, error)) {
    Complain(stderr, error);
    return 1;
  }
  const std::vector<SweepPoint> points = SweepPoints(request);
  // Cleared so that an older error is not reported as the reason; EIO stands in when the failure
  // sets none.
  errno = 0;
  if (!WriteRows(file.stream, points)) {
    error = CannotWrite(request.path, errno != 0 ? errno : EIO);
    AbandonOutput(file);
  } else {
    FinishOutput(file, error);
  }
  if (!error.empty()) {
    Complain(stderr, error);
    return 1;
  }
  // Checked after the file is finished, so the rows stay written; the first unstable point settles
  // the exit code.
  for (const SweepPoint& point : points) {
    if (point.unstable) {
      Complain(stderr, unstableMotionMessage);
      return unstableRunCode;
    }
  }
  return 0;
}
