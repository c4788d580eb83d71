// A small program for the window tests: opens the window, draws a known
// picture, and reports on standard output every key code it reads and every
// mouse button change with its position, until 'q' or the window is closed.
// With "beep" as its argument it sounds a 220 Hz tone for 200 ms and ends;
// with "voices" it plays one voice of 440 Hz at half of full scale for 400 ms,
// then lets it fade out, and ends.
// With "idle" it only waits in ReadKey-style polling (for the CPU measure);
// with "latency" it reports each key with the wall-clock time it was read, in
// nanoseconds (for the key latency measure).
// With "frames FILE" it draws what its keys ask for (g: a run of animation
// frames with page flips, s: one step drawn on the shown page, c: a new screen,
// p: the other palette)
// and w writes the full stretch of the visual page at the window's size to FILE
// (PPM), for comparison with a screenshot.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/ModeVoices.h"
#include "platform/Palette.h"
#include "platform/System.h"
#include "platform/sdl/Window.h"
#include "platform/sdl/WindowState.h"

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
void EchoLoop(bool timed) {
  uint16_t lastButtons = 0;
  for (;;) {
    if (KeyPressed()) {
      unsigned char c = ReadKey();
      if (c == 'q') return;
      std::string line = "key " + std::to_string(c);
      if (timed) {
        auto now = std::chrono::system_clock::now().time_since_epoch();
        line += ' ';
        line += std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
      }
      Report(line);
    }
    Registers r = Mouse(3);
    if (r.bx != lastButtons) {
      Report(std::string(r.bx != 0 ? "press " : "release ") + std::to_string(r.cx) + " " + std::to_string(r.dx));
      lastButtons = r.bx;
    }
  }
}

int frame = 0;

// One picture of the animation: a row of balls on a wave, the springs between
// them, a curve that grows by a point, and the frame's number.
void DrawFrame() {
  SetFillStyle(SolidFill, 0);
  Bar(21, 201, 619, 339);
  double phase = frame * 0.15;
  int lastX = 0, lastY = 0;
  for (int i = 0; i < 30; ++i) {
    int x = 40 + i * 19;
    int y = 270 + static_cast<int>(std::lround(40 * std::sin(phase - i * 0.3)));
    if (i > 0) {
      SetColor(7);
      Line(lastX, lastY, x, y);
    }
    SetFillStyle(SolidFill, i < 15 ? 9 : 12);
    FillEllipse(x, y, 4, 3);
    lastX = x;
    lastY = y;
  }
  PutPixel(30 + frame % 580, 120 + static_cast<int>(std::lround(50 * std::sin(frame * 0.05))), 15);
  SetColor(15);
  OutTextXY(280, 210, "Frame " + std::to_string(frame));
  ++frame;
}

void DrawFrameScreen() {
  SetFillStyle(SolidFill, 0);
  Bar(0, 0, 639, 349);
  SetColor(7);
  Rectangle(20, 200, 620, 340);
  Rectangle(20, 60, 620, 190);
  SetFillStyle(SolidFill, 1);
  Bar(0, 0, 639, 19);
  SetColor(15);
  OutTextXY(8, 6, "Press <ESC> to stop animation");
}

// Go: frames drawn on the hidden page and flipped to, paced by the window.
void RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    int hidden = 1 - VisualPage();
    SetActivePage(hidden);
    DrawFrame();
    SetVisualPage(hidden);
    KeyPressed();
  }
}

// Step: one frame drawn on the page that is shown.
void DrawStep() {
  SetActivePage(VisualPage());
  DrawFrame();
}

// A different screen drawn over the shown page.
void ChangeScreen() {
  SetActivePage(VisualPage());
  SetFillStyle(SolidFill, 1);
  Bar(0, 0, 639, 349);
  SetFillStyle(SolidFill, 0);
  Bar(8, 24, 631, 341);
  SetColor(14);
  OutTextXY(16, 40, "DATA FOR STRING:");
  SetFillStyle(SolidFill, 15);
  Bar(200, 60, 230, 70);
}

// The whole window as a full present shows it: the largest 4:3 area, centred,
// window pixel (x, y) of the area showing page pixel (x * 640 / w, y * 350 / h),
// black around it.
bool WriteFullStretch(const std::string& path) {
  int width = 0, height = 0;
  SDL_GetWindowSize(windowState.window, &width, &height);
  int w = width, h = width * 3 / 4;
  if (h > height) {
    h = height;
    w = height * 4 / 3;
  }
  int left = (width - w) / 2, top = (height - h) / 2;
  std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3, 0);
  const uint8_t* page = PageData(VisualPage());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t c = PaletteRgbInUse()[page[(y * screenHeight / h) * screenWidth + x * screenWidth / w] & 15];
      unsigned char* p = &rgb[(static_cast<size_t>(top + y) * width + left + x) * 3];
      p[0] = static_cast<unsigned char>(c >> 16);
      p[1] = static_cast<unsigned char>(c >> 8);
      p[2] = static_cast<unsigned char>(c);
    }
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  std::fprintf(f, "P6\n%d %d\n255\n", width, height);
  bool ok = std::fwrite(rgb.data(), 1, rgb.size(), f) == rgb.size();
  return std::fclose(f) == 0 && ok;
}

void FramesLoop(const std::string& path) {
  SetActivePage(0);
  DrawFrameScreen();
  SetActivePage(1);
  DrawFrameScreen();
  SetActivePage(0);
  for (;;) {
    unsigned char c = ReadKey();
    switch (c) {
      case 'g': RunFrames(90); Report("done g"); break;
      case 's': DrawStep(); Report("done s"); break;
      case 'c': ChangeScreen(); Report("done c"); break;
      case 'p':
        SetPalette(PaletteInUse() == PaletteChoice::standard ? PaletteChoice::projector : PaletteChoice::standard);
        Report("done p");
        break;
      case 'w': Report(WriteFullStretch(path) ? "wrote" : "cannot write"); break;
      case 'q': return;
      default: break;
    }
  }
}

void Run(int argc, char** argv) {
  bool idle = argc > 1 && std::strcmp(argv[1], "idle") == 0;
  bool beep = argc > 1 && std::strcmp(argv[1], "beep") == 0;
  bool voices = argc > 1 && std::strcmp(argv[1], "voices") == 0;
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
  if (voices) {
    VoiceTargets targets;
    targets.count = 1;
    targets.hz[0] = 440;
    targets.amplitude[0] = 0.5;
    PlayVoices(targets);
    Delay(400);
    PlayVoices(VoiceTargets{});
    Delay(300);
    Report("voiced");
    RestoreCrtMode();
    return;
  }
  if (beep) {
    Sound(220);
    Delay(200);
    NoSound();
    Delay(100);
    Report("beeped");
    RestoreCrtMode();
    return;
  }
  if (argc > 2 && std::strcmp(argv[1], "frames") == 0) {
    FramesLoop(argv[2]);
  } else if (idle) {
    ReadKey();
  } else {
    EchoLoop(argc > 1 && std::strcmp(argv[1], "latency") == 0);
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
