// What a batch output does to what its path names, through the built program:
// a regular file is replaced whole and keeps its mode, a read-only one is
// refused and left, a link's target is written and the link stays, a device
// or a FIFO is written straight through and stays what it was, a socket is
// refused, '-' is standard output, and a signal mid-run leaves no temporary
// file. Every file touched lies in the test's own folder.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/sysmacros.h>
#include <sys/un.h>

#include <algorithm>
#include <cstring>

#include "tests/output/ProgramRuns.h"

#ifdef VENTARIS_PROGRAM

namespace {

using namespace programruns;

// A short run of the numbers: the header and six rows.
const std::vector<std::string> shortCsv = {"--setup", "end=fixed", "--to", "1", "--csv"};

std::vector<std::string> CsvTo(const std::string& path) {
  std::vector<std::string> arguments = shortCsv;
  arguments.push_back(path);
  return arguments;
}

// The numbers the short run writes, as a new regular file holds them.
std::string ShortCsvText(const std::string& folder) {
  const std::string path = folder + "/reference.csv";
  const Ran ran = RunProgram(folder, CsvTo(path));
  EXPECT_EQ(ran.status, 0) << ran.err;
  std::string text = FileText(path);
  fs::remove(path);
  return text;
}

std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    if (name != "out" && name != "err") names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  lstat(path.c_str(), &info);
  return info.st_mode;
}

TEST(OutputFile, ARegularFileIsReplacedWholeAndKeepsItsMode) {
  const std::string folder = TestFolder("regular");
  const std::string expected = ShortCsvText(folder);
  ASSERT_FALSE(expected.empty());
  struct Case {
    const char* what;
    mode_t mode;  // 0: no file there before
    bool asNobody;
  };
  const Case cases[] = {
      {"a new file", 0, false},
      {"an existing file of mode 640", 0640, false},
      {"an existing file of mode 604, written by its owner", 0604, true},
      {"an existing file of mode 755", 0755, false},
  };
  for (const Case& c : cases) {
    if (c.asNobody && !CanDropRoot()) continue;
    const std::string path = folder + "/run.csv";
    fs::remove(path);
    if (c.mode != 0) {
      std::ofstream(path) << "an older and longer text " << std::string(5000, '.');
      chmod(path.c_str(), c.mode);
      if (c.asNobody) chown(path.c_str(), nobodyId, nobodyId);
    }
    const Ran ran = RunProgram(folder, CsvTo(path), c.asNobody);
    EXPECT_EQ(ran.status, 0) << c.what << ": " << ran.err;
    EXPECT_EQ(FileText(path), expected) << c.what;
    const mode_t mode = ModeOf(path);
    EXPECT_TRUE(S_ISREG(mode)) << c.what;
    EXPECT_EQ(mode & 0777, c.mode != 0 ? c.mode : 0666 & ~0022u) << c.what;
    if (c.asNobody) {
      struct stat info {};
      stat(path.c_str(), &info);
      EXPECT_EQ(info.st_uid, nobodyId) << c.what << ": the owner";
    }
    EXPECT_EQ(Names(folder), std::vector<std::string>{"run.csv"}) << c.what << ": no temporary file left";
  }
}

// Refused with exit status 1 and left as it was: a file nobody may write, and
// (for an unprivileged user) one in a folder the user may write to, but which
// belongs to another and is not writable by the user.
TEST(OutputFile, AReadOnlyFileIsRefusedAndLeft) {
  struct Case {
    const char* what;
    mode_t mode;
    uid_t owner;
    bool asNobody;
  };
  const Case cases[] = {
      {"mode 444, as root", 0444, 0, false},
      {"mode 444, as its owner", 0444, nobodyId, true},
      {"mode 644 of root, as another user in a folder open to all", 0644, 0, true},
  };
  for (const Case& c : cases) {
    if (c.asNobody && !CanDropRoot()) continue;
    const std::string folder = TestFolder("read-only");
    const std::string path = folder + "/ro.csv";
    std::ofstream(path) << "kept";
    chmod(path.c_str(), c.mode);
    if (geteuid() == 0) chown(path.c_str(), c.owner, c.owner);
    const Ran ran = RunProgram(folder, CsvTo(path), c.asNobody);
    EXPECT_EQ(ran.status, 1) << c.what;
    EXPECT_EQ(ran.err, "ventaris: cannot write '" + path + "': it is read-only\n") << c.what;
    EXPECT_EQ(FileText(path), "kept") << c.what;
    EXPECT_EQ(ModeOf(path) & 0777, c.mode) << c.what;
    EXPECT_EQ(Names(folder), std::vector<std::string>{"ro.csv"}) << c.what;
  }
}

