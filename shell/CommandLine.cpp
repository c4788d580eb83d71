#include "shell/CommandLine.h"

#include <cstring>

#include "shell/BatchCommand.h"

#ifndef VENTARIS_VERSION
#error "the build passes the program's version as VENTARIS_VERSION"
#endif

namespace {

const char* const usageText =
    "Usage: ventaris [--help | --version]\n"
    "       ventaris [--setup TEXT]\n"
    "       ventaris [--setup TEXT] --png FILE --at T [--width W]\n"
    "       ventaris [--setup TEXT] --gif FILE --to T [--fps F] [--width W]\n"
    "       ventaris [--setup TEXT] --csv FILE --to T\n"
    "       ventaris [--setup TEXT] --modes-csv FILE --to T\n"
    "\n"
    "An interactive teaching simulation of a pulse travelling along a string of\n"
    "point masses joined by springs, in a window of its own.\n"
    "\n"
    "Menus:       the first letter of an item chooses it; the arrow keys move the\n"
    "             highlight and Enter chooses; or click an item. F1 shows the\n"
    "             version banner.\n"
    "Data and options screens:\n"
    "             type over the values; Tab and Shift+Tab move between fields,\n"
    "             Enter accepts the screen, Escape leaves it unchanged.\n"
    "Animation:   Go runs until Escape; Step draws one frame; Values shows the\n"
    "             coordinates of a clicked point of a graph.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this text and exit\n"
    "  --version      show the name and version and exit\n"
    "  --setup TEXT   start with a setup, e.g. \"n=50 left=0.05 end=fixed\"; its keys:\n"
    "                 n left right amp dur dt plot m1 c1 m2 c2 every method end\n"
    "  --png FILE     write the graph screen at T s (--at) as a picture, and exit\n"
    "  --gif FILE     write the graph screen from 0 to T s (--to) as an animation,\n"
    "                 F frames a simulated second (--fps, 10), and exit\n"
    "  --csv FILE     write the run's numbers from 0 to T s (--to), and exit\n"
    "  --modes-csv FILE  write the energy of each own mode from 0 to T s, and exit\n"
    "  --width W      the pictures' width in pixels (640; the height is 3/4 of it)\n"
    "\n"
    "The manual: man 6 ventaris\n";

bool Is(const char* arg, const char* name) { return std::strcmp(arg, name) == 0; }

}  // namespace

const char* ProgramVersion() { return VENTARIS_VERSION; }

int AnswerCommandLine(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
  if (argc > 1 && IsRunOption(argv[1])) return AnswerRunOptions(argc, argv, err, usageText);
  if (argc <= 1) return -1;
  const char* arg = argv[1];
  if (argc == 2 && Is(arg, "--version")) {
    std::fprintf(out, "ventaris %s\n", ProgramVersion());
    return 0;
  }
  if (argc == 2 && (Is(arg, "--help") || Is(arg, "-h"))) {
    std::fputs(usageText, out);
    return 0;
  }
  const char* unknown = argc == 2 || !(Is(arg, "--version") || Is(arg, "--help") || Is(arg, "-h")) ? arg : argv[2];
  std::fprintf(err, "ventaris: unknown argument '%s'\n\n%s", unknown, usageText);
  return usageErrorCode;
}
