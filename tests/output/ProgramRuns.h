#pragma once
// The built program run as a user's script runs it: its arguments, standard
// output and standard error caught in files of the test's own folder, as root
// or, when the tests run as root, as the unprivileged user nobody.
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace programruns {

namespace fs = std::filesystem;

constexpr uid_t nobodyId = 65534;

inline std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A folder of the test's own under the test output, empty, open to nobody.
inline std::string TestFolder(const std::string& name) {
  const std::string folder = std::string(VENTARIS_TEST_OUTPUT) + "/output/" + name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  chmod(folder.c_str(), 0777);
  return folder;
}

struct Started {
  pid_t pid = -1;
  std::string out, err;  // the files standard output and standard error go to
};

// The environment's changes for one run: "NAME=value" sets, "NAME" unsets.
using Environment = std::vector<std::string>;

inline void ChangeEnvironment(const Environment& changes) {
  for (const std::string& change : changes) {
    const size_t equals = change.find('=');
    if (equals == std::string::npos) {
      unsetenv(change.c_str());
    } else {
      setenv(change.substr(0, equals).c_str(), change.c_str() + equals + 1, 1);
    }
  }
}

// Starts the program with the arguments; standard output and error go to
// <folder>/out and <folder>/err. asNobody drops root's rights first.
// inChild, when given, runs in the new process just before the program starts
// (a limit set there holds for the program alone).
inline Started StartProgram(const std::string& folder, const std::vector<std::string>& arguments,
                            bool asNobody = false, const Environment& environment = {},
                            void (*inChild)() = nullptr) {
  Started started{-1, folder + "/out", folder + "/err"};
  std::vector<std::string> words;
  if (asNobody) words = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
  words.push_back(VENTARIS_PROGRAM);
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  started.pid = fork();
  if (started.pid == 0) {
    const int out = open(started.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    const int err = open(started.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    dup2(out, 1);
    dup2(err, 2);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    ChangeEnvironment(environment);
    if (inChild != nullptr) inChild();
    execv(argv[0], argv.data());
    _exit(127);
  }
  return started;
}

// The exit status as a shell gives it: the code, or 128 + the signal.
inline int WaitProgram(const Started& started) {
  int status = 0;
  waitpid(started.pid, &status, 0);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
}

struct Ran {
  int status;
  std::string out, err;
};

inline Ran RunProgram(const std::string& folder, const std::vector<std::string>& arguments, bool asNobody = false,
                      const Environment& environment = {}, void (*inChild)() = nullptr) {
  const Started started = StartProgram(folder, arguments, asNobody, environment, inChild);
  const int status = WaitProgram(started);
  return Ran{status, FileText(started.out), FileText(started.err)};
}

// Whether nobody can reach the test output: a checkout inside a folder closed
// to other users (a home of mode 700, a folder mktemp -d made) keeps it out.
inline bool NobodyReachesTestOutput() {
  static const bool reached = [] {
    const pid_t pid = fork();
    if (pid == 0) {
      if (setgroups(0, nullptr) != 0 || setresgid(nobodyId, nobodyId, nobodyId) != 0 ||
          setresuid(nobodyId, nobodyId, nobodyId) != 0)
        _exit(2);
      _exit(access(VENTARIS_TEST_OUTPUT, X_OK) == 0 ? 0 : 1);
    }
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }();
  return reached;
}

// Whether the tests can run a part as another user.
inline bool CanDropRoot() {
  return geteuid() == 0 && access("/usr/bin/setpriv", X_OK) == 0 && NobodyReachesTestOutput();
}

}  // namespace programruns
