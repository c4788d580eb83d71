#include "model/ModelState.h"

#include <memory>

// The starting values. The per-point arrays, the spacing, the bar width and the
// far-end delay are left alone: they follow from the string data when derived.
void SetDefaults(StringState& s) {
  s.graphYMax = 2.0;
  s.graphYMin = -2.0;
  s.leftMass = 0.2;
  s.rightMass = 0.2;
  s.leftStiffness = 1.2;
  s.rightStiffness = 1.2;
  s.leftRestLength = 0;
  s.rightRestLength = 0;
  s.massCount = 5;
  s.dt = 0.05;
  s.pulseAmplitude = 1.5;
  s.pulseDuration = 10.0;
  s.driveKind = pulseDrive;
  s.driveFrequency = 0.1;
  s.driveMode = 0;
  s.driveOffTime = 0;
  s.springConstant = defaultSpringConstant;
  s.dampingRate = 0;
  s.solutionMethod = 1;
  s.plotType = 2;
  s.displayEvery = 10;
  s.curveType1 = 1;
  s.curveType2 = 1;
  // Points 3 and 21: the masses 2 and 20 that the options screen shows.
  s.atomIndex1 = 3;
  s.atomIndex2 = 21;
  s.farEnd = absorbingEnd;
}

// Abscissa of the traces: entry k holds sample number k - 1.
void FillSampleAxis(StringState& s) {
  for (int k = 1; k <= sampleLength; ++k) s.sampleAxis[k] = k - 1;
}

// Made again in place: a state is some 100 KB, too much for a temporary on
// the browser's stack.
void ResetModelState(StringState& s) {
  std::destroy_at(&s);
  std::construct_at(&s);
}
