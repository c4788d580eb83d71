// The terminal side of the machine: standard input as the key source while no
// window is open, standard output as the text console, the local date.
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/Backend.h"
#include "platform/InputFeed.h"

namespace {

// Reads one byte from standard input, waiting at most timeoutMs (-1: wait);
// returns -1 when nothing came in time, -2 at the end of input.
int ReadStdinByte(int timeoutMs) {
  pollfd fd{STDIN_FILENO, POLLIN, 0};
  int ready = poll(&fd, 1, timeoutMs);
  if (ready < 0) return -2;
  if (ready == 0) return -1;
  unsigned char c = 0;
  ssize_t n = read(STDIN_FILENO, &c, 1);
  return n == 1 ? c : -2;
}

// On a terminal, a key is taken at once and not echoed, as a keyboard would.
struct RawTerminal {
  termios saved{};
  bool active = false;
  RawTerminal() {
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &saved) != 0) return;
    termios raw = saved;
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    active = tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0;
  }
  ~RawTerminal() {
    if (active) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  }
  RawTerminal(const RawTerminal&) = delete;
  RawTerminal& operator=(const RawTerminal&) = delete;
};

// A terminal keeps the colours it was given after the program ends; the SGR reset
// puts every attribute back to the terminal's own.
bool terminalAttributesChanged = false;

void ResetTerminalAttributes() {
  std::fputs("\x1b[0m", stdout);
  std::fflush(stdout);
}

}  // namespace

void PollStdinKeys(bool waiting) {
  RawTerminal raw;
  int c = ReadStdinByte(waiting ? -1 : 0);
  if (c == -2) {
    QueueKey(13);  // end of input reads as Enter
  } else if (c >= 0) {
    QueueKey(static_cast<unsigned char>(c == '\n' ? 13 : c));
  }
}

void StdoutConsoleWrite(std::string_view text, bool endLine) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  if (endLine) std::fputc('\n', stdout);
  std::fflush(stdout);
}

// Colour and cursor sequences go only to a terminal, never into a file or a pipe.
// The first one arranges for the terminal's attributes to be reset when the
// program ends, however it ends through exit (Halt returns from main).
void StdoutConsoleControl(std::string_view sequence) {
  if (!isatty(STDOUT_FILENO)) return;
  if (!terminalAttributesChanged) {
    terminalAttributesChanged = true;
    std::atexit(ResetTerminalAttributes);
  }
  StdoutConsoleWrite(sequence, false);
}

void LocalDate(uint16_t& year, uint16_t& month, uint16_t& day) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  year = static_cast<uint16_t>(local.tm_year + 1900);
  month = static_cast<uint16_t>(local.tm_mon + 1);
  day = static_cast<uint16_t>(local.tm_mday);
}
