// The string data screen: conversion of accepted entries, and refusal of entries
// the model cannot use, through the whole program.
#include "display/DataScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "display/ProgramString.h"
#include "model/Validation.h"
#include "platform/Numeric.h"
#include "tests/shell/ProgramRun.h"

namespace {

using DataScreen = ProgramRun;

// The introduction's New data, the options accepted, then the data screen.
void ScriptDataScreen() { ScriptStart('N'); }

// Entries of the six fields in template order: N, left mass, right mass,
// amplitude (mm), duration, time step.
struct Entries {
  Real n, left, right, amplitude, duration, step;
};

TEST_F(DataScreen, AcceptingTheTemplateGivesTheTemplateString) {
  ScriptDataScreen();
  ScriptKey(enterKey);
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);  // in the animation that follows
  EXPECT_EQ(massCount, 30);
  EXPECT_NEAR(spacing, 0.6667, 1e-4);
  EXPECT_NEAR(barWidth, 0.3333, 1e-4);
  EXPECT_EQ(delaySteps, 20);
  EXPECT_DOUBLE_EQ(leftMass, 0.2);
  EXPECT_DOUBLE_EQ(rightMass, 0.2);
  EXPECT_DOUBLE_EQ(masses[15], 0.2);
  EXPECT_DOUBLE_EQ(masses[31], 0.2);
  EXPECT_DOUBLE_EQ(pulseAmplitude, 0.0015);
  EXPECT_DOUBLE_EQ(pulseDuration, 2.0);
  EXPECT_DOUBLE_EQ(dt, 0.02);
  EXPECT_DOUBLE_EQ(graphYMax, 2.0) << "graph screen laid out for the new data";
  EXPECT_NEAR(simTime, 10 * 0.02, 1e-9) << "a new run from time 0";
  EXPECT_TRUE(RecordedTones().empty());
}

TEST_F(DataScreen, ConvertsTheEntries) {
  struct Case {
    int field;
    const char* text;
    int16_t n;
    Real h, step;
  };
  const Case cases[] = {
      {1, "75 ", 50, 0.4, 0.02},        // more than 50 masses: cut to 50 (the screen shows it)
      {1, "9. ", 9, 20.0 / 9, 0.02},    // a whole number with a point
  };
  for (const Case& c : cases) {
    SetUp();
    ScriptDataScreen();
    ScriptEdits({{c.field, c.text}});
    ScriptKey(enterKey);
    ScriptEnd();
    EXPECT_EQ(Run(), scriptUsedUp) << c.text;
    EXPECT_EQ(massCount, c.n) << c.text;
    EXPECT_NEAR(spacing, c.h, 1e-9) << c.text;
    EXPECT_DOUBLE_EQ(dt, c.step) << c.text;
    EXPECT_TRUE(RecordedTones().empty()) << c.text;
  }
}

struct Refusal {
  const char* name;
  std::vector<FieldEdit> edits;
  Entries typed;       // the entries as they stand when refused
  int letterField;     // field with letters, or 0 when the model refuses a number
  int fixField;        // where the cursor must stand after the refusal
  const char* fix;     // typed over that field
  Entries fixed;       // the entries once fixed
};

std::string ExpectedMessage(const Refusal& r) {
  if (r.letterField != 0) {
    return " INPUT SCREEN ERROR: Letters in Numeric field " + NumToStr(r.letterField, 2, 0) + " ";
  }
  const Entries& e = r.typed;
  StringDataVerdict verdict =
      CheckStringData(e.n, e.left, e.right, e.amplitude, e.duration, e.step);
  EXPECT_FALSE(verdict.ok) << r.name;
  EXPECT_EQ(verdict.field, r.fixField) << r.name;
  return verdict.message;
}

void ScriptRefusal(const Refusal& r) {
  ScriptDataScreen();
  ScriptEdits(r.edits);
  ScriptKey(enterKey);
  ScriptEnd();
}

