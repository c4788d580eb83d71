// The program's words on standard error, through the program itself: in the
// language a setup's lang= names, else the environment's, with the option
// names, the setup's keys and what the user typed kept as they are, and the
// exit codes the same in every language.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/TextEncoding.h"
#include "shell/CommandLine.h"
#include "tests/common/ResetLayers.h"
#include "tests/output/ProgramRuns.h"
#include "toolkit/Language.h"

#ifdef VENTARIS_PROGRAM

namespace {

using namespace programruns;

// LC_ALL outranks LC_MESSAGES and LANG, so one entry settles the language whatever locale the
// tests themselves run under.
const Environment german = {"LC_ALL=de_DE.UTF-8"};
const Environment spanish = {"LC_ALL=es_ES.UTF-8"};
const Environment english = {"LC_ALL=C.UTF-8"};

// The newline is part of the result. Text without one gives an empty string, since npos + 1 wraps
// to 0, so a message that lacks its line end fails the comparison.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n') + 1); }

// Exit code 2 stands for a refused command line or setup, 1 for a file that cannot be written, 3
// for a motion that became unstable.
TEST(CommandLineWords, RefusalsAndFailuresInTheLanguageInUse) {
  const std::string folder = TestFolder("command-line-words");
  // Nothing here creates the inner folder, so opening the file fails with ENOENT.
  const std::string missing = folder + "/no folder/run.csv";
  struct Case {
    Environment environment;
    std::vector<std::string> arguments;
    int status;
    std::string line;
  };
  // A lang= counts from where it stands in the setup: "lang=de n=abc" is refused in German under
  // an English environment, while "x=1 lang=es" is still refused in the environment's German,
  // because the bad pair comes first. LANG decides only where LC_ALL and LC_MESSAGES are unset or
  // empty. In the refused long run, 1e12 s at 0.02 s a step makes the 5e13 steps named.
  const std::vector<Case> cases = {
      {german, {"--csv"}, 2, "ventaris: --csv braucht einen Wert\n"},
      {spanish, {"--png", "x.png", "--at", "1", "--gif", "x.gif"}, 2,
       "ventaris: solo uno de --png, --gif, --csv, --modes-csv, --wav, --modes, --sweep y --describe a la vez\n"},
      {german, {"--modes", "--width", "700"}, 2, "ventaris: --width passt nicht zu --modes\n"},
      {{"LC_ALL", "LC_MESSAGES", "LANG=es_MX.UTF-8"}, {"--png", "x.png", "--at", "-1"}, 2,
       "ventaris: el tiempo debe ser de 0 s o más\n"},
      {german, {"--png", "x.png", "--at", "1", "--width", "5"}, 2,
       "ventaris: --width 5: zu klein; die Breite muss 640 bis 8192 Pixel sein\n"},
      {english, {"--setup", "lang=de n=abc"}, 2, "ventaris: n=abc: Buchstaben im Zahlenfeld\n"},
      {german, {"--setup", "x=1 lang=es"}, 2,
       "ventaris: x=1: clave desconocida (claves: n left right amp dur dt drive freq mode k damp plot m1 c1 m2 c2 "
       "every method end off palette trace lang)\n"},
      {spanish, {"--setup", "lang=de end=absorbing", "--modes"}, 2,
       "ventaris: Am absorbierenden Ende gibt es keine stehende Welle: die Eigenfrequenzen brauchen end=fixed oder "
       "end=free\n"},
      {english, {"--setup", "lang=es n=1 end=fixed", "--modes"}, 2,
       "ventaris: una cuerda de una masa no tiene modo propio: necesita n=2 o más\n"},
      {english, {"--setup", "lang=de drive=hand", "--csv", "x.csv", "--to", "1"}, 2,
       "ventaris: drive=hand folgt dem Zeiger bei Go; ohne Fenster gibt es keinen\n"},
      {german, {"--png", "x.png", "--at", "1e12"}, 2,
       "ventaris: abgelehnt: der Lauf bräuchte etwa 5e13 Rechenschritte, über der Grenze 1e10 (kürzere Zeit oder "
       "größerer Zeitschritt)\n"},
      {spanish, {"--sweep", "0.1:0.2:3", "--to", "1"}, 2, "ventaris: --sweep necesita la fuerza senoidal (drive=2)\n"},
      {german, {"--csv", missing, "--to", "1"}, 1,
       "ventaris: kann '" + missing + "' nicht schreiben: Datei oder Verzeichnis nicht gefunden\n"},
      {spanish, {"--setup", "dt=0.3", "--csv", folder + "/unstable.csv", "--to", "20"}, 3,
       "ventaris: Movimiento inestable: elija un paso de tiempo menor (Datos)\n"},
      {german, {"--setup", "lang=en", "--csv"}, 2, "ventaris: --csv needs a value\n"},
  };
  for (const Case& c : cases) {
    const Ran ran = RunProgram(folder, c.arguments, false, c.environment);
    SCOPED_TRACE(c.arguments[0] + " " + (c.arguments.size() > 1 ? c.arguments[1] : ""));
    EXPECT_EQ(ran.status, c.status) << ran.err;
    // Only the first line is compared, as the usage can follow a refusal.
    EXPECT_EQ(FirstLine(ran.err), c.line);
  }
}

// The options' names, a setup's keys and its words stay English in the usage
// of every language, and every line keeps to a terminal's 80 columns.
TEST(CommandLineWords, HelpInEveryLanguageKeepsTheOptionNames) {
  const std::string folder = TestFolder("command-line-help");
  // This local hides the environment of the same name, hence the locale spelled out again.
  const Ran english = RunProgram(folder, {"--help"}, false, {"LC_ALL=C.UTF-8"});
  ASSERT_EQ(english.status, 0);
  // Every "--name" the text holds.
  const auto Names = [](const std::string& text) {
    // A set, because a translation may mention the options in another order or more often.
    std::set<std::string> names;
    for (size_t at = text.find("--"); at != std::string::npos; at = text.find("--", at + 2)) {
      size_t end = at + 2;
      while (end < text.size() && ((text[end] >= 'a' && text[end] <= 'z') || text[end] == '-')) ++end;
      // A bare "--" with no letters after it is no name.
      if (end > at + 2) names.insert(text.substr(at, end - at));
      // The loop resumes at + 2, which is now end: "--modes-csv" found at 0 has end 11, so at
      // becomes 9 and the search goes on from 11. After a bare "--" it still moves on by two.
      at = end - 2;
    }
    return names;
  };
  // The newline in each piece pins the end of its line; what stands before the keys is left open.
  const std::string keys[] = {"n left right amp dur dt drive freq mode k damp\n",
                              "plot m1 c1 m2 c2 every method end off palette trace lang\n"};
  struct Case {
    Environment environment;
    const char* opening;
  };
  const Case cases[] = {{german, "Aufruf: ventaris [--help | --version]\n"},
                        {spanish, "Uso: ventaris [--help | --version]\n"},
                        {{"LC_ALL", "LANG=de_AT.UTF-8"}, "Aufruf: ventaris [--help | --version]\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opening);
    const Ran help = RunProgram(folder, {"--help"}, false, c.environment);
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(FirstLine(help.out), c.opening);
    // Equal sets catch an option missing from a translation as well as one only the translation
    // has.
    EXPECT_EQ(Names(help.out), Names(english.out));
    for (const std::string& line : keys) EXPECT_NE(help.out.find(line), std::string::npos) << line;
    std::istringstream lines(help.out);
    // Glyphs are counted, not bytes, since a letter such as ü takes two bytes in UTF-8.
    for (std::string line; std::getline(lines, line);) EXPECT_LE(GlyphCount(line), 79u) << line;
    const Ran refused = RunProgram(folder, {"--bogus"}, false, c.environment);
    EXPECT_EQ(refused.status, 2);
    // The refusal ends at the first blank line; from there on, standard error must match what
    // --help wrote to standard output.
    EXPECT_EQ(refused.err.substr(refused.err.find("\n\n") + 2), help.out) << "the usage after a usage error";
  }
}

// An answer that cannot be written says so in the language in use.
TEST(CommandLineWords, AWriteErrorInTheLanguageInUse) {
  struct Case {
    Language language;
    const char* said;
  };
  const Case cases[] = {{Language::german, "ventaris: Schreibfehler: Kein Platz mehr auf dem Gerät\n"},
                        {Language::spanish, "ventaris: error de escritura: No queda espacio en el dispositivo\n"}};
  for (const Case& c : cases) {
    // The reset comes before the language is set, so it cannot undo the choice.
    ResetEveryLayer();
    SetLanguage(c.language);
    // This device opens normally but fails writes with ENOSPC. A line as short as the version fits
    // in the stream's buffer, so the failure shows only when the buffer is flushed, which must
    // happen before the answer returns its code.
    std::FILE* out = std::fopen("/dev/full", "w");
    ASSERT_NE(out, nullptr);
    const char* argv[] = {"ventaris", "--version"};
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(AnswerCommandLine(2, argv, out, stderr), writeErrorCode);
    // The whole text is compared, so the error must be the only thing said.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.said);
    std::fclose(out);
  }
  // The language is shared by the whole process and would carry over into later tests.
  ResetLanguage();
}

}  // namespace

#endif
