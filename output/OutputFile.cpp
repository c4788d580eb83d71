// The one file writer (see OutputFile.h).
//
//   Paths       the links followed to the file they lead to
//   Signals     the temporary files a signal removes
//   Opening     what the target is decides how it is written
//   Closing     on the disk, then the name
#include "output/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/Files.h"

// ---- Paths ----

namespace {

// The longest chain of links followed, as the kernel's own limit.
constexpr int linkLimit = 40;

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The path with every symbolic link on its last part followed, a link that
// leads nowhere yet to the name it would create. false (errno set) for a loop.
bool FollowLinks(const std::string& path, std::string& target) {
  target = path;
  for (int hop = 0; hop < linkLimit; ++hop) {
    struct stat info {};
    if (lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
    char leadsTo[4096];
    const ssize_t length = readlink(target.c_str(), leadsTo, sizeof leadsTo - 1);
    if (length < 0) return false;
    const std::string next(leadsTo, static_cast<size_t>(length));
    target = next.front() == '/' ? next : FolderOf(target) + next;
  }
  errno = ELOOP;
  return false;
}

// ---- Signals ----

// The temporary files open now, for the signal handler: fixed storage, since a
// handler may call only what is safe in it (unlink, _exit).
constexpr int temporarySlots = 4;
constexpr int nameRoom = 4096;
char temporaryNames[temporarySlots][nameRoom];
volatile sig_atomic_t temporaryUsed[temporarySlots] = {};
int temporariesOpen = 0;

constexpr int cleanedSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction signalsBefore[3];

void RemoveTemporariesAndEnd(int signalNumber) {
  for (int i = 0; i < temporarySlots; ++i)
    if (temporaryUsed[i]) unlink(temporaryNames[i]);
  _exit(128 + signalNumber);
}

// The handlers stand only while a temporary file exists: the window's own
// handling of Ctrl-C is left to it the rest of the time.
void WatchSignals(bool watch) {
  for (int i = 0; i < 3; ++i) {
    if (watch) {
      struct sigaction action {};
      action.sa_handler = RemoveTemporariesAndEnd;
      sigemptyset(&action.sa_mask);
      sigaction(cleanedSignals[i], &action, &signalsBefore[i]);
    } else {
      sigaction(cleanedSignals[i], &signalsBefore[i], nullptr);
    }
  }
}

// The signals are held while a slot changes, so that the handler never sees
// half a name.
void HoldSignals(bool hold, sigset_t& before) {
  if (!hold) {
    sigprocmask(SIG_SETMASK, &before, nullptr);
    return;
  }
  sigset_t held;
  sigemptyset(&held);
  for (int s : cleanedSignals) sigaddset(&held, s);
  sigprocmask(SIG_BLOCK, &held, &before);
}

void NoteTemporary(const std::string& name, bool open) {
  sigset_t before;
  HoldSignals(true, before);
  for (int i = 0; i < temporarySlots; ++i) {
    const bool match = temporaryUsed[i] && name == temporaryNames[i];
    if (open && !temporaryUsed[i] && name.size() < nameRoom) {
      std::memcpy(temporaryNames[i], name.c_str(), name.size() + 1);
      temporaryUsed[i] = 1;
      if (temporariesOpen++ == 0) WatchSignals(true);
      break;
    }
    if (!open && match) {
      temporaryUsed[i] = 0;
      if (--temporariesOpen == 0) WatchSignals(false);
      break;
    }
  }
  HoldSignals(false, before);
}

// ---- Opening ----

// Temporary names taken so far by this process; with the process id they make
// names no other writer uses at the same time.
int temporaryCount = 0;

bool Fail(const OutputFile& file, std::string& error, const std::string& why) {
  error = CannotWrite(file.path, why);
  return false;
}

bool FailNumber(const OutputFile& file, std::string& error, int errorNumber) {
  error = CannotWrite(file.path, errorNumber);
  return false;
}

bool AttachStream(OutputFile& file, int fd, std::string& error) {
  file.stream = fdopen(fd, "wb");
  if (file.stream != nullptr) return true;
  const int errorNumber = errno;
  close(fd);
  return FailNumber(file, error, errorNumber);
}

// A hidden name in the target's folder, so that the rename stays on one file
// system. An existing file's permissions are given to it at once (without the
// set-id bits), and its owner when root writes it.
bool CreateTemporary(OutputFile& file, const struct stat* existing, std::string& error) {
  const std::string folder = FolderOf(file.target);
  const std::string name = file.target.substr(folder.size());
  for (;;) {
    std::string temporary = folder + "." + name + "." + std::to_string(getpid()) + "-" +
                            std::to_string(++temporaryCount) + ".tmp";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    // A file the user may write in a folder the user may not: the whole-or-
    // nothing rename cannot be had, and the reason is the folder's.
    if (fd < 0 && existing != nullptr && (errno == EACCES || errno == EPERM))
      return Fail(file, error, "its folder does not allow a temporary file beside it (" +
                                   std::string(std::strerror(errno)) + ")");
    if (fd < 0) return FailNumber(file, error, errno);
    NoteTemporary(temporary, true);
    file.temporaryPath = std::move(temporary);
    if (existing != nullptr) {
      if (geteuid() == 0 && fchown(fd, existing->st_uid, existing->st_gid) != 0) {
        // The file then belongs to root, as a new one would.
      }
      fchmod(fd, existing->st_mode & 01777);
    }
    if (AttachStream(file, fd, error)) return true;
    AbandonOutput(file);
    return false;
  }
}

// A file with no write permission for this user, or none for anybody (which
// root could write all the same), is read-only.
bool ReadOnly(const std::string& target, const struct stat& info) {
  if ((info.st_mode & 0222) == 0) return true;
  return access(target.c_str(), W_OK) != 0 && (errno == EACCES || errno == EPERM || errno == EROFS);
}

// A device or a FIFO is opened as it stands; a FIFO waits for its reader.
bool OpenStraight(OutputFile& file, std::string& error) {
  const int fd = open(file.target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return FailNumber(file, error, errno);
  file.straight = true;
  return AttachStream(file, fd, error);
}

bool OpenStandardOutput(OutputFile& file) {
  file.straight = true;
  file.standardOutput = true;
  file.stream = stdout;
  return true;
}

}  // namespace

std::string CannotWrite(const std::string& path, const std::string& why) {
  return "cannot write '" + path + "': " + why;
}

std::string CannotWrite(const std::string& path, int errorNumber) {
  return CannotWrite(path, std::string(std::strerror(errorNumber)));
}

namespace {

bool Open(OutputFile& file, const std::string& path, bool anyKind, std::string& error) {
  file = OutputFile{path, path, {}, nullptr, false, false};
  if (path == "-" && anyKind) return OpenStandardOutput(file);
  if (path.empty() || path.back() == '/') return FailNumber(file, error, EISDIR);
  if (!FollowLinks(path, file.target)) return FailNumber(file, error, errno);
  struct stat info {};
  if (stat(file.target.c_str(), &info) != 0) {
    if (errno != ENOENT) return FailNumber(file, error, errno);
    return CreateTemporary(file, nullptr, error);
  }
  if (S_ISDIR(info.st_mode)) return FailNumber(file, error, EISDIR);
  if (S_ISBLK(info.st_mode)) return Fail(file, error, "it is a block device, not a file");
  if (S_ISSOCK(info.st_mode)) return Fail(file, error, "it is a socket, not a file");
  if (!S_ISREG(info.st_mode) && !anyKind) return Fail(file, error, "it is not a regular file");
  if (!S_ISREG(info.st_mode)) return OpenStraight(file, error);
  if (ReadOnly(file.target, info)) return Fail(file, error, "it is read-only");
  return CreateTemporary(file, &info, error);
}

}  // namespace

bool OpenOutput(OutputFile& file, const std::string& path, std::string& error) {
  return Open(file, path, true, error);
}

bool OpenRegularOutput(OutputFile& file, const std::string& path, std::string& error) {
  return Open(file, path, false, error);
}

bool OpenTemporary(OutputFile& file, const std::string& path, std::string& error) {
  file = OutputFile{path, path, {}, nullptr, false, false};
  if (path.empty() || path.back() == '/') return FailNumber(file, error, EISDIR);
  return CreateTemporary(file, nullptr, error);
}

// ---- Closing ----

bool CloseOutput(OutputFile& file, std::string& error) {
  int errorNumber = 0;
  if (std::fflush(file.stream) != 0 || std::ferror(file.stream)) errorNumber = errno != 0 ? errno : EIO;
  // On the disk before the name: a crash then leaves the old file or the whole
  // new one. A device or a FIFO has nothing to sync (EINVAL).
  if (errorNumber == 0 && fsync(fileno(file.stream)) != 0 && errno != EINVAL && errno != EROFS)
    errorNumber = errno;
  if (!file.standardOutput && std::fclose(file.stream) != 0 && errorNumber == 0) errorNumber = errno;
  file.stream = nullptr;
  if (errorNumber == 0) return true;
  error = CannotWrite(file.path, errorNumber);
  AbandonOutput(file);
  return false;
}

bool FinishOutput(OutputFile& file, std::string& error) {
  if (!CloseOutput(file, error)) return false;
  if (file.straight) return true;
  int errorNumber = 0;
  if (NameOutput(file, file.target, true, errorNumber)) return true;
  error = CannotWrite(file.path, errorNumber);
  AbandonOutput(file);
  return false;
}

bool NameOutput(OutputFile& file, const std::string& path, bool replace, int& errorNumber) {
  const bool named = replace ? std::rename(file.temporaryPath.c_str(), path.c_str()) == 0
                             : RenameNoReplace(file.temporaryPath.c_str(), path.c_str());
  errorNumber = named ? 0 : errno;
  if (named) {
    NoteTemporary(file.temporaryPath, false);
    file.temporaryPath.clear();
  }
  return named;
}

void AbandonOutput(OutputFile& file) {
  if (file.stream != nullptr && !file.standardOutput) std::fclose(file.stream);
  file.stream = nullptr;
  if (!file.temporaryPath.empty()) {
    unlink(file.temporaryPath.c_str());
    NoteTemporary(file.temporaryPath, false);
  }
  file.temporaryPath.clear();
}
