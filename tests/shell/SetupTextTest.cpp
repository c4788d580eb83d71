// The setup text through the whole program: every key with a good value sets
// what the data and options screens set (their fields show it too, and the
// setup is written back with only the keys that differ from the defaults); a
// refused value or an unknown key changes nothing and says which key and why,
// in the screens' words; on the desktop command line a refused setup ends the
// program with the reason and exit code 2 before any window opens.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "display/OptionsScreen.h"
#include "display/DataScreen.h"
#include "display/ProgramString.h"
#include "model/ModelState.h"
#include "model/Validation.h"
#include "shell/CommandLine.h"
#include "shell/KeptSetup.h"
#include "shell/SetupText.h"
#include "tests/shell/ProgramRun.h"

namespace {

class SetupText : public ProgramRun {
 protected:
  // The program started with the setup; the options screen (showing the
  // setup) accepted unchanged, then Quit.
  int RunWith(const std::string& setup) {
    GiveSetup(setup);
    ScriptOptionsThenQuit();
    ScriptEnd();
    return Run();
  }
};

std::string Trimmed(const std::string& text) {
  const size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? "" : text.substr(0, end + 1);
}

std::string DataField(int k) { return Trimmed(dataScreen.element[k].text); }
std::string OptionField(int k) { return Trimmed(optionsScreen.element[k].text); }

struct GoodCase {
  const char* setup;
  std::function<double()> inUse;
  double expected;
  std::function<std::string()> field;  // the screen's field that shows it
  const char* shown;
  const char* writtenBack;  // CurrentSetupText afterwards
};

TEST_F(SetupText, EveryKeyTakesAGoodValueAsTheScreensWould) {
  const GoodCase cases[] = {
      {"n=50", [] { return massCount; }, 50, [] { return DataField(1); }, "50", "n=50"},
      {"left=0.05", [] { return leftMass; }, 0.05, [] { return DataField(2); }, "0.05", "left=0.05"},
      {"left=0.025", [] { return leftMass; }, 0.025, [] { return DataField(2); }, ".025", "left=0.025"},
      {"right=0.1", [] { return rightMass; }, 0.1, [] { return DataField(3); }, "0.1", "right=0.1"},
      {"amp=3", [] { return pulseAmplitude; }, 0.003, [] { return DataField(4); }, "3", "amp=3"},
      {"dur=1", [] { return pulseDuration; }, 1, [] { return DataField(5); }, "1", "dur=1"},
      {"dt=0.01", [] { return dt; }, 0.01, [] { return DataField(6); }, "0.01", "dt=0.01"},
      {"dt=0.0005 end=fixed", [] { return dt; }, 0.0005, [] { return DataField(6); }, ".0005",
       "dt=0.0005 end=fixed"},
      {"drive=sine", [] { return driveKind; }, oscillatorDrive, [] { return DataField(7); }, "2", "drive=sine"},
      {"drive=2", [] { return driveKind; }, oscillatorDrive, [] { return DataField(7); }, "2", "drive=sine"},
      {"drive=pulse", [] { return driveKind; }, pulseDrive, [] { return DataField(7); }, "1", ""},
      {"drive=sine freq=0.25", [] { return driveFrequency; }, 0.25, [] { return DataField(8); }, "0.25",
       "drive=sine freq=0.25"},
      // a mode sets the frequency, which the field shows; the entered one is not written back
      {"drive=sine mode=3 freq=0.3 end=fixed", [] { return driveMode; }, 3, [] { return DataField(8); }, "0.12197",
       "drive=sine mode=3 end=fixed"},
      {"k=4.8", [] { return springConstant; }, 4.8, [] { return DataField(10); }, "4.8", "k=4.8"},
      {"k=0.3", [] { return stiffness[30]; }, 0.3, [] { return DataField(10); }, "0.3", "k=0.3"},
      {"damp=0.05", [] { return dampingRate; }, 0.05, [] { return DataField(11); }, "0.05", "damp=0.05"},
      {"plot=energy", [] { return plotType; }, 1, [] { return OptionField(1); }, "1", "plot=energy"},
      {"plot=1", [] { return plotType; }, 1, [] { return OptionField(1); }, "1", "plot=energy"},
      {"plot=time", [] { return plotType; }, 2, [] { return OptionField(1); }, "2", ""},
      {"plot=modes", [] { return plotType; }, 3, [] { return OptionField(1); }, "3", "plot=modes"},
      {"plot=4", [] { return plotType; }, 4, [] { return OptionField(1); }, "4", "plot=balance"},
      {"m1=5", [] { return atomIndex1; }, 6, [] { return OptionField(2); }, "5", "m1=5"},
      {"c1=vy", [] { return curveType1; }, 2, [] { return OptionField(3); }, "2", "c1=vy"},
      {"m2=30", [] { return atomIndex2; }, 31, [] { return OptionField(4); }, "30", "m2=30"},
      {"c2=ay", [] { return curveType2; }, 3, [] { return OptionField(5); }, "3", "c2=ay"},
      {"c2=2.5", [] { return curveType2; }, 2, [] { return OptionField(5); }, "2", "c2=vy"},
      {"every=100", [] { return displayEvery; }, 100, [] { return OptionField(6); }, "100", "every=100"},
      {"method=verlet", [] { return solutionMethod; }, 2, [] { return OptionField(7); }, "2", "method=verlet"},
      {"method=midpoint", [] { return solutionMethod; }, 1, [] { return OptionField(7); }, "1", ""},
      {"method=2", [] { return solutionMethod; }, 2, [] { return OptionField(7); }, "2", "method=verlet"},
      {"end=fixed", [] { return farEnd; }, fixedEnd, [] { return OptionField(8); }, "2", "end=fixed"},
      {"end=free", [] { return farEnd; }, freeEnd, [] { return OptionField(8); }, "3", "end=free"},
      {"end=absorbing", [] { return farEnd; }, absorbingEnd, [] { return OptionField(8); }, "1", ""},
      {"N=50&END=Fixed", [] { return massCount; }, 50, [] { return OptionField(8); }, "2", "n=50 end=fixed"},
      {"?n=50&left=0.05&end=fixed", [] { return leftMass; }, 0.05, [] { return DataField(1); }, "50",
       "n=50 left=0.05 end=fixed"},
  };
  for (const GoodCase& c : cases) {
    SetUp();
    EXPECT_EQ(RunWith(c.setup), 0) << c.setup;
    EXPECT_DOUBLE_EQ(c.inUse(), c.expected) << c.setup;
    EXPECT_EQ(c.field(), c.shown) << c.setup << ": the screen's field";
    EXPECT_EQ(CurrentSetupText(), c.writtenBack) << c.setup;
  }
}

// Keys not given keep the values the screens start with, so that a setup is
// the same whatever ran before it; the run starts again at time 0.
TEST_F(SetupText, KeysNotGivenTakeTheDefaultsAndTheRunStartsAgain) {
  ASSERT_EQ(RunWith("n=50 left=0.05 right=0.1 amp=3 dur=1 dt=0.01 plot=energy m1=5 c1=vy m2=30 c2=ay "
                    "every=100 method=verlet end=fixed"),
            0);
  simTime = 12.5;
  std::string reason;
  ASSERT_TRUE(ApplySetupText("n=40", reason)) << reason;
  EXPECT_EQ(CurrentSetupText(), "n=40");
  EXPECT_EQ(simTime, 0.0) << "a new run";
  EXPECT_DOUBLE_EQ(leftMass, 0.2);
  EXPECT_EQ(displayEvery, 10);
  EXPECT_EQ(atomIndex1, 3) << "atom number 2, as the options screen shows it at start";
  EXPECT_EQ(DataField(2), "0.2");
  EXPECT_EQ(OptionField(6), "10");
}

// Accepting the options screen unchanged, leaving it with Escape or quitting
// before it shows all give nothing to write back: the run follows the masses
// the screen shows.
TEST_F(SetupText, WritesBackOnlyWhatDiffersFromTheDefaults) {
  for (const char* optionsKeys : {"\r", "\x1b"}) {
    SetUp();
    ScriptOptionsThenQuit(optionsKeys);
    ScriptEnd();
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(CurrentSetupText(), "") << int(optionsKeys[0]);
  }
  SetUp();
  ScriptKey('Q');
  ScriptEnd();
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(CurrentSetupText(), "");
}

struct RefusedCase {
  const char* setup;
  std::string reason;
};

std::vector<RefusedCase> RefusedCases() {
  const std::string keys = " (keys: n left right amp dur dt drive freq mode k damp plot m1 c1 m2 c2 every method end off palette trace lang)";
  // The time step the ring needs for 50 masses of 0.2 kg, in the data screen's words.
  const std::string tooSmallStep = CheckStringData(50, 0.2, 0.2, 1.5, 2, 0.0001).message;
  return {
      {"n=0", "n=0: Number of masses must be from 1 to 50"},
      {"left=-1", "left=-1: Mass of the left half must be a number above 0 kg"},
      {"right=abc", "right=abc: Letters in Numeric field"},
      {"amp=-1", "amp=-1: Amplitude must be a number of mm, 0 or above"},
      {"dur=0", "dur=0: Pulse duration must be a number above 0 s"},
      {"dt=0", "dt=0: Time step must be a number above 0 s"},
      {"dt=-0.02", "dt=-0.02: Time step must be a number above 0 s"},
      {"n=5.7", "n=5.7: Number of masses must be a whole number"},
      {"amp=1e400", "amp=1e400: Number out of range"},
      {"dur=1e-400", "dur=1e-400: Number out of range"},
      {"k=1e12", "k=1e12: The time step cannot follow so stiff a string: K must be at most 1233 N/m"},
      {"damp=150", "damp=150: For this time step the damping must be at most 50 1/s (or use Verlet)"},
      {"damp=150 method=euler", "damp=150: For this time step the damping must be at most 50 1/s (or use Verlet)"},
      {"n=50 dt=0.0001", "dt=0.0001: " + tooSmallStep},
      {"drive=4", "drive=4: Drive must be 1, 2 or 3 (pulse, sine, hand)"},
      {"drive=cosine", "drive=cosine: Drive must be 1, 2 or 3 (pulse, sine, hand)"},
      {"drive=sine freq=0", "freq=0: Frequency must be a number above 0 Hz"},
      {"mode=3", "mode=3: There is no standing wave with an absorbing end: mode number must be 0"},
      {"mode=30 end=fixed", "mode=30: Mode number must be a whole number from 0 to 29"},
      {"k=0", "k=0: Spring constant K must be a number above 0 N/m"},
      {"damp=-0.1", "damp=-0.1: Damping gamma must be a number of 1/s, 0 or above"},
      {"freq=0.1234567", "freq=0.1234567: the data screen's field holds 7 characters"},
      {"plot=6", "plot=6: Plot type must be from 1 to 5 (energy, time, modes, balance, resonance)"},
      {"m1=51", "m1=51: Mass numbers must be from 0 (driven end) to 30 (far end)"},
      {"n=5 m2=40", "m2=40: Mass numbers must be from 0 (driven end) to 5 (far end)"},
      {"c1=4", "c1=4: Curve types must be from 1 to 3 (y, vy, ay)"},
      {"m2=-1", "m2=-1: Mass numbers must be from 0 (driven end) to 30 (far end)"},
      {"c2=z", "c2=z: Curve types must be from 1 to 3 (y, vy, ay)"},
      {"every=0", "every=0: Display every must be from 1 to 1000"},
      {"method=rk4", "method=rk4: Solution method must be 1 or 2 (euler, midpoint, verlet)"},
      {"end=open", "end=open: Far end must be 1, 2 or 3 (absorbing, fixed, free)"},
      {"speed=2", "speed=2: unknown key" + keys},
      {"n50", "n50: not a key=value pair" + keys},
      {"n= 40 ", "n= 40: a blank inside the value of n"},  // ?n=%2040%20
      {"n=30 dt=0.0 2", "dt=0.0 2: a blank inside the value of dt"},
      {"n=30 x", "x: not a key=value pair" + keys},
      {"n=30 n=40", "n=40: n is given twice"},
      {"left=0.0251", "left=0.0251: the data screen's field holds 4 characters"},
      {"n=\x1b[2J", "n=?[2J: Letters in Numeric field"},
  };
}

// A refused setup at the start runs the program as it starts without one,
// and says why on standard error.
TEST_F(SetupText, ARefusedValueOrUnknownKeyChangesNothingAndSaysWhy) {
  for (const RefusedCase& c : RefusedCases()) {
    SetUp();
    std::string reason;
    EXPECT_FALSE(CheckSetupText(c.setup, reason)) << c.setup;
    EXPECT_EQ(reason, c.reason) << c.setup;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunWith(c.setup), 0) << c.setup;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "ventaris: " + c.reason + "\n") << c.setup;
    EXPECT_EQ(CurrentSetupText(), "") << c.setup << ": the defaults run";
    EXPECT_EQ(massCount, 30) << c.setup;

