#pragma once
// A long batch run's progress on standard error, when that is a terminal: one
// line redrawn in place with the simulated time reached, the share done and
// the time left, from about a second into the run. Nothing is written when
// standard error is a file or a pipe (scripts, CI).

// A run to the given simulated time begins.
void StartProgress(double endTime);
// The run has reached the given simulated time (called as often as it likes:
// the line is redrawn a few times a second).
void ReportProgress(double reached);
// The run is over: the line, if one was drawn, is cleared.
void EndProgress();
