#include "model/ModelState.h"

#include <algorithm>

#include "model/Drive.h"

int16_t massCount = 0;
Real spacing = 0;
Real leftMass = 0, rightMass = 0;
Real leftStiffness = 0, rightStiffness = 0;
Real leftRestLength = 0, rightRestLength = 0;
Real barWidth = 0;
Real dt = 0;
Real pulseAmplitude = 0;
Real pulseDuration = 0;
int16_t driveKind = 0;
Real driveFrequency = 0;
int16_t driveMode = 0;
Real driveOffTime = 0;
Real springConstant = 0;
Real dampingRate = 0;
int16_t delaySteps = 0;
Real crossingTime = 0;

PointArray posX = {}, posY = {}, velX = {}, velY = {}, accX = {}, accY = {};
PointArray masses = {}, stiffness = {}, restLength = {};

int64_t stepCount = 0;
Real simTime = 0;
Real sampleTime = 0;
int16_t ringIndex = 0;
int16_t sampleIndex = 0;
bool pulseEnded = false;

RealArray sampleAxis = {}, trace1 = {}, trace2 = {};
RealArray ringX = {}, ringY = {}, ringVX = {}, ringVY = {};

int16_t solutionMethod = 0;
int16_t plotType = 0;
int16_t atomIndex1 = 0, atomIndex2 = 0;
int16_t curveType1 = 0, curveType2 = 0;
int16_t displayEvery = 0;
int16_t farEnd = 0;

Real graphYMax = 0, graphYMin = 0;

// The starting values. The per-point arrays, the spacing, the bar width and the
// far-end delay are left alone: they follow from the string data when derived.
void SetDefaults() {
  graphYMax = 2.0;
  graphYMin = -2.0;
  leftMass = 0.2;
  rightMass = 0.2;
  leftStiffness = 1.2;
  rightStiffness = 1.2;
  leftRestLength = 0;
  rightRestLength = 0;
  massCount = 5;
  dt = 0.05;
  pulseAmplitude = 1.5;
  pulseDuration = 10.0;
  driveKind = pulseDrive;
  driveFrequency = 0.1;
  driveMode = 0;
  driveOffTime = 0;
  springConstant = defaultSpringConstant;
  dampingRate = 0;
  solutionMethod = 1;
  plotType = 2;
  displayEvery = 10;
  curveType1 = 1;
  curveType2 = 1;
  // Points 3 and 21: the masses 2 and 20 that the options screen shows.
  atomIndex1 = 3;
  atomIndex2 = 21;
  farEnd = absorbingEnd;
}

// Abscissa of the traces: entry k holds sample number k - 1.
void FillSampleAxis() {
  for (int k = 1; k <= sampleLength; ++k) sampleAxis[k] = k - 1;
}

static void ClearPointArray(PointArray& a) { std::fill(std::begin(a), std::end(a), 0.0); }

void ResetModelState() {
  massCount = 0;
  spacing = leftMass = rightMass = 0;
  leftStiffness = rightStiffness = leftRestLength = rightRestLength = 0;
  barWidth = dt = pulseAmplitude = pulseDuration = crossingTime = 0;
  delaySteps = 0;
  driveKind = driveMode = 0;
  driveFrequency = springConstant = dampingRate = driveOffTime = 0;
  drive = DriveRecord{};
  for (PointArray* a : {&posX, &posY, &velX, &velY, &accX, &accY, &masses, &stiffness, &restLength})
    ClearPointArray(*a);
  stepCount = 0;
  simTime = sampleTime = 0;
  ringIndex = sampleIndex = 0;
  pulseEnded = false;
  for (RealArray* a : {&sampleAxis, &trace1, &trace2, &ringX, &ringY, &ringVX, &ringVY}) a->fill(0.0);
  solutionMethod = plotType = displayEvery = farEnd = 0;
  atomIndex1 = atomIndex2 = curveType1 = curveType2 = 0;
  graphYMax = graphYMin = 0;
}