// A file the user may write, in a folder the user may not write to: refused
// (a rename is the only way to replace it whole), the folder named as the
// reason, the file left.
TEST(OutputFile, AFileInAFolderClosedToTheUserIsRefusedForItsFolder) {
  if (!CanDropRoot()) GTEST_SKIP() << "needs root to run as another user, and a test folder other users can reach";
  const std::string folder = TestFolder("closed-folder");
  const std::string path = folder + "/open.csv";
  std::ofstream(path) << "kept";
  chmod(path.c_str(), 0666);
  chmod(folder.c_str(), 0755);
  const Ran ran = RunProgram(folder, CsvTo(path), true);
  EXPECT_EQ(ran.status, 1);
  EXPECT_EQ(ran.err, "ventaris: cannot write '" + path +
                         "': its folder does not allow a temporary file beside it (Permission denied)\n");
  EXPECT_EQ(FileText(path), "kept");
  EXPECT_EQ(Names(folder), std::vector<std::string>{"open.csv"});
}

// The link stays a link; the file it leads to is written (made, when it leads
// nowhere yet), through a chain of links and a relative one.
TEST(OutputFile, ALinksTargetIsWrittenAndTheLinkStays) {
  const std::string folder = TestFolder("links");
  const std::string expected = ShortCsvText(folder);
  fs::create_directory(folder + "/data");
  std::ofstream(folder + "/data/target.csv") << "old";
  chmod((folder + "/data/target.csv").c_str(), 0600);
  fs::create_symlink("data/target.csv", folder + "/relative.csv");
  fs::create_symlink(folder + "/relative.csv", folder + "/chain.csv");
  fs::create_symlink("data/new.csv", folder + "/dangling.csv");
  struct Case {
    const char* link;
    const char* target;
  };
  const Case cases[] = {
      {"relative.csv", "data/target.csv"}, {"chain.csv", "data/target.csv"}, {"dangling.csv", "data/new.csv"}};
  for (const Case& c : cases) {
    fs::remove(folder + "/data/new.csv");
    std::ofstream(folder + "/data/target.csv") << "old";
    const Ran ran = RunProgram(folder, CsvTo(folder + "/" + c.link));
    EXPECT_EQ(ran.status, 0) << c.link << ": " << ran.err;
    EXPECT_TRUE(fs::is_symlink(folder + "/" + c.link)) << c.link;
    EXPECT_EQ(FileText(folder + "/" + c.target), expected) << c.link;
    EXPECT_EQ(ModeOf(folder + "/data/target.csv") & 0777, 0600u) << c.link << ": the target's mode";
  }
  EXPECT_EQ(Names(folder + "/data"), (std::vector<std::string>{"new.csv", "target.csv"}));

  // A loop of links names no file.
  fs::create_symlink("loop-b", folder + "/loop-a");
  fs::create_symlink("loop-a", folder + "/loop-b");
  const Ran loop = RunProgram(folder, CsvTo(folder + "/loop-a"));
  EXPECT_EQ(loop.status, 1);
  EXPECT_EQ(loop.err.rfind("ventaris: cannot write '" + folder + "/loop-a': ", 0), 0u) << loop.err;
  EXPECT_TRUE(fs::is_symlink(folder + "/loop-a"));
}

// Device nodes made in the test's folder, alike to the null device (1, 3) and
// the full one (1, 7): written straight through, never replaced.
TEST(OutputFile, ADeviceIsWrittenStraightThroughAndStays) {
  if (geteuid() != 0) GTEST_SKIP() << "making a device node needs root";
  const std::string folder = TestFolder("devices");
  const std::string null = folder + "/null", full = folder + "/full";
  ASSERT_EQ(mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0) << std::strerror(errno);
  ASSERT_EQ(mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)), 0) << std::strerror(errno);
  for (const std::string& node : {null, full}) chmod(node.c_str(), 0666);  // mknod takes the umask off
  struct Case {
    std::string path;
    std::vector<std::string> arguments;
    int status;
    std::string error;
  };
  const std::vector<Case> cases = {
      {null, {"--csv", null, "--to", "1"}, 0, ""},
      {null, {"--modes-csv", null, "--to", "1"}, 0, ""},
      {null, {"--png", null, "--at", "1"}, 0, ""},
      {null, {"--gif", null, "--to", "1"}, 0, ""},
      {full, {"--csv", full, "--to", "1"}, 1, "ventaris: cannot write '" + full + "': No space left on device\n"},
      {full, {"--png", full, "--at", "1"}, 1, "ventaris: cannot write '" + full + "': No space left on device\n"},
  };
  for (const bool asNobody : {false, true}) {
    if (asNobody && !CanDropRoot()) continue;
    for (const Case& c : cases) {
      const Ran ran = RunProgram(folder, c.arguments, asNobody);
      const std::string what = c.arguments[0] + " " + c.path + (asNobody ? " as nobody" : " as root");
      EXPECT_EQ(ran.status, c.status) << what << ": " << ran.err;
      EXPECT_EQ(ran.err, c.error) << what;
      EXPECT_TRUE(S_ISCHR(ModeOf(c.path))) << what << ": still a device";
      EXPECT_EQ(Names(folder), (std::vector<std::string>{"full", "null"})) << what;
    }
  }
}

