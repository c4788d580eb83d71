// The command line: the version and the usage on standard output with exit code
// 0 (1 when they cannot be written), anything unknown answered with the usage
// on standard error and exit code 2, no arguments left to the program.
#include "shell/CommandLine.h"

#include "shell/BatchCommand.h"
#include "toolkit/Language.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string ReadBack(std::FILE* file) {
  std::rewind(file);
  std::string text;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
  std::fclose(file);
  return text;
}

// Three numbers joined by dots, as in 1.2.3.
bool IsDottedVersion(const std::string& text) {
  int numbers = 0, digits = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.' && digits > 0) {
      ++numbers;
      digits = 0;
    } else {
      return false;
    }
  }
  return digits > 0 && numbers == 2;
}

struct Answer {
  int code;
  std::string out, err;
};

// Answers the arguments with standard output going to out (a temporary file
// unless given) and standard error to a temporary file.
Answer Ask(std::vector<const char*> args, std::FILE* out = nullptr) {
  args.insert(args.begin(), "ventaris");
  ResetLanguage();  // English, as the program starts under the tests' locale
  const bool ownOut = out == nullptr;
  if (ownOut) out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  Answer a;
  a.code = AnswerCommandLine(static_cast<int>(args.size()), args.data(), out, err);
  if (ownOut) {
    a.out = ReadBack(out);
  } else {
    std::fclose(out);
  }
  a.err = ReadBack(err);
  return a;
}

TEST(CommandLine, NoArgumentsRunTheProgramSilently) {
  const Answer a = Ask({});
  EXPECT_EQ(a.code, -1);
  EXPECT_EQ(a.out, "");
  EXPECT_EQ(a.err, "");
}

TEST(CommandLine, VersionIsNameAndVersionOnOneLine) {
  const Answer a = Ask({"--version"});
  EXPECT_EQ(a.code, 0);
  EXPECT_EQ(a.out, std::string("ventaris ") + ProgramVersion() + "\n");
  EXPECT_EQ(a.err, "");
  EXPECT_TRUE(IsDottedVersion(ProgramVersion())) << ProgramVersion();
}

TEST(CommandLine, HelpTellsWhatItIsTheKeysAndTheManual) {
  for (const char* flag : {"--help", "-h"}) {
    SCOPED_TRACE(flag);
    const Answer a = Ask({flag});
    EXPECT_EQ(a.code, 0);
    EXPECT_EQ(a.err, "");
    EXPECT_EQ(a.out.rfind("Usage: ventaris", 0), 0u) << a.out;
    for (const char* part : {"simulation", "Escape", "Enter", "Tab", "--version", "man 6 ventaris", "read-only",
                             "standard output", "1e10 steps", "Exit status", "128+n"}) {
      EXPECT_NE(a.out.find(part), std::string::npos) << part;
    }
  }
}

