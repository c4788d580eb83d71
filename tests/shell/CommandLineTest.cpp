// The command line: the version and the usage on standard output with exit code
// 0, anything unknown answered with the usage on standard error and exit code 2,
// no arguments left to the program.
#include "shell/CommandLine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Three groups of digits joined by full stops, as 1.2.3. (std::regex would do,
// but GCC 12 warns inside it at -O1, which the sanitized build treats as an error.)
bool IsDottedTriple(const std::string& text) {
  int groups = 0;
  size_t digits = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      digits++;
    } else if (c == '.' && digits > 0 && groups < 2) {
      groups++;
      digits = 0;
    } else {
      return false;
    }
  }
  return groups == 2 && digits > 0;
}

std::string ReadBack(std::FILE* file) {
  std::rewind(file);
  std::string text;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
  std::fclose(file);
  return text;
}

struct Answer {
  int code;
  std::string out, err;
};

Answer Ask(std::vector<const char*> args) {
  args.insert(args.begin(), "ventaris");
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  Answer a;
  a.code = AnswerCommandLine(static_cast<int>(args.size()), args.data(), out, err);
  a.out = ReadBack(out);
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
  EXPECT_TRUE(IsDottedTriple(ProgramVersion())) << ProgramVersion();
}

TEST(CommandLine, HelpTellsWhatItIsTheKeysAndTheManual) {
  for (const char* flag : {"--help", "-h"}) {
    SCOPED_TRACE(flag);
    const Answer a = Ask({flag});
    EXPECT_EQ(a.code, 0);
    EXPECT_EQ(a.err, "");
    EXPECT_EQ(a.out.rfind("Usage: ventaris", 0), 0u) << a.out;
    for (const char* part : {"simulation", "Escape", "Enter", "Tab", "--version", "man 6 ventaris"}) {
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

}  // namespace
