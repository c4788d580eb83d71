#pragma once
// Pictures and numbers out: a run of the current string and options written to
// a file without a window (a PNG of the graph screen at one time, an animated
// GIF of it, the run's numbers as CSV, the energies of the string's own
// modes as CSV, or what the string is doing at one time in words on standard
// output), and the picture and numbers of the
// run in progress saved from inside the program.
#include <string>

enum class BatchKind { Png, Gif, Csv, ModesCsv, Wav, Describe };

// What to write. time is the PNG's or the words' moment (--at) or the end of the GIF or the
// CSV (--to), in simulated seconds; width the pictures' width in pixels
// (640 to 8192, the height three quarters of it, as the window stretches the
// page to 4:3); fps the GIF's pictures per simulated second (1/655.35 to 100).
struct BatchRequest {
  BatchKind kind;
  std::string path;
  double time;
  int width = 640;
  double fps = 10;
  bool noMenu = false;  // the pictures without the menu bar (its strip left blank)
};

// Runs the current string and options (as the data and options screens or a
// setup text left them) from t = 0 on the headless backend, showing the graph
// screen as Go shows it, and writes the file: whole, or not at all (see
// output/OutputFile.h for what a path may name). A run past the limits of
// output/RunEstimate.h is refused before it starts; a run of more than about a
// second shows its progress on standard error when that is a terminal.
// Returns the exit status: 0 written; 1 the file could not be written (the
// reason on standard error); 2 a request that makes no sense (a time below 0,
// a width or a frame rate out of range) or a run past the limits (the reason
// and the estimate on standard error); 3 written whole, but the motion became
// unstable (said on standard error).
constexpr int unstableRunCode = 3;
int RunBatch(const BatchRequest& request);

// Inside the program: writes the visible picture (PNG, 640 x 480) and the
// current run's numbers from t = 0 up to its present time (CSV, rows as a batch
// CSV gives them) into the current folder, under the first free pair of names
// ventaris-1.png and ventaris-1.csv, ventaris-2.png ... Existing files are
// never overwritten. The run itself is left as it stands. message names the
// files, or says why they could not be written (the message line cuts it).
bool SaveRunFiles(std::string& message);
