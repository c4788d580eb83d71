#pragma once
// The run's numbers as comma-separated rows: the state of the string s, and
// the energies of its own modes.
#include <cstdio>

#include "model/ModelState.h"

// The header of the run's numbers: t, y0 ... yN, ke, pe, work, damped, absorbed.
void WriteCsvHeader(FILE* stream, StringState& s);
// One row of the model's present state: the time (s), the displacement of
// every point (mm), the string's kinetic energy (points 2..N) and potential
// energy (springs 1..N) as the balance counts them (J, Samples.h), each as
// the shortest text that reads back as the same double; then the energy balance so far (J): the work the driven end
// has done, the energy damping has taken and the energy an absorbing end has
// carried out (EnergyBalance.h).
void WriteCsvRow(FILE* stream, StringState& s);
// The energies of the string's own modes: the header t, e1 ... e<N-1>, and one
// row of the present state (s, then J) projected on the modes of
// UpdateModeBasis, which the caller has made current.
void WriteModesCsvHeader(FILE* stream, StringState& s);
void WriteModesCsvRow(FILE* stream, StringState& s);
