// The program in the real window. Halt unwinds to here from anywhere; the
// program always ends with exit code 0. The command line only asks for the
// version or the usage; those are answered without opening a window.
#include <cstdio>

#include "platform/System.h"
#include "platform/sdl/Window.h"
#include "shell/CommandLine.h"
#include "shell/MainProgram.h"

int main(int argc, char** argv) {
  const int answered = AnswerCommandLine(argc, argv, stdout, stderr);
  if (answered >= 0) return answered;
  UseWindowBackend();
  try {
    MainProgram();
  } catch (const ProgramHalt& halt) {
    return halt.code;
  }
  return 0;
}
