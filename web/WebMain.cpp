// The program in a web page. Halt unwinds to here from anywhere; the page then
// shows the end screen instead of a canvas that no longer answers.
#include "platform/System.h"
#include "platform/web/Web.h"
#include "shell/MainProgram.h"

int main() {
  UseWebBackend();
  try {
    MainProgram();
  } catch (const ProgramHalt&) {
  }
  ShowWebEndScreen();
  return 0;
}
