#pragma once
// The command line answered as main answers it, then the batch run it asks
// for, from freshly reset layers, with standard output and error captured.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/BatchCommand.h"
#include "shell/CommandLine.h"
#include "shell/KeptSetup.h"
#include "tests/common/ResetLayers.h"

struct CommandAnswer {
  int code;
  std::string out, err;
};

// args are the arguments after the program's name.
inline CommandAnswer AnswerAndRun(std::vector<const char*> args) {
  ResetEveryLayer();
  programStart = ProgramStart{};
  args.insert(args.begin(), "ventaris");
  CommandAnswer a{};
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  a.code = AnswerCommandLine(static_cast<int>(args.size()), args.data(), stdout, stderr);
  if (a.code < 0 && batchCommand.batch) a.code = RunBatchCommand();
  a.out = ::testing::internal::GetCapturedStdout();
  a.err = ::testing::internal::GetCapturedStderr();
  programStart = ProgramStart{};
  return a;
}