// Unknown flags, stray words, and a valid flag with something after it.
TEST(CommandLine, AnythingElseIsAUsageErrorOnStandardError) {
  const Answer help = Ask({"--help"});
  struct Case {
    std::vector<const char*> args;
    const char* named;
  };
  const Case cases[] = {
      {{"--verbose"}, "'--verbose'"},
      {{"data.txt"}, "'data.txt'"},
      {{"-"}, "'-'"},
      {{""}, "''"},
      {{"--version", "extra"}, "'extra'"},
      {{"--VERSION"}, "'--VERSION'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    const Answer a = Ask(c.args);
    EXPECT_EQ(a.code, usageErrorCode);
    EXPECT_EQ(a.out, "");
    EXPECT_EQ(a.err, std::string("ventaris: unknown argument ") + c.named + "\n\n" + help.out);
  }
}

// The run options' numbers are read as a setup's values are, refused with the
// same words; a width out of range says which way.
TEST(CommandLine, RunOptionNumbersAreReadAsASetupsValues) {
  struct Case {
    std::vector<const char*> args;
    const char* refusal;  // the first line on standard error; "" when accepted
    double time;
  };
  const Case cases[] = {
      {{"--csv", "a.csv", "--to", "16"}, "", 16},
      {{"--csv", "a.csv", "--to", "+1.5e1"}, "", 15},
      {{"--csv", "a.csv", "--to", ".25"}, "", 0.25},
      {{"--csv", "a.csv", "--to", "0x10"}, "ventaris: --to 0x10: Letters in Numeric field", 0},
      {{"--csv", "a.csv", "--to", " 5"}, "ventaris: --to  5: Letters in Numeric field", 0},
      {{"--csv", "a.csv", "--to", "5 "}, "ventaris: --to 5 : Letters in Numeric field", 0},
      {{"--csv", "a.csv", "--to", "1e-5000"}, "ventaris: --to 1e-5000: Number out of range", 0},
      {{"--png", "a.png", "--at", "1e999"}, "ventaris: --at 1e999: Number out of range", 0},
      {{"--gif", "a.gif", "--to", "1", "--fps", "inf"}, "ventaris: --fps inf: Letters in Numeric field", 0},
      {{"--png", "a.png", "--at", "1", "--width", "1e9"},
       "ventaris: --width 1e9: too large; the width must be from 640 to 8192 pixels", 1},
      {{"--png", "a.png", "--at", "1", "--width", "100"},
       "ventaris: --width 100: too small; the width must be from 640 to 8192 pixels", 1},
      {{"--png", "a.png", "--at", "1", "--width", "700.5"},
       "ventaris: --width 700.5: the width must be a whole number of pixels", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[3]);
    const Answer a = Ask(c.args);
    EXPECT_EQ(a.err.substr(0, a.err.find('\n')), c.refusal);
    EXPECT_EQ(a.code, c.refusal[0] == '\0' ? -1 : usageErrorCode);
    if (c.refusal[0] == '\0') {
      EXPECT_EQ(batchCommand.request.time, c.time);
    }
  }
  // The setup's own refusal of the same text, in the same words.
  const Answer setup = Ask({"--setup", "dt=0x10"});
  EXPECT_EQ(setup.err, "ventaris: dt=0x10: Letters in Numeric field\n");
}

// A name typed or pasted with control characters must not reach the terminal
// as they are: an escape sequence would recolour it, move its cursor or set its
// title. They are shown as C escapes; letters beyond ASCII stay readable.
TEST(CommandLine, AnUnknownArgumentIsShownWithItsControlCharactersEscaped) {
  struct Case {
    const char* arg;
    const char* shown;
  };
  const Case cases[] = {
      {"\x1b[2J\x1b]0;owned\x07", "\\x1b[2J\\x1b]0;owned\\x07"},
      {"two\nlines\r", "two\\nlines\\r"},
      {"a\tb", "a\\tb"},
      {"\x7f\x01", "\\x7f\\x01"},
      {"back\\slash", "back\\\\slash"},
      // UTF-8 letters and the euro sign stay as they are
      {"Gr\xc3\xb6\xc3\x9f" "e \xe2\x82\xac", "Gr\xc3\xb6\xc3\x9f" "e \xe2\x82\xac"},
      {"\xc2\x9b" "31m", "\\xc2\\x9b31m"},  // the C1 control CSI in UTF-8
      {"\xff\xc3", "\\xff\\xc3"},           // no UTF-8: a stray byte, a cut sequence
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    const Answer a = Ask({c.arg});
    EXPECT_EQ(a.code, usageErrorCode);
    EXPECT_EQ(a.err.substr(0, a.err.find('\n')), std::string("ventaris: unknown argument '") + c.shown + "'");
  }
}

// A descriptor that was open and is now closed, as a standard output closed by
// the shell (>&-) is to the program.
std::FILE* ClosedStream() {
  int fds[2];
  if (pipe(fds) != 0) return nullptr;
  close(fds[0]);
  std::FILE* stream = fdopen(fds[1], "w");
  close(fds[1]);
  return stream;
}

// The version or the usage that could not be written is an error, reported on
// standard error, and the exit code says so (a script that saves them into a
// file on a full disk must not take the empty file for an answer).
TEST(CommandLine, AnAnswerThatCannotBeWrittenEndsWithAWriteError) {
  struct Case {
    const char* name;
    std::FILE* (*open)();
    int cause;
  };
  const Case cases[] = {
      {"full device", [] { return std::fopen("/dev/full", "w"); }, ENOSPC},
      {"closed descriptor", ClosedStream, EBADF},
  };
  for (const Case& c : cases) {
    for (const char* flag : {"--version", "--help", "-h"}) {
      SCOPED_TRACE(std::string(c.name) + " " + flag);
      std::FILE* out = c.open();
      ASSERT_NE(out, nullptr);
      const Answer a = Ask({flag}, out);
      EXPECT_EQ(a.code, writeErrorCode);
      EXPECT_EQ(a.err, std::string("ventaris: write error: ") + std::strerror(c.cause) + "\n");
    }
  }
}

// The program itself, as a shell starts it: its standard output a full device
// or closed. The program is built beside the test output folder.
TEST(CommandLine, TheProgramEndsWithOneWhenItsStandardOutputFails) {
  const std::string program = std::string(VENTARIS_TEST_OUTPUT) + "/../ventaris";
  if (access(program.c_str(), X_OK) != 0) GTEST_SKIP() << "no " << program << " in this build";
  const std::string errFile = std::string(VENTARIS_TEST_OUTPUT) + "/command-line-stderr.txt";
  struct Case {
    const char* redirect;
    int cause;
  };
  for (const Case& c : {Case{">/dev/full", ENOSPC}, Case{">&-", EBADF}}) {
    for (const char* flag : {"--version", "--help"}) {
      SCOPED_TRACE(std::string(flag) + " " + c.redirect);
      const std::string command = "'" + program + "' " + flag + " " + c.redirect + " 2>'" + errFile + "'";
      const int status = std::system(command.c_str());
      ASSERT_TRUE(WIFEXITED(status)) << command;
      EXPECT_EQ(WEXITSTATUS(status), writeErrorCode);
      std::ifstream in(errFile);
      std::stringstream err;
      err << in.rdbuf();
      EXPECT_EQ(err.str(), std::string("ventaris: write error: ") + std::strerror(c.cause) + "\n");
    }
  }
  EXPECT_EQ(WEXITSTATUS(std::system(("'" + program + "' --version >/dev/null").c_str())), 0);
}

}  // namespace
