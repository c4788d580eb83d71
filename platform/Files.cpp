// Renaming without replacing: Linux does it in one call where the file system
// allows; elsewhere a hard link does the same (it fails on an existing name),
// and the old name is removed after. The browser's in-memory folder has only
// the program writing in it: a look before the rename is enough there.
#include "platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#ifdef __EMSCRIPTEN__

bool RenameNoReplace(const char* from, const char* to) {
  if (access(to, F_OK) == 0) {
    errno = EEXIST;
    return false;
  }
  return std::rename(from, to) == 0;
}

#else

bool RenameNoReplace(const char* from, const char* to) {
  if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  if (link(from, to) != 0) return false;
  unlink(from);
  return true;
}

#endif
