// The program in the real window. Halt unwinds to here from anywhere; the
// program always ends with exit code 0.
#include "platform/System.h"
#include "platform/sdl/Window.h"
#include "shell/MainProgram.h"

int main() {
  UseWindowBackend();
  try {
    MainProgram();
  } catch (const ProgramHalt& halt) {
    return halt.code;
  }
  return 0;
}
