/*
 * Decides from the arguments whether the process ends with an answer or goes on to run, the result
 * being an exit status or -1. AnswerCommandLine sets the language first, since the texts it prints
 * afterwards depend on it, then hands a run option on to AnswerRunOptions or deals with version,
 * help and refusals here. Version and help go out through Answer, which leaves the verdict on the
 * write to FinishAnswer; the two are tied together by errno, cleared before the write and read
 * after it. A refused argument passes through Printable on its way to the terminal.
 */
#include "shell/CommandLine.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "shell/BatchCommand.h"
#include "shell/Complaints.h"
#include "shell/SetupText.h"
#include "toolkit/Language.h"
#include "toolkit/Words.h"

#ifndef VENTARIS_VERSION
#error "the build passes the program's version as VENTARIS_VERSION"
#endif

namespace {

// Handed to Tr as one whole text, so a translation replaces all of it and not single lines. The
// limits and exit statuses quoted here repeat values kept elsewhere, such as usageErrorCode,
// writeErrorCode and unstableRunCode, and must be changed by hand along with them.
const char* const usageText =
    "Usage: ventaris [--help | --version]\n"
    "       ventaris [--setup TEXT]\n"
    "       ventaris [--setup TEXT] --png FILE --at T [--width W]\n"
    "       ventaris [--setup TEXT] --gif FILE --to T [--fps F] [--width W]\n"
    "       ventaris [--setup TEXT] --csv FILE --to T\n"
    "       ventaris [--setup TEXT] --modes-csv FILE --to T\n"
    "       ventaris [--setup TEXT] --wav FILE --to T\n"
    "       ventaris [--setup TEXT] --modes\n"
    "       ventaris [--setup TEXT] --describe --at T\n"
    "       ventaris [--setup TEXT] --sweep F1:F2:COUNT --to T [--csv FILE]\n"
    "                [--jobs N]\n"
    "\n"
    "An interactive teaching simulation of a pulse travelling along a string of\n"
    "point masses joined by springs, in a window of its own.\n"
    "\n"
    "Menus:       the first letter of an item chooses it; the arrow keys move the\n"
    "             highlight and Enter chooses; or click an item. F1 shows the\n"
    "             version banner; ? lists every key on a screen of its own.\n"
    "Data and options screens:\n"
    "             type over the values; Tab and Shift+Tab move between fields,\n"
    "             Enter accepts the screen, Escape leaves it unchanged.\n"
    "Animation:   Go runs until Escape or a click, at a pace that + and - change;\n"
    "             while it runs Right, Left, PgUp, PgDn, [ and ] change the\n"
    "             drive's frequency, A a the amplitude, D d the damping, K k the\n"
    "             spring constant, O stops and starts the drive, and Up, Down or\n"
    "             the pointer move a hand-driven end, S plays the string's sound,\n"
    "             T shows a trace of earlier shapes, P the projector palette;\n"
    "             Step draws one frame;\n"
    "             Values shows the coordinates of a clicked point of a graph.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this text and exit\n"
    "  --version      show the name and version and exit\n"
    "  --setup TEXT   start with a setup, e.g. \"n=50 left=0.05 end=fixed\"; its keys:\n"
    "                 n left right amp dur dt drive freq mode k damp\n"
    "                 plot m1 c1 m2 c2 every method end off palette trace lang\n"
    "  --png FILE     write the graph screen at T s (--at) as a picture, and exit\n"
    "  --gif FILE     write the graph screen from 0 to T s (--to) as an animation,\n"
    "                 F pictures a simulated second (--fps, 10; 1/655.35 to 100),\n"
    "                 and exit\n"
    "  --csv FILE     write the run's numbers from 0 to T s (--to), and exit\n"
    "  --modes-csv FILE  write the energy of each own mode from 0 to T s, and exit\n"
    "  --wav FILE     write the string's sound from 0 to T s (--to), a second of\n"
    "                 sound a simulated second (44.1 kHz, 16-bit, mono), and exit\n"
    "  --width W      the pictures' width in pixels, 640 to 8192 (640; the height\n"
    "                 is 3/4 of it)\n"
    "  --palette P    the pictures' colours: standard (light on black) or projector\n"
    "                 (dark on white, for a lit room and for paper)\n"
    "  --no-menu      the pictures without the menu bar\n"
    "  --modes        write the string's own frequencies (Hz), one 'n f' a line, and\n"
    "                 exit (the far end fixed or free)\n"
    "  --describe     write in words what the string is doing at T s (--at): the\n"
    "                 drive, the largest swing, the far end, the energy, and exit\n"
    "  --sweep F1:F2:COUNT  run the string from rest at COUNT drive frequencies from\n"
    "                 F1 to F2 Hz, each for T s (--to), and write the resonance\n"
    "                 curve to --csv FILE or standard output: each frequency, the\n"
    "                 steady amplitude of the two followed masses (mm) measured at\n"
    "                 the run's end, and the own modes' theory of it (drive=2,\n"
    "                 end fixed or free; the swing is steady after some 10/damp s)\n"
    "  --jobs N       the sweep's runs on N threads (one a core), its rows the same\n"
    "                 whatever N\n"
    "\n"
    "FILE: a regular file is replaced whole and keeps its mode (a read-only one is\n"
    "refused); a link's target is written; a device or a FIFO is written straight\n"
    "through; - is standard output. A run of more than 1e10 steps, 2 GB or 1e6\n"
    "pictures is refused; a long one shows its progress on a terminal.\n"
    "\n"
    "Exit status: 0 done; 1 a file not written, no window, no memory, a fatal\n"
    "message; 2 a usage error or a run past the limits; 3 the motion became\n"
    "unstable (the file is written); 128+n stopped by signal n.\n"
    "\n"
    "The manual: man 6 ventaris\n";

bool Is(const char* arg, const char* name) { return std::strcmp(arg, name) == 0; }

// The length of the UTF-8 sequence at p that encodes a printable character (a
// letter with an accent, a symbol), or 0: a byte that starts no valid sequence,
// or a C1 control character (U+0080 to U+009F), which some terminals obey as
// they obey an escape sequence.
int PrintableUtf8Length(const unsigned char* p) {
  // The lead byte alone fixes the length. 0xc0 and 0xc1 could only begin overlong forms, bytes
  // above 0xf4 would lie past U+10FFFF, and 0x80 to 0xbf are continuation bytes, so none of these
  // starts a character.
  int length = 0;
  if (p[0] >= 0xc2 && p[0] <= 0xdf) {
    length = 2;
  } else if (p[0] >= 0xe0 && p[0] <= 0xef) {
    length = 3;
  } else if (p[0] >= 0xf0 && p[0] <= 0xf4) {
    length = 4;
  } else {
    return 0;
  }
  // Continuation bytes have the form 10xxxxxx. A string cut short ends in a zero byte, which fails
  // this test, so the loop returns there and does not read beyond the terminator.
  for (int i = 1; i < length; ++i) {
    if ((p[i] & 0xc0) != 0x80) return 0;
  }
  // C2 followed by 80 to 9F is the C1 range: C2 9B encodes U+009B. With 0 returned, Printable
  // escapes C2 alone, then meets 9B as a stray continuation byte and escapes that too, giving
  // \xc2\x9b.
  if (length == 2 && p[0] == 0xc2 && p[1] < 0xa0) return 0;
  return length;
}

// Writes two digits even for small values, high half first: 0x1b gives 1 and 11, hence \x1b, and
// 0x07 gives \x07.
void AppendHexEscape(std::string& shown, unsigned char c) {
  static const char hexDigits[] = "0123456789abcdef";
  shown += "\\x";
  shown += hexDigits[c >> 4];
  shown += hexDigits[c & 0xf];
}

// An argument as it may be shown on a terminal: control characters (an escape
// sequence would act on the terminal), DEL, bytes that are no UTF-8 character
// and the backslash itself are written as C escapes, so that what is shown
// reads back as exactly what was typed.
std::string Printable(const char* arg) {
  std::string shown;
  // Plain char may be signed; the comparison with 0x80 and the shift that picks a hex digit need
  // values from 0 to 255.
  const auto* p = reinterpret_cast<const unsigned char*>(arg);
  while (*p != 0) {
    const unsigned char c = *p;
    if (c >= 0x80) {
      const int length = PrintableUtf8Length(p);
      if (length == 0) {
        // Just one byte is consumed, so the byte after a bad one is judged afresh and a good
        // character following it is still shown as itself.
        AppendHexEscape(shown, c);
        ++p;
      } else {
        shown.append(reinterpret_cast<const char*>(p), static_cast<size_t>(length));
        p += length;
      }
      // p already stands behind the character or the escaped byte; falling through to the
      // increment at the loop's end would skip a byte.
      continue;
    }
    switch (c) {
      // Doubling keeps a typed backslash followed by n (shown as \\n) distinct from a real newline
      // (shown as \n).
      case '\\': shown += "\\\\"; break;
      case '\n': shown += "\\n"; break;
      case '\r': shown += "\\r"; break;
      case '\t': shown += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          AppendHexEscape(shown, c);
        } else {
          shown += static_cast<char>(c);
        }
    }
    ++p;
  }
  return shown;
}

