#pragma once
// The rows of a resonance sweep: for each drive frequency the steady
// amplitude measured at the two followed masses and the amplitude the own
// modes give them.
#include <cstdio>

#include "model/ResonanceCurve.h"

// The header f,a<m1>,a<m2>,theory<m1>,theory<m2>, the masses named by their
// numbers on the screens (point - 1).
void WriteSweepHeader(FILE* stream, int16_t point1, int16_t point2);
// One row: the frequency (Hz) and the four amplitudes (mm), each the shortest
// text that reads back as the same double.
void WriteSweepRow(FILE* stream, const SweepPoint& point);
