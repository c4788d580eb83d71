// Whether the entries of the data screen give a string the model can use.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include "display/ProgramString.h"
#include "model/Derivation.h"
#include "model/ModelState.h"
#include "model/Validation.h"

namespace {

struct Entries {
  Real n, left, right, amplitudeMm, duration, step;
};

StringDataVerdict Check(const Entries& e) {
  return CheckStringData(e.n, e.left, e.right, e.amplitudeMm, e.duration, e.step);
}

// The text of the time step named in the ring message.
std::string NamedText(const std::string& message) {
  std::size_t at = message.find("at least ");
  if (at == std::string::npos) return "";
  std::size_t end = message.find(' ', at + 9);
  return message.substr(at + 9, end - (at + 9));
}

}  // namespace

TEST(CheckStringData, RefusesWhatTheModelCannotUse) {
  const Real inf = INFINITY, nan = NAN;
  struct Case {
    Entries entries;
    int16_t field;  // 0: accepted
    const char* message;
  } cases[] = {
      {{30, 0.2, 0.2, 1.5, 2, 0.02}, 0, ""},
      {{30, 0.2, 0.2, 1.5, 2, 0.01}, 0, ""},
      {{30, 0.2, 0.2, 1.5, 2, 0.05}, 0, ""},
      {{75, 0.2, 0.2, 1.5, 2, 0.02}, 0, ""},   // cut to 50 without a message
      {{1.9, 0.2, 0.2, 1.5, 2, 0.02}, 1, "Number of masses must be a whole number"},
      {{5.7, 0.2, 0.2, 1.5, 2, 0.02}, 1, "Number of masses must be a whole number"},
      {{1, 0.2, 0.2, 1.5, 2, 0.02}, 0, ""},
      {{30, 0.2, 0.2, 0, 2, 0.02}, 0, ""},     // a still string
      {{30, 0.2, 0.2, 1.5, 2, -0.02}, 6, "Time step must be a number above 0 s"},
      {{0, 0.2, 0.2, 1.5, 2, 0.02}, 1, "Number of masses must be from 1 to 50"},
      {{0.9, 0.2, 0.2, 1.5, 2, 0.02}, 1, "Number of masses must be from 1 to 50"},
      {{-5, 0.2, 0.2, 1.5, 2, 0.02}, 1, "Number of masses must be from 1 to 50"},
      {{inf, 0.2, 0.2, 1.5, 2, 0.02}, 1, "Number of masses must be from 1 to 50"},
      {{nan, 0.2, 0.2, 1.5, 2, 0.02}, 1, "Number of masses must be from 1 to 50"},
      {{30, 0, 0.2, 1.5, 2, 0.02}, 2, "Mass of the left half must be a number above 0 kg"},
      {{30, -0.2, 0.2, 1.5, 2, 0.02}, 2, "Mass of the left half must be a number above 0 kg"},
      {{30, inf, 0.2, 1.5, 2, 0.02}, 2, "Mass of the left half must be a number above 0 kg"},
      {{30, 0.2, 0, 1.5, 2, 0.02}, 3, "Mass of the right half must be a number above 0 kg"},
      {{30, 0.2, nan, 1.5, 2, 0.02}, 3, "Mass of the right half must be a number above 0 kg"},
      {{30, 0.2, 0.2, -inf, 2, 0.02}, 4, "Amplitude must be a number of mm, 0 or above"},
      {{30, 0.2, 0.2, -1.5, 2, 0.02}, 4, "Amplitude must be a number of mm, 0 or above"},
      {{30, 0.2, 0.2, -0.001, 2, 0.02}, 4, "Amplitude must be a number of mm, 0 or above"},
      {{30, 0.2, 0.2, 1.5, 0, 0.02}, 5, "Pulse duration must be a number above 0 s"},
      {{30, 0.2, 0.2, 1.5, -2, 0.02}, 5, "Pulse duration must be a number above 0 s"},
      {{30, 0.2, 0.2, 1.5, nan, 0.02}, 5, "Pulse duration must be a number above 0 s"},
      {{30, 0.2, 0.2, 1.5, 2, 0}, 6, "Time step must be a number above 0 s"},
      {{30, 0.2, 0.2, 1.5, 2, inf}, 6, "Time step must be a number above 0 s"},
      {{30, 0.2, 0.2, 1.5, 2, -inf}, 6, "Time step must be a number above 0 s"},
      // tCross / 400 = 0.00102 s: 0.0011 is the first step the field can hold
      {{30, 0.2, 0.2, 1.5, 2, 0.001}, 6, "For this string the time step must be at least .0011 s"},
      {{30, 0.2, 0.2, 1.5, 2, 0.0011}, 0, ""},
      {{5, 0.2, 0.2, 1.5, 2, 0.001}, 6, "For this string the time step must be at least .0011 s"},
      {{30, 0.2, 9, 1.5, 2, 0.005}, 6, "For this string the time step must be at least .0069 s"},
      {{30, 0.2, 9, 1.5, 2, 0.0069}, 0, ""},
      // tCross / 400 = 0.000722 s: a plain decimal, not the tighter "73e-5"
      {{50, 0.4, 0.1, 1.5, 2, 0.0005}, 6, "For this string the time step must be at least .0008 s"},
      {{50, 0.4, 0.1, 1.5, 2, 0.0008}, 0, ""},
      // steps beyond what plain decimals in five characters reach
      {{30, 0.2, 1e30, 1.5, 2, 0.02}, 6, "For this string the time step must be at least 3e12 s"},
      {{30, 0.2, 1e-9, 1.5, 2, 1e-9}, 6, "For this string the time step must be at least 8e-8 s"},
      {{0, 0, 0, 1.5, 0, 0}, 1, "Number of masses must be from 1 to 50"},  // the first field at fault
  };
  for (const Case& c : cases) {
    const Entries& e = c.entries;
    StringDataVerdict v = Check(e);
    std::string what = "N " + std::to_string(e.n) + " masses " + std::to_string(e.left) + "/" +
                       std::to_string(e.right) + " tau " + std::to_string(e.duration) + " dt " +
                       std::to_string(e.step);
    EXPECT_EQ(v.ok, c.field == 0) << what;
    EXPECT_EQ(v.field, c.field) << what;
    EXPECT_EQ(v.message, c.message) << what;
    EXPECT_LE(v.message.size(), 80u) << what;
  }
}

