// The text console on standard output: colour sequences reach a terminal only,
// and a terminal that was given colours has its attributes reset when the program
// ends. Each case runs in a child process whose standard output is a pseudo
// terminal or a pipe, and ends it through exit, as the program ends.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Backend.h"

namespace {

// What the console writes: the input screens' blue on white, then a line.
[[noreturn]] void WriteColouredLineAndExit() {
  StdoutConsoleControl("\x1b[34m");
  StdoutConsoleControl("\x1b[107m");
  StdoutConsoleWrite("text", true);
  std::exit(0);
}

std::string ReadAll(int fd) {
  std::string out;
  char buffer[256];
  for (;;) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;  // end of the pipe, or EIO once the terminal's child is gone
    out.append(buffer, static_cast<size_t>(n));
  }
  return out;
}

int WaitChild(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Console, ATerminalGetsItsColoursAndHasThemResetAtTheEnd) {
  int terminal = -1;
  std::fflush(nullptr);  // nothing of this process's output may reach the child's
  pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
  ASSERT_GE(pid, 0);
  if (pid == 0) WriteColouredLineAndExit();
  const std::string out = ReadAll(terminal);
  close(terminal);
  EXPECT_EQ(WaitChild(pid), 0);
  EXPECT_EQ(out.find("\x1b[34m\x1b[107mtext"), 0u) << "colours set before the text";
  const std::string reset = "\x1b[0m";
  ASSERT_GE(out.size(), reset.size());
  EXPECT_EQ(out.substr(out.size() - reset.size()), reset) << "the attributes reset last";
}

TEST(Console, APipeGetsTheTextWithoutAnySequence) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::fflush(nullptr);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    WriteColouredLineAndExit();
  }
  close(fds[1]);
  const std::string out = ReadAll(fds[0]);
  close(fds[0]);
  EXPECT_EQ(WaitChild(pid), 0);
  EXPECT_EQ(out, "text\n");
}

}  // namespace
