// What the string is doing, in words: ventaris --describe --at T for a table
// of runs, the same words the window program tells a screen reader when Go is
// stopped at T, the words after each action, and the key list on a screen of
// its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ModelState.h"
#include "shell/BatchCommand.h"
#include "shell/BatchRun.h"
#include "shell/CommandLine.h"
#include "tests/shell/CommandAnswer.h"
#include "tests/shell/ProgramRun.h"

namespace {

// The words of the run at a time, as --describe gives them.
CommandAnswer Describe(const std::string& setup, const std::string& time) {
  return AnswerAndRun({"--setup", setup.c_str(), "--describe", "--at", time.c_str()});
}

// The recorded words of one kind, in order.
std::vector<std::string> Said(AnnounceKind kind) {
  std::vector<std::string> said;
  for (const Announcement& a : RecordedAnnouncements())
    if (a.kind == kind) said.push_back(a.text);
  return said;
}

std::string Listed(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n  " + line;
  return text;
}

// Each case names the sentences its words must hold (each one whole).
TEST(StringWords, DescribeTellsWhatTheStringIsDoingAtATime) {
  struct Case {
    const char* what;
    const char* setup;
    const char* time;
    std::vector<const char*> sentences;
  };
  const Case cases[] = {
      {"a still string at the start", "end=fixed", "0",
       {"Drive: a pulse on its way from the driven end.", "The string is still.",
        "Far end: fixed, nothing has reached it yet."}},
      {"a pulse still leaving the driven end", "end=fixed", "2",
       {"Drive: a pulse on its way from the driven end.", "A pulse at the driven end, moving right."}},
      {"a pulse on its way to a fixed end", "end=fixed", "10",
       {"Drive: nothing, the pulse has been sent.", "A pulse about 50 % along, moving right.",
        "Far end: fixed, nothing has reached it yet.", "Energy: most of it in the middle third."}},
      {"the pulse turning over at the fixed end", "end=fixed", "17",
       {"An upside-down pulse about 90 % along.", "Far end: fixed, a wave is reflecting there now.",
        "Energy: most of it in the right third."}},
      {"the pulse back from the fixed end", "end=fixed", "22",
       {"An upside-down pulse about 50 % along, moving left.", "Far end: fixed, the wave reflected there upside down."}},
      {"a reflection between two samples 10 s apart", "n=50 dur=1 end=fixed every=200", "30",
       {"An upside-down pulse about 80 % along, moving left.", "Far end: fixed, the wave reflected there upside down."}},
      {"the pulse back from a free end", "end=free", "22",
       {"A pulse about 50 % along, moving left.", "Far end: free, the wave reflected there the right way up."}},
      {"the pulse going out through the absorbing end", "end=absorbing", "16",
       {"A pulse at the far end, moving right.", "Far end: absorbing, a wave is leaving the string there now."}},
      {"the pulse gone out through the absorbing end", "end=absorbing", "25",
       {"The string is still.", "Far end: absorbing, the wave left the string there."}},
      {"a light half into a heavy one: a pulse on, a smaller one back upside down",
       "n=50 left=0.05 right=0.2 dur=1", "9",
       {"A pulse about 60 % along, moving right, and a smaller one: an upside-down pulse about 30 % along, moving "
        "left."}},
      {"a standing wave at the third own frequency", "end=fixed drive=sine mode=3 damp=0.02", "60",
       {"Drive: the oscillator at 0.122 Hz, own frequency 3.", "A standing wave with three loops."}},
      {"a free end's second mode", "end=free drive=sine mode=2 damp=0.02", "100",
       {"A standing wave with one and a half loops."}},
      {"the drive switched off by itself", "end=fixed drive=sine freq=0.2 off=5", "30", {"Drive: off."}},
      {"an unstable run", "dt=0.5", "30", {"The motion is unstable: choose a smaller time step (New data)."}},
  };
  for (const Case& c : cases) {
    const CommandAnswer a = Describe(c.setup, c.time);
    EXPECT_EQ(a.code, std::string(c.what) == "an unstable run" ? unstableRunCode : 0) << c.what << ": " << a.err;
    ASSERT_FALSE(a.out.empty()) << c.what;
    EXPECT_EQ(a.out.back(), '\n') << c.what << ": one line";
    EXPECT_EQ(a.out.find('\n'), a.out.size() - 1) << c.what << ": one line";
    for (const char* sentence : c.sentences)
      EXPECT_NE(a.out.find(sentence), std::string::npos) << c.what << ": \"" << sentence << "\" is not in\n" << a.out;
  }
}

// The options of the batch's table: --describe needs --at, takes no file and
// no width, and is one output among the others; its time is read as theirs.
// The same words in German and Spanish, lang= in the setup.
TEST(StringWords, DescribeInGermanAndSpanish) {
  struct Case {
    const char* setup;
    const char* time;
    std::vector<const char*> sentences;
  };
  const Case cases[] = {
      {"lang=de end=fixed", "0",
       {"Antrieb: ein Puls auf dem Weg vom angetriebenen Ende.", "Die Saite ruht.",
        "Fernes Ende: fest, noch hat es nichts erreicht."}},
      {"lang=de end=fixed", "22",
       {"Ein umgekehrter Puls bei etwa 50 % der Länge, nach links laufend.",
        "Fernes Ende: fest, die Welle wurde dort umgekehrt reflektiert."}},
      {"lang=de end=fixed drive=sine mode=3 damp=0.02", "60",
       {"Antrieb: der Oszillator bei 0.122 Hz, Eigenfrequenz 3.", "Eine stehende Welle mit drei Bäuchen."}},
      {"lang=es end=free", "22",
       {"Un pulso a un 50 % del largo, hacia la izquierda.", "Extremo lejano: libre, la onda se reflejó allí derecha."}},
      {"lang=es end=free drive=sine mode=2 damp=0.02", "100",
       {"Forzamiento: el oscilador a", "Una onda estacionaria con un vientre y medio."}},
      {"lang=es end=fixed", "10", {"Energía: la mayor parte en el tercio central."}},
      {"lang=de end=fixed", "2", {"Ein Puls am angetriebenen Ende, nach rechts laufend."}},
      {"lang=es end=absorbing", "16", {"Un pulso en el extremo lejano, hacia la derecha."}},
      {"lang=es dt=0.5", "30", {"Movimiento inestable: elija un paso de tiempo menor (Datos)."}},
  };
  for (const Case& c : cases) {
    const CommandAnswer a = Describe(c.setup, c.time);
    for (const char* sentence : c.sentences)
      EXPECT_NE(a.out.find(sentence), std::string::npos) << c.setup << ": \"" << sentence << "\" is not in\n" << a.out;
  }
}

TEST(StringWords, DescribeIsReadAsTheOtherOutputsAre) {
  struct Case {
    std::vector<const char*> args;
    const char* error;
  };
  const Case cases[] = {
      {{"--describe"}, "ventaris: --describe needs --at\n"},
      {{"--describe", "--at", "1", "--width", "800"}, "ventaris: --width does not go with --describe\n"},
      {{"--describe", "--at", "1", "--png", "x.png"},
       "ventaris: only one of --png, --gif, --csv, --modes-csv, --wav, --modes, --sweep and --describe at a time\n"},
      {{"--describe", "--at", "-1"}, "ventaris: the time must be 0 s or more\n"},
      {{"--describe", "--at", "1e12"}, "ventaris: refused: the run would take about "},
  };
  for (const Case& c : cases) {
    const CommandAnswer a = AnswerAndRun(c.args);
    EXPECT_EQ(a.code, usageErrorCode) << c.error;
    EXPECT_EQ(a.err.rfind(c.error, 0), 0u) << "expected " << c.error << "got " << a.err;
    EXPECT_EQ(a.out, "") << c.error;
  }
}

using WindowWords = ProgramRun;

// Go stopped after some frames tells a screen reader the words that
// --describe gives at the same time.
TEST_F(WindowWords, GoStoppedSaysWhatDescribeSaysAtThatTime) {
  struct Case {
    const char* setup;
    int frames;
  };
  const Case cases[] = {{"end=fixed", 60}, {"end=fixed", 200}, {"end=free", 220}, {"n=50 left=0.05 right=0.2 dur=1", 90}};
  for (const Case& c : cases) {
    SetUp();
    GiveSetup(c.setup);
    ScriptStart('G');
    ScriptIdle(c.frames);
    ScriptKey(escapeKey);
    ScriptEnd();
    ASSERT_EQ(Run(), scriptUsedUp) << c.setup;
    const std::vector<std::string> states = Said(AnnounceKind::State);
    ASSERT_FALSE(states.empty()) << c.setup;
    const std::string window = states.back();
    char time[32];
    std::snprintf(time, sizeof time, "%.17g", simTime);
    const CommandAnswer a = Describe(c.setup, time);
    EXPECT_EQ(window + "\n", a.out) << c.setup << " stopped at " << time << " s";
  }
}

// The words after each action, one announcement an action: Go, a live key, a
// pace, a refusal, the stop and Step; and the state's words only as they
// change. The action's words are in the language in use, the numbers as ever.
TEST_F(WindowWords, EachActionIsSaidOnce) {
  struct Case {
    const char* setup;
    char stepKey;                       // Step's first letter in the menu
    std::vector<std::string> expected;  // the start of each action's words
  };
  const Case cases[] = {
      {"end=fixed", 'S',
       {"Go at t = 0 s, pace x1 real time; Escape stops", "damping 0.001 1/s", "pace x2",
        "the frequency keys change the sine drive (drive 2)", "Stopped at t = ", "Step to t = "}},
      {"lang=de end=fixed", 'S',
       {"Los bei t = 0 s, Tempo x1 Echtzeit; Escape hält an", "Dämpfung 0.001 1/s", "Tempo x2",
        "die Frequenztasten", "Angehalten bei t = ", "Schritt bis t = "}},
      {"lang=es end=fixed", 'P',
       {"Iniciado en t = 0 s, ritmo x1 tiempo real; Escape detiene", "amortiguamiento 0.001 1/s", "ritmo x2",
        "las teclas de frecuencia", "Detenido en t = ", "Paso hasta t = "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setup);
    SetUp();
    GiveSetup(c.setup);
    ScriptStart('G');
    ScriptIdle(20);
    ScriptKey('D');
    ScriptIdle(2);
    ScriptKey('+');
    ScriptIdle(2);
    ScriptExtendedKey(77);  // Right: the frequency, which a pulse has not
    ScriptIdle(2);
    ScriptKey(escapeKey);
    ScriptKey(c.stepKey);
    ScriptIdle(2);
    ASSERT_EQ(Run(), scriptUsedUp);
    const std::vector<std::string> actions = Said(AnnounceKind::Action);
    ASSERT_EQ(actions.size(), c.expected.size()) << Listed(actions);
    for (size_t i = 0; i < c.expected.size(); ++i)
      EXPECT_EQ(actions[i].rfind(c.expected[i], 0), 0u) << c.expected[i] << " among" << Listed(actions);
    const std::vector<std::string> states = Said(AnnounceKind::State);
    for (size_t i = 1; i < states.size(); ++i) EXPECT_NE(states[i], states[i - 1]) << "said again:" << Listed(states);
  }
}

// ? on a menu shows the key list, told to a screen reader as a screen of its
// own; any key brings back what the menu stood over, and the menu.
TEST_F(WindowWords, QuestionMarkOnAMenuShowsTheKeyList) {
  struct Case {
    const char* what;
    void (*script)();
    const char* beneath;  // the first line of the screen said after the list
  };
  const Case cases[] = {
      {"the main menu over the introduction", [] { ScriptKey('?'); }, "                        VENTARIS"},
      {"the animation menu over the graphs",
       [] {
         ScriptStart('G');
         ScriptKey(escapeKey);
         ScriptKey('?');
       },
       nullptr},
  };
  for (const Case& c : cases) {
    SetUp();
    c.script();
    ScriptKey('x');
    ScriptEnd();
    ASSERT_EQ(Run(), scriptUsedUp) << c.what;
    const std::vector<std::string> screens = Said(AnnounceKind::Screen);
    size_t list = screens.size();
    for (size_t i = 0; i < screens.size(); ++i)
      if (screens[i].find("Every key") != std::string::npos) list = i;
    ASSERT_LT(list, screens.size()) << c.what << ": no key list among" << Listed(screens);
    for (const char* named : {"F1", "? this list", "+ and -", "] and [", "Escape", "PgDn", "--describe"})
      EXPECT_NE(screens[list].find(named), std::string::npos) << c.what << ": " << named << " is not in the list";
    if (c.beneath != nullptr) {
      ASSERT_GT(screens.size(), list + 2) << c.what << Listed(screens);
      EXPECT_EQ(screens[list + 2].substr(0, screens[list + 2].find('\n')), c.beneath) << c.what;
    }
    EXPECT_EQ(Said(AnnounceKind::MenuItem).back(), c.beneath != nullptr ? "New data" : "Go") << c.what << ": the menu again";
  }
}

}  // namespace