// The time step the ring message names fits the time step's field (five
// characters), is usable, and the next smaller step written the same way is
// not: the message names the smallest usable step the user can type in that
// form. It is a plain decimal wherever one is as tight as a power of ten
// (bounds tCross / 400 from 9e-5 s to 99999 s), else one digit and a power of
// ten; for right halves from 1e-300 kg to the largest Real. (Where the halves
// differ so much that the step the ring needs cannot follow the light half's
// fastest swing, no step serves both: the named one is then refused for the
// spring constant, never for the time step.)
TEST(CheckStringData, NamesTheSmallestUsableTimeStep) {
  for (Real right : {1e-300, 1e-30, 1e-9, 0.0001, 0.0019, 0.002, 0.1, 0.2, 0.7, 9.0, 9999.0, 1e6, 1e13, 1.4e13,
                     1e20, 1e30, 9e99, 1e300, 1.7e308}) {
    StringDataVerdict v = CheckStringData(30, 0.2, right, 1.5, 2, 1e-300);
    ASSERT_FALSE(v.ok) << right;
    EXPECT_LE(v.message.size(), 80u) << v.message;
    std::string text = NamedText(v.message);
    EXPECT_LE(text.size(), 5u) << v.message;
    Real named = std::strtod(text.c_str(), nullptr);
    const StringDataVerdict atNamed = CheckStringData(30, 0.2, right, 1.5, 2, named);
    EXPECT_TRUE(atNamed.ok || atNamed.field == springField) << v.message << ": " << atNamed.message;
    std::size_t e = text.find('e'), point = text.find('.');
    Real least = CrossingTime(30, right, defaultSpringConstant) / ringMaxLag;
    bool plainReaches = least > 9e-5 && least <= 99999;  // above 9e-5 s one digit gives 1e-4 = .0001
    EXPECT_EQ(e == std::string::npos, plainReaches) << v.message << " for a bound of " << least << " s";
    Real lastDigit = e != std::string::npos ? std::pow(10.0, std::strtod(text.c_str() + e + 1, nullptr))
                     : point != std::string::npos ? std::pow(10.0, -double(text.size() - point - 1))
                                                  : 1.0;
    if (text != "1e-99") {  // the smallest step five characters can write
      EXPECT_EQ(CheckStringData(30, 0.2, right, 1.5, 2, named - lastDigit).field, timeStepField) << v.message;
    }
  }
}

