#pragma once
// The program's few command-line options: --version and --help answer on the
// terminal and end the program; anything else is a usage error. Without
// arguments the program simply runs.
#include <cstdio>

// The exit code a usage error ends with (as the shell's own tools do).
constexpr int usageErrorCode = 2;
// The exit code when the version or the usage could not be written out.
constexpr int writeErrorCode = 1;

// Answers the arguments on out (version, help) or err (a usage error, a failed
// write to out) and returns the exit code the program ends with; returns -1
// when the program is to run, which it does with no arguments. An unknown
// argument is named with its control characters escaped.
int AnswerCommandLine(int argc, const char* const* argv, std::FILE* out, std::FILE* err);

const char* ProgramVersion();

// After an answer was written to out (written: every write of it succeeded,
// errno cleared before the first): 0 when it arrived whole; else
// "ventaris: write error[: cause]" on err, and writeErrorCode.
int FinishAnswer(std::FILE* out, std::FILE* err, bool written);
