#pragma once
// The one way a file leaves the program. What a path names decides how it is
// written, as shell redirection, cp and the image tools do it:
//   - a regular file, or none yet: written whole under a temporary name in the
//     same folder, put on the disk and renamed over the path, so that a run
//     that fails or is stopped leaves the old file or the whole new one; an
//     existing file keeps its permissions (and, written by root, its owner);
//     a read-only file is refused and left as it is;
//   - a symbolic link: the file it leads to is written as above, the link
//     stays a link;
//   - a character device or a FIFO: written straight through, never replaced;
//     a block device (a disk) or a socket is refused;
//   - "-": standard output.
// A temporary file still open when SIGINT, SIGTERM or SIGHUP arrives is
// removed before the program ends with status 128 + the signal's number.
#include <cstdio>
#include <string>

struct OutputFile {
  std::string path;           // as it was given, for the messages
  std::string target;         // the file written: path with its links followed
  std::string temporaryPath;  // the temporary beside target; "" when written straight through
  FILE* stream = nullptr;
  bool straight = false;      // standard output, a device or a FIFO: no temporary, no rename
  bool standardOutput = false;
};

// Opens path for writing as above. On failure fills error ("cannot write
// 'path': why") and returns false; nothing is left behind.
bool OpenOutput(OutputFile& file, const std::string& path, std::string& error);
// The same for a file the program keeps for itself: only a regular file (or
// none, or a link to one) is written; anything else is refused.
bool OpenRegularOutput(OutputFile& file, const std::string& path, std::string& error);
// A temporary file beside path that is to be named later (NameOutput), whatever
// path itself names now.
bool OpenTemporary(OutputFile& file, const std::string& path, std::string& error);
// Puts everything written on the disk and closes the stream. On any failure,
// also of an earlier write, the temporary file is removed, error is filled and
// false returned; a temporary file written whole stays for its name.
bool CloseOutput(OutputFile& file, std::string& error);
// CloseOutput, then the temporary file renamed over the target.
bool FinishOutput(OutputFile& file, std::string& error);
// Gives the closed temporary file the name path; replace false never puts it
// over an existing name (EEXIST in errorNumber). On failure the temporary file
// stays, for another name or AbandonOutput.
bool NameOutput(OutputFile& file, const std::string& path, bool replace, int& errorNumber);
// Closes the file if it is open and removes the temporary file.
void AbandonOutput(OutputFile& file);
// The reason a file could not be written, naming it: "cannot write 'path': ...".
std::string CannotWrite(const std::string& path, int errorNumber);
std::string CannotWrite(const std::string& path, const std::string& why);
