// A save that fails says why in the language in use, in the batch (standard
// error, exit status 1, no temporary file left) and in the window (the
// message line). As root nothing fails inside a test's folder, so the failure
// is made there: a device node with the full device's numbers (every write:
// no space left), or a limit on the size of a file that only the test's own
// child process has (every write past it: the file is too large).
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/output/ProgramRuns.h"
#include "tests/shell/ProgramRun.h"
#include "toolkit/Language.h"

#ifdef VENTARIS_PROGRAM

namespace {

namespace fs = std::filesystem;
using namespace programruns;

// Far less than any picture or run's numbers: the first write past it fails
// with EFBIG rather than a signal, which is ignored.
constexpr rlim_t smallFileLimit = 1024;

void LimitFileSize() {
  signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{smallFileLimit, smallFileLimit};
  setrlimit(RLIMIT_FSIZE, &limit);
}

std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  return names;
}

struct Said {
  const char* locale;
  const char* cannotWrite;  // before the path
  const char* after;        // between the path and the reason
  const char* noSpace;
  const char* tooLarge;
};
const Said german{"LC_ALL=de_DE.UTF-8", "kann '", "' nicht schreiben: ", "Kein Platz mehr auf dem Gerät",
                  "Datei zu groß"};
const Said spanish{"LC_ALL=es_ES.UTF-8", "no se puede escribir '", "': ", "No queda espacio en el dispositivo",
                   "Archivo demasiado grande"};

TEST(FailingSave, TheBatchSaysWhyInItsLanguage) {
  for (const Said& said : {german, spanish}) {
    SCOPED_TRACE(said.locale);
    const std::string folder = TestFolder(std::string("failing-save-") + (said.locale + 7));
    const std::string csv = folder + "/run.csv", png = folder + "/run.png";
    const Ran large = RunProgram(folder, {"--csv", csv, "--to", "10"}, false, {said.locale}, LimitFileSize);
    EXPECT_EQ(large.status, 1);
    EXPECT_EQ(large.err, "ventaris: " + std::string(said.cannotWrite) + csv + said.after + said.tooLarge + "\n");
    const Ran picture = RunProgram(folder, {"--setup", "lang=" + std::string(said.locale + 7, 2), "--png", png, "--at", "1"},
                                   false, {"LC_ALL=C.UTF-8"}, LimitFileSize);
    EXPECT_EQ(picture.status, 1);
    EXPECT_EQ(picture.err, "ventaris: " + std::string(said.cannotWrite) + png + said.after + said.tooLarge + "\n");
    EXPECT_EQ(FolderNames(folder), (std::vector<std::string>{"err", "out"})) << "no file and no temporary left";

    if (geteuid() != 0) continue;  // a device node needs root
    const std::string full = folder + "/full";
    if (mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
      ADD_FAILURE() << "mknod: " << std::strerror(errno);
      continue;
    }
    const Ran device = RunProgram(folder, {"--csv", full, "--to", "1"}, false, {said.locale});
    EXPECT_EQ(device.status, 1);
    EXPECT_EQ(device.err, "ventaris: " + std::string(said.cannotWrite) + full + said.after + said.noSpace + "\n");
  }
}

// Runs check in a child of its own and gives back its answer ("" when all is
// well), so that the limit on a file's size holds for the child alone.
std::string AnswerOfChild(const std::function<std::string()>& check) {
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) return "no fork";
  if (child == 0) {
    close(fds[0]);
    const std::string answer = check();
    const ssize_t written = write(fds[1], answer.data(), answer.size());
    _exit(written == static_cast<ssize_t>(answer.size()) ? 0 : 1);
  }
  close(fds[1]);
  std::string answer;
  char buffer[512];
  for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, static_cast<size_t>(got));
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child ended with status " + std::to_string(status);
  return answer;
}

using FailingWindowSave = ProgramRun;

// Go stopped, then Export and Files in the menus' own letters.
TEST_F(FailingWindowSave, TheMessageLineSaysWhyInItsLanguage) {
  struct Case {
    const char* setup;
    unsigned char graphs, go, files;
    std::string message;
  };
  const Case cases[] = {
      {"lang=de", 'G', 'L', 'D', "Nicht gespeichert, 'ventaris.png': Datei zu groß"},
      {"lang=es", 'G', 'I', 'F', "No guardado, 'ventaris.png': Archivo demasiado grande"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setup);
    SetUp();
    const std::string folder = TestFolder(std::string("failing-window-save-") + (c.setup + 5));
    const std::string answer = AnswerOfChild([&] {
      fs::current_path(folder);
      LimitFileSize();
      GiveSetup(c.setup);
      ScriptStart(c.graphs);
      ScriptKey(c.go);
      ScriptKey(escapeKey);
      ScriptKey('E');
      ScriptKey(c.files);
      ScriptEnd();
      if (Run() != scriptUsedUp) return std::string("the message does not wait for a key");
      // The whole line as the screen reader hears it, and as it is drawn.
      std::string heard;
      for (const Announcement& a : RecordedAnnouncements())
        if (a.kind == AnnounceKind::Message) heard = a.text;
      if (heard != c.message) return "the message line says \"" + heard + "\"";
      const ::testing::AssertionResult shown = MessageLineShows(c.message);
      return shown ? std::string() : std::string(shown.message());
    });
    EXPECT_EQ(answer, "");
    EXPECT_TRUE(fs::is_empty(folder)) << "no file and no temporary left";
  }
}

}  // namespace

#endif
