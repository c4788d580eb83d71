// Speaker, clock, console and program end, handed to the running backend; the
// backend table itself and the terminal backend that runs until another is chosen.
#include "platform/System.h"

#include <chrono>
#include <string>

#include "platform/BackendCalls.h"

namespace {

bool OpenNoDisplay(std::string&) { return true; }
void Nothing() {}
void NothingBool(bool) {}
void NothingInt(int) {}
bool NoMouse() { return false; }
void NoWords(AnnounceKind, std::string_view, std::string_view) {}
void NoPageOffer(PageRequest, bool) {}
void NoPageAnswer(PageRequest, std::string_view) {}
int64_t NoClock() { return 0; }

// Until a backend is chosen: drawing goes to the framebuffer only, keys come
// from standard input, text goes to standard output, time does not pass.
const PlatformBackend terminalBackend = {
    OpenNoDisplay, Nothing, Nothing, PollStdinKeys, Nothing, NoMouse, NothingBool,
    NothingInt, Nothing, NothingInt, LocalDate, StdoutConsoleWrite, StdoutConsoleControl, NoWords,
    NoPageOffer, NoPageAnswer, NoClock,
};

const PlatformBackend* running = &terminalBackend;

// ANSI colour numbers of the 16 console colours (black, blue, green, cyan, red,
// magenta, brown, light grey, then the bright ones).
constexpr int ansiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

std::string AnsiColour(int color, bool background) {
  int c = color & 15;
  int base = background ? (c >= 8 ? 100 : 40) : (c >= 8 ? 90 : 30);
  return "\x1b[" + std::to_string(base + ansiColour[c & 7]) + "m";
}

}  // namespace

void SelectBackend(const PlatformBackend& backend) { running = &backend; }
const PlatformBackend& Backend() { return *running; }

void ResetPlatformState() {
  ResetGraphicsState();
  ResetKeyboardMouseState();
  ResetPageRequests();
  ResetHeapState();
}

void Sound(int hz) { running->startTone(hz); }
void NoSound() { running->stopTone(); }
void Delay(int ms) { BackendDelay(ms < 0 ? 0 : ms); }

int64_t ClockMicros() { return Backend().clockMicros(); }

void GetDate(uint16_t& year, uint16_t& month, uint16_t& day, uint16_t& dayOfWeek) {
  running->getDate(year, month, day);
  using namespace std::chrono;
  sys_days date = std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day};
  dayOfWeek = static_cast<uint16_t>(weekday{date}.c_encoding());  // 0 is Sunday
}

void Write(std::string_view text) { running->consoleWrite(text, false); }
void WriteLn(std::string_view text) { running->consoleWrite(text, true); }

void GotoXY(int x, int y) {
  running->consoleControl("\x1b[" + std::to_string(y) + ";" + std::to_string(x) + "H");
}
void TextColor(int color) { running->consoleControl(AnsiColour(color, false)); }
void TextBackground(int color) { running->consoleControl(AnsiColour(color, true)); }

void Halt(int code) { throw ProgramHalt{code}; }
