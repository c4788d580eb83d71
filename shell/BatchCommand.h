#pragma once
// The command line's run options: --setup TEXT starts the program with a
// setup; --png FILE --at T, --gif FILE --to T [--fps F], --csv FILE --to T and
// --modes-csv FILE --to T (with --width W for the pictures) write one file
// without a window and end; --modes writes the string's own frequencies on
// standard output and ends; --sweep F1:F2:COUNT --to T [--csv FILE] [--jobs N]
// writes a resonance curve.
#include <cstdio>

#include "shell/BatchRun.h"
#include "shell/SweepRun.h"

struct BatchCommand {
  bool batch = false;  // a file (or the modes) is to be written; otherwise the program runs
  bool modes = false;  // the own frequencies, not a file
  BatchRequest request{BatchKind::Png, "", 0};
  bool sweep = false;  // a resonance sweep (--sweep), its rows to --csv or standard output
  SweepRequest sweepRequest;
};
extern BatchCommand batchCommand;

// Whether arg is one of the run options (each is read with the others).
bool IsRunOption(const char* arg);
// Reads the run options into batchCommand and programStart's setup. Options
// that make no sense (an unknown one, one given twice, a missing or unreadable
// value, options that do not go together) give the reason and the usage on err
// and the usage error's code; a setup that is refused gives its reason on err
// and the same code. Returns -1 when the program is to run (or write the file).
int AnswerRunOptions(int argc, const char* const* argv, std::FILE* err, const char* usage);
// The file asked for, written with the setup given (the kept setup is neither
// read nor written); returns the exit status.
int RunBatchCommand();