// A FIFO with a reader gets the numbers a regular file would hold; it stays a
// FIFO.
TEST(OutputFile, AFifoWithAReaderGetsTheNumbers) {
  const std::string folder = TestFolder("fifo");
  const std::string expected = ShortCsvText(folder);
  const std::string fifo = folder + "/pipe";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  std::string received;
  std::thread reader([&] {
    const int fd = open(fifo.c_str(), O_RDONLY);
    char buffer[4096];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) received.append(buffer, size_t(got));
    close(fd);
  });
  const Ran ran = RunProgram(folder, CsvTo(fifo));
  reader.join();
  EXPECT_EQ(ran.status, 0) << ran.err;
  EXPECT_EQ(received, expected);
  EXPECT_TRUE(S_ISFIFO(ModeOf(fifo)));
  EXPECT_EQ(Names(folder), std::vector<std::string>{"pipe"});
}

TEST(OutputFile, ASocketOrAFolderIsRefused) {
  const std::string folder = TestFolder("socket");
  const std::string socketPath = folder + "/socket";
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, socketPath.c_str());
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
  fs::create_directory(folder + "/folder");
  struct Case {
    std::string path, error;
  };
  const Case cases[] = {
      {socketPath, "ventaris: cannot write '" + socketPath + "': it is a socket, not a file\n"},
      {folder + "/folder", "ventaris: cannot write '" + folder + "/folder': Is a directory\n"},
  };
  for (const Case& c : cases) {
    const Ran ran = RunProgram(folder, CsvTo(c.path));
    EXPECT_EQ(ran.status, 1) << c.path;
    EXPECT_EQ(ran.err, c.error);
  }
  EXPECT_TRUE(S_ISSOCK(ModeOf(socketPath)));
  EXPECT_EQ(Names(folder), (std::vector<std::string>{"folder", "socket"}));
  close(fd);
}

// '-' sends each kind of output to standard output, as it would go to a file.
TEST(OutputFile, ADashIsStandardOutput) {
  const std::string folder = TestFolder("dash");
  struct Case {
    const char* option;
    const char* timeOption;
  };
  const Case cases[] = {{"--csv", "--to"}, {"--modes-csv", "--to"}, {"--png", "--at"}, {"--gif", "--to"}};
  for (const Case& c : cases) {
    const std::string file = folder + "/file";
    const Ran toFile = RunProgram(folder, {c.option, file, c.timeOption, "1.4"});
    ASSERT_EQ(toFile.status, 0) << c.option << ": " << toFile.err;
    const Ran toOutput = RunProgram(folder, {c.option, "-", c.timeOption, "1.4"});
    EXPECT_EQ(toOutput.status, 0) << c.option << ": " << toOutput.err;
    EXPECT_EQ(toOutput.err, "") << c.option;
    EXPECT_FALSE(toOutput.out.empty()) << c.option;
    EXPECT_TRUE(toOutput.out == FileText(file)) << c.option << ": the same bytes as the file";
    fs::remove(file);
    EXPECT_EQ(Names(folder), std::vector<std::string>{}) << c.option << ": no file named '-'";
  }
}

// A long run stopped by a signal: the temporary file is gone, the file the run
// was to replace is as it was, and the status is 128 + the signal's number.
TEST(OutputFile, ASignalMidRunLeavesNoTemporaryFile) {
  for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
    const std::string folder = TestFolder("signal");
    const std::string path = folder + "/long.csv";
    std::ofstream(path) << "the file before";
    const Started started = StartProgram(folder, {"--setup", "every=1000", "--csv", path, "--to", "1e5"});
    bool temporarySeen = false;
    for (int wait = 0; wait < 2000 && !temporarySeen; ++wait) {
      temporarySeen = Names(folder).size() > 1;
      if (!temporarySeen) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the run under way
    kill(started.pid, signalNumber);
    const int status = WaitProgram(started);
    EXPECT_TRUE(temporarySeen) << strsignal(signalNumber) << ": the temporary file was made";
    EXPECT_EQ(status, 128 + signalNumber) << strsignal(signalNumber) << ": " << FileText(started.err);
    EXPECT_EQ(Names(folder), std::vector<std::string>{"long.csv"}) << strsignal(signalNumber);
    EXPECT_EQ(FileText(path), "the file before") << strsignal(signalNumber);
  }
}

// The window program (on SDL's dummy driver) with a FIFO as its kept setup:
// the FIFO is not opened (that would hold the start until a writer came), one
// line on standard error says so, and the program goes on to wait for its
// keys; the FIFO stays.
TEST(OutputFile, AFifoAsTheKeptSetupDoesNotHoldTheStart) {
  const std::string folder = TestFolder("kept-fifo");
  fs::create_directory(folder + "/ventaris");
  const std::string fifo = folder + "/ventaris/setup.txt";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const Started started = StartProgram(folder, {});
  const std::string line =
      "ventaris: cannot read the kept setup " + fifo + " (it is not a regular file); the program starts without it\n";
  std::string error;
  for (int wait = 0; wait < 1000 && error.find(line) == std::string::npos; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    error = FileText(started.err);
  }
  kill(started.pid, SIGKILL);
  WaitProgram(started);
  EXPECT_EQ(error.substr(0, line.size()), line);
  EXPECT_TRUE(S_ISFIFO(ModeOf(fifo)));
}

}  // namespace

#endif