const std::vector<Refusal>& Refusals() {
  static const std::vector<Refusal> refusals = {
      {"no masses", {{1, "0  "}}, {0, 0.2, 0.2, 1.5, 2, 0.02}, 0, 1, "12 ",
       {12, 0.2, 0.2, 1.5, 2, 0.02}},
      {"left mass 0", {{2, "0   "}}, {30, 0, 0.2, 1.5, 2, 0.02}, 0, 2, "0.3 ",
       {30, 0.3, 0.2, 1.5, 2, 0.02}},
      {"negative right mass", {{3, "-0.2"}}, {30, 0.2, -0.2, 1.5, 2, 0.02}, 0, 3, "0.3 ",
       {30, 0.2, 0.3, 1.5, 2, 0.02}},
      {"negative amplitude", {{4, "-1.5 "}}, {30, 0.2, 0.2, -1.5, 2, 0.02}, 0, 4, "3    ",
       {30, 0.2, 0.2, 3, 2, 0.02}},
      {"negative duration", {{5, "-2 "}}, {30, 0.2, 0.2, 1.5, -2, 0.02}, 0, 5, "3  ",
       {30, 0.2, 0.2, 1.5, 3, 0.02}},
      {"duration 0", {{5, "0  "}}, {30, 0.2, 0.2, 1.5, 0, 0.02}, 0, 5, "3  ",
       {30, 0.2, 0.2, 1.5, 3, 0.02}},
      {"time step 0", {{6, "0    "}}, {30, 0.2, 0.2, 1.5, 2, 0}, 0, 6, "0.01 ",
       {30, 0.2, 0.2, 1.5, 2, 0.01}},
      {"negative time step", {{6, "-0.02"}}, {30, 0.2, 0.2, 1.5, 2, -0.02}, 0, 6, "0.01 ",
       {30, 0.2, 0.2, 1.5, 2, 0.01}},
      {"a fraction of masses", {{1, "9.7"}}, {9.7, 0.2, 0.2, 1.5, 2, 0.02}, 0, 1, "9  ",
       {9, 0.2, 0.2, 1.5, 2, 0.02}},
      {"far end lags beyond the ring", {{3, "2   "}, {6, "0.001"}},
       {30, 0.2, 2, 1.5, 2, 0.001}, 0, 6, "0.01 ", {30, 0.2, 2, 1.5, 2, 0.01}},
      {"letters for N", {{1, "ab "}}, {}, 1, 1, "20 ", {20, 0.2, 0.2, 1.5, 2, 0.02}},
      {"letters in the time step", {{6, "0.02x"}}, {}, 6, 6, "0.05 ",
       {30, 0.2, 0.2, 1.5, 2, 0.05}},
  };
  return refusals;
}

// A refused entry keeps the screen open with its message and a beep, and the
// model keeps the start-up string (the data screen's template, as if accepted).
TEST_F(DataScreen, RefusedEntriesKeepTheScreenAndTheModel) {
  for (const Refusal& r : Refusals()) {
    SetUp();
    ScriptRefusal(r);
    EXPECT_EQ(Run(), scriptUsedUp) << r.name;
    EXPECT_TRUE(MessageLineShows(ExpectedMessage(r))) << r.name;
    ASSERT_EQ(RecordedTones().size(), 1u) << r.name;
    EXPECT_EQ(RecordedTones()[0].hz, 220) << r.name;
    EXPECT_EQ(Pixel(630, 340), blue) << r.name << ": data screen still shown";
    EXPECT_EQ(massCount, 30) << r.name;
    EXPECT_DOUBLE_EQ(leftMass, 0.2) << r.name;
    EXPECT_DOUBLE_EQ(rightMass, 0.2) << r.name;
    EXPECT_DOUBLE_EQ(pulseAmplitude, 0.0015) << r.name;
    EXPECT_DOUBLE_EQ(pulseDuration, 2.0) << r.name;
    EXPECT_DOUBLE_EQ(dt, 0.02) << r.name;
    EXPECT_DOUBLE_EQ(spacing, 20.0 / 30) << r.name;
    EXPECT_DOUBLE_EQ(simTime, 0.0) << r.name;
  }
}

// The cursor waits on the refused field: typing over it and Enter is accepted.
TEST_F(DataScreen, TheCursorWaitsOnTheRefusedField) {
  for (const Refusal& r : Refusals()) {
    SetUp();
    ScriptRefusal(r);
    ScriptText(r.fix);
    ScriptKey(enterKey);
    ScriptEnd();
    EXPECT_EQ(Run(), scriptUsedUp) << r.name;  // in the animation that follows
    const Entries& e = r.fixed;
    EXPECT_EQ(massCount, e.n) << r.name;
    EXPECT_DOUBLE_EQ(leftMass, e.left) << r.name;
    EXPECT_DOUBLE_EQ(rightMass, e.right) << r.name;
    EXPECT_DOUBLE_EQ(pulseAmplitude, e.amplitude / 1000) << r.name;
    EXPECT_DOUBLE_EQ(pulseDuration, e.duration) << r.name;
    EXPECT_DOUBLE_EQ(dt, e.step) << r.name;
    EXPECT_EQ(RecordedTones().size(), 1u) << r.name;
  }
}

}  // namespace