// What a time step can follow: a spring constant up to m (pi / (2 dt))^2 (the
// fastest swing turns by half a turn a step; 1233.7 N/m for 0.2 kg at dt
// 0.02 s), and with the midpoint step a damping up to 1 / dt (50 / s at
// 0.02 s), each limit named as a number the field then takes; Verlet damps
// exactly and takes any damping.
TEST(CheckDataEntries, RefusesWhatTheStepCannotFollow) {
  struct Case {
    Real left, k, gamma, step;
    int16_t method;
    int16_t field;  // 0: accepted
    const char* message;
  } cases[] = {
      {0.2, 1233, 0, 0.02, midpointMethod, 0, ""},
      {0.2, 1234, 0, 0.02, verletMethod, springField,
       "The time step cannot follow so stiff a string: K must be at most 1233 N/m"},
      {0.2, 1e12, 0, 0.02, midpointMethod, springField,
       "The time step cannot follow so stiff a string: K must be at most 1233 N/m"},
      {0.05, 1e12, 0, 0.02, midpointMethod, springField,
       "The time step cannot follow so stiff a string: K must be at most 308.4 N/m"},  // the lighter half
      {0.2, 1.2, 0, 0.5, midpointMethod, 0, ""},  // unstable, but followed: the run says so
      {0.2, 1.2, 50, 0.02, midpointMethod, 0, ""},
      {0.2, 1.2, 150, 0.02, midpointMethod, dampingField, "For this time step the damping must be at most 50 1/s (or use Verlet)"},
      {0.2, 1.2, 1000, 0.0011, midpointMethod, dampingField,
       "For this time step the damping must be at most 909 1/s (or use Verlet)"},
      {0.2, 1.2, 909, 0.0011, midpointMethod, 0, ""},
      {0.2, 1.2, 150, 0.02, verletMethod, 0, ""},
  };
  for (const Case& c : cases) {
    solutionMethod = c.method;
    const DataEntryValues entries = {0, 30, c.left, 0.2, 1.5, 2, c.step, pulseDrive, 0.1, 0, c.k, c.gamma};
    const StringDataVerdict v = CheckDataEntries(entries);
    const std::string what = "K " + std::to_string(c.k) + ", gamma " + std::to_string(c.gamma) + ", dt " +
                             std::to_string(c.step) + ", method " + std::to_string(c.method);
    EXPECT_EQ(v.ok, c.field == 0) << what << ": " << v.message;
    EXPECT_EQ(v.field, c.field) << what;
    EXPECT_EQ(v.message, c.message) << what;
    EXPECT_LE(v.message.size(), 80u) << what;
  }
  solutionMethod = 0;
}

// Only an absorbing far end reads the delay ring: with a fixed or free end any
// time step above 0 is taken.
TEST(CheckStringData, OnlyAnAbsorbingEndBoundsTheTimeStep) {
  for (int16_t end : {absorbingEnd, fixedEnd, freeEnd}) {
    farEnd = end;
    StringDataVerdict v = CheckStringData(30, 0.2, 0.2, 1.5, 2, 0.001);
    EXPECT_EQ(v.ok, end != absorbingEnd) << "end " << end << ": " << v.message;
  }
  farEnd = 0;
}