    // During a run: the string and options in use stay as they are.
    ASSERT_TRUE(ApplySetupText("n=20 every=5", reason)) << reason;
    EXPECT_FALSE(ApplySetupText(c.setup, reason)) << c.setup;
    EXPECT_EQ(CurrentSetupText(), "n=20 every=5") << c.setup;
    EXPECT_EQ(DataField(1), "20") << c.setup;
    EXPECT_EQ(OptionField(6), "5") << c.setup;
  }
}

// A fixed or free end reads no delay ring, so it takes a step an absorbing
// end would refuse.
TEST_F(SetupText, TheStringIsCheckedWithTheFarEndOfTheSetup) {
  std::string reason;
  EXPECT_TRUE(CheckSetupText("n=50 dt=0.0001 end=fixed", reason)) << reason;
  EXPECT_TRUE(CheckSetupText("n=50 dt=0.0001 end=free", reason)) << reason;
  EXPECT_FALSE(CheckSetupText("n=50 dt=0.0001 end=absorbing", reason));
  EXPECT_EQ(reason.rfind("dt=0.0001: ", 0), 0u) << reason;
}

// ---- The desktop command line ----

struct Answer {
  int code;
  std::string err;
};

Answer Ask(std::vector<const char*> args) {
  args.insert(args.begin(), "ventaris");
  std::FILE* err = std::tmpfile();
  Answer a;
  a.code = AnswerCommandLine(static_cast<int>(args.size()), args.data(), stdout, err);
  std::rewind(err);
  for (int c = std::fgetc(err); c != EOF; c = std::fgetc(err)) a.err += static_cast<char>(c);
  std::fclose(err);
  return a;
}

TEST_F(SetupText, TheCommandLineRefusesASetupBeforeTheProgramRuns) {
  for (const RefusedCase& c : RefusedCases()) {
    SetUp();
    const Answer a = Ask({"--setup", c.setup});
    EXPECT_EQ(a.code, usageErrorCode) << c.setup;
    EXPECT_EQ(a.err, "ventaris: " + c.reason + "\n") << c.setup;
  }
  const Answer a = Ask({"--setup", "n=50 left=0.05 right=0.2 end=fixed"});
  EXPECT_EQ(a.code, -1) << "the program runs";
  EXPECT_EQ(a.err, "");
  EXPECT_TRUE(programStart.setupGiven);
  EXPECT_EQ(programStart.setupText, "n=50 left=0.05 right=0.2 end=fixed");
  EXPECT_EQ(RunWith(programStart.setupText), 0);
  EXPECT_EQ(CurrentSetupText(), "n=50 left=0.05 end=fixed");
}

}  // namespace
