#pragma once
#include "model/ModelState.h"
// Trace samples of the chosen atoms and the energies of points and springs.
#include <cstdint>
#include "platform/Types.h"

void RecordSample(StringState& s);
// The steps made since the last sample, by the times of the two.
int32_t StepsSinceSample(StringState& s);
// Makes the next sample begin a new sweep at the left (after a change of the
// interval between samples); the last sample stays as the sweep's first point.
void StartNewSweep(StringState& s);
// The string's energy, J: the moving points 2..N and the springs 1..N. The
// driven end and the far end are its boundary, their places given from
// outside (the drive; held, a massless ring, or a copy of point N that stands
// for the string beyond): they hold none of it.
//
// The springs have zero rest length, so each pulls with K times its extension
// vector and the motion across the string (y) is separate from the motion
// along it (x): the energy splits exactly into the two, and only the motion
// across is driven. Along the string nothing moves but the rounding of the
// straight places (femtometres, some 1e-27 J), which would otherwise swamp a
// wave of a nanometre. So the energies are those of the motion across,
// worked out from the displacements from rest, y = 0: a point's m vy^2 / 2, a
// spring's K (y_(i+1) - y_i)^2 / 2, exactly proportional to the square of the
// amplitude. A spring with a rest length couples the two motions: it holds
// K ((L - L0)^2 - (h - L0)^2) / 2, measured from the straight string, and its
// end points' motion along the string counts too.
Real KineticEnergy(StringState& s, int16_t i);  // point i, 0 off points 2..N
Real SpringEnergy(StringState& s, int16_t i);   // spring i, 0 off springs 1..N
Real StringKineticEnergy(StringState& s);     // the sum over points 2..N
Real StringPotentialEnergy(StringState& s);   // the sum over springs 1..N
Real StringEnergy(StringState& s);            // the two together