// A setup given on the command line that names its language speaks it from
// the first word the program says, a refusal of the setup itself included.
void TakeSetupLanguage(int argc, const char* const* argv) {
  // With several --setup arguments, each that names a language sets it in turn, so the last one
  // holds. A --setup at the very end has no text after it and is passed over by the loop's bound.
  Language language = Language::english;
  for (int a = 1; a + 1 < argc; ++a)
    if (Is(argv[a], "--setup") && SetupLanguage(argv[a + 1], language)) SetLanguage(language);
}

int Answer(std::FILE* out, std::FILE* err, const char* text) {
  // FinishAnswer reports whatever errno holds after a failure, so a value left by an earlier call
  // would be given as the cause.
  errno = 0;
  return FinishAnswer(out, err, std::fputs(text, out) >= 0);
}

}  // namespace

// A full disk or a closed standard output is an error the caller must hear
// of, as with any tool whose output may be redirected.
int FinishAnswer(std::FILE* out, std::FILE* err, bool written) {
  // Output may still sit in the stream's buffer after a successful fputs, and a full disk then
  // shows only at the flush. The flush is made even when written is false, and ferror also catches
  // an error left on the stream by an earlier write.
  const bool flushed = std::fflush(out) == 0;
  if (written && flushed && std::ferror(out) == 0) return 0;
  // Taken before the message is built, because the calls that follow may change errno. A cause of
  // 0 leaves the bare "write error"; otherwise the English text is put together here and Complain
  // translates its parts.
  const int cause = errno;
  Complain(err, cause != 0 ? "write error: " + std::string(std::strerror(cause)) : "write error");
  return writeErrorCode;
}

