#pragma once
// Go's pace: simulated seconds a real second, measured on the machine's clock.
// Each picture shows the model after the whole steps due since the last one
// (the fraction of a step carried to the next), so the picture keeps the
// display's rate at every pace; at a slow pace a step stands for several
// pictures. The time graphs take a sample every displayEvery steps whatever
// the pace, so a change of pace leaves their curves as they are.
#include <cstdint>
#include <string>

#include "platform/Types.h"

// The paces '+' and '-' step through, x1 (real time) the default. Past x100
// they go on as far as the machine keeps up.
constexpr Real goPaces[] = {0.125, 0.25, 0.5, 1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};
constexpr int16_t goPaceCount = sizeof goPaces / sizeof goPaces[0];
constexpr int16_t realTimePace = 3;
// Most steps one picture makes, and the share of a picture's time (60 a
// second) that its steps may take; steps beyond either are dropped, not owed.
constexpr int32_t maxStepsPerPicture = 20000;
constexpr int64_t stepBudgetMicros = 11'000;
// The longest time between two pictures whose steps are made up for.
constexpr int64_t maxPictureGapMicros = 100'000;

struct GoPaceRecord {
  int16_t index = realTimePace;   // into goPaces; kept from one Go to the next
  int64_t startClock = 0;         // the clock, and the model's time, when Go began, us
  Real startTime = 0;
  int64_t lastClock = 0;          // the clock when the steps due were last counted, us
  Real owedSteps = 0;             // steps due and not yet made: less than one after a picture
  int16_t stepsSinceSample = 0;   // steps since the time graphs' last sample
  bool behind = false;            // the machine did not make all the steps due lately
  Real managed = 0;               // the pace it did reach then
  int64_t windowStart = 0;        // the last second's account of the pace reached
  Real windowSimTime = 0;
  bool windowBehind = false;
  // Each picture makes the steps up to the next sample whatever the clock, as
  // the batch pictures are made: scripted runs that count pictures use it.
  bool picturePerSample = false;
};
extern GoPaceRecord goPace;

Real PaceInUse();
// The pace as the message line shows it: "x1 real time", "x1/8", "x20", with
// " (machine manages x230)" while it falls behind, unless that is left out.
std::string PaceText(bool withMachine = true);
// '+' or '-' steps the pace; returns false for any other key.
bool ChangePace(char key);
// Go starts or goes on after a stop: no step is owed for the time before.
void StartPaceClock();
// The steps due for one picture now, at most maxStepsPerPicture.
int32_t StepsDue();
// A picture's steps: each step, and a sample every displayEvery steps, as
// long as the step budget lasts; what is not made in time is dropped.
void MakeStepsDue(int32_t steps);
// After a picture: the account of the pace reached (once a second). Returns
// true when what the message line says of it changed.
bool AccountPace();
