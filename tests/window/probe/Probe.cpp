// A small program for the window tests: opens the window, draws a known
// picture, and reports on standard output every key code it reads and every
// mouse button change with its position, until 'q' or the window is closed.
// With "beep" as its argument it sounds a 220 Hz tone for 200 ms and ends.
// With "idle" it only waits in ReadKey-style polling (for the CPU measure).
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/System.h"
#include "platform/sdl/Window.h"

namespace {

void DrawPicture() {
  SetFillStyle(SolidFill, 1);
  Bar(0, 0, 639, 349);
  SetFillStyle(SolidFill, 14);
  Bar(100, 50, 199, 99);  // a yellow block the screenshot looks for
  SetFillStyle(SolidFill, 12);
  Bar(500, 300, 599, 339);  // a light red one near the bottom right
  SetColor(15);
  OutTextXY(10, 10, "probe ready");
}

Registers Mouse(uint16_t function) {
  Registers r;
  r.ax = function;
  Intr(0x33, r);
  return r;
}

void Report(const std::string& line) { WriteLn(line); }

// The polling pass of a menu: a key poll, then a mouse read.
void EchoLoop() {
  uint16_t lastButtons = 0;
  for (;;) {
    if (KeyPressed()) {
      unsigned char c = ReadKey();
      if (c == 'q') return;
      Report("key " + std::to_string(c));
    }
    Registers r = Mouse(3);
    if (r.bx != lastButtons) {
      Report(std::string(r.bx != 0 ? "press " : "release ") + std::to_string(r.cx) + " " + std::to_string(r.dx));
      lastButtons = r.bx;
    }
  }
}

void Run(int argc, char** argv) {
  bool idle = argc > 1 && std::strcmp(argv[1], "idle") == 0;
  bool beep = argc > 1 && std::strcmp(argv[1], "beep") == 0;
  UseWindowBackend();
  int16_t driver = VGA, mode = VGAMed;
  InitGraph(driver, mode, "");
  int16_t result = GraphResult();
  if (result != grOk) {
    WriteLn("Graphics Error: " + GraphErrorMsg(result));
    ReadKey();
    Halt(0);
  }
  DrawPicture();
  bool mouse = Mouse(0).ax != 0;
  Mouse(1);
  Report(mouse ? "ready mouse" : "ready");
  if (beep) {
    Sound(220);
    Delay(200);
    NoSound();
    Delay(100);
    Report("beeped");
    RestoreCrtMode();
    return;
  }
  if (idle) {
    ReadKey();
  } else {
    EchoLoop();
  }
  RestoreCrtMode();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Run(argc, argv);
  } catch (const ProgramHalt& halt) {
    return halt.code;
  }
  return 0;
}