const char* ProgramVersion() { return VENTARIS_VERSION; }

int AnswerCommandLine(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
  // Must come before Tr below, or the usage text would be fetched in the language set before.
  TakeSetupLanguage(argc, argv);
  const char* usage = Tr(usageText);
  // The first argument alone decides this; the whole list then goes to AnswerRunOptions, whose
  // result is returned unchanged.
  if (argc > 1 && IsRunOption(argv[1])) return AnswerRunOptions(argc, argv, err, usage);
  if (argc <= 1) return -1;
  const char* arg = argv[1];
  // The exact count makes --version or --help followed by anything else fall through to the
  // refusal below.
  if (argc == 2 && Is(arg, "--version")) {
    return Answer(out, err, (std::string("ventaris ") + ProgramVersion() + "\n").c_str());
  }
  if (argc == 2 && (Is(arg, "--help") || Is(arg, "-h"))) {
    return Answer(out, err, usage);
  }
  // Names the argument at fault: "foo --help" names foo, while "--help foo" names foo as well,
  // since --help was acceptable and what follows it was not. argv[2] is reached only with argc
  // above 2, as the first test settles the case of a single argument.
  const char* unknown = argc == 2 || !(Is(arg, "--version") || Is(arg, "--help") || Is(arg, "-h")) ? arg : argv[2];
  std::fprintf(err, "ventaris: %s\n\n%s", TrWith("unknown argument '{}'", {Printable(unknown)}).c_str(), usage);
  return usageErrorCode;
}
