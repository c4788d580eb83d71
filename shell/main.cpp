// The program in the real window. Halt unwinds to here from anywhere with the
// exit code: 0 after Quit, 1 when the window could not open, memory was too
// small for the animation or a fatal message was shown. The version, the usage and a refused
// setup are answered without opening a window; a file asked for on the command
// line is written without one. Only the program in its window keeps its setup
// from one run to the next. The words are in the locale's language unless a
// setup names one.
#include <cstdio>

#include "platform/System.h"
#include "platform/sdl/Window.h"
#include "shell/BatchCommand.h"
#include "shell/CommandLine.h"
#include "shell/KeptSetup.h"
#include "shell/MainProgram.h"
#include "toolkit/Language.h"

int main(int argc, char** argv) {
  SetLanguage(LanguageOfEnvironment());  // a setup's lang= names another
  const int answered = AnswerCommandLine(argc, argv, stdout, stderr);
  if (answered >= 0) return answered;
  if (batchCommand.batch) return RunBatchCommand();
  programStart.keepSetup = true;
  UseWindowBackend();
  try {
    MainProgram();
  } catch (const ProgramHalt& halt) {
    return halt.code;
  }
  return 0;
}
