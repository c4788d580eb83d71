#pragma once
// The string's own frequencies and mode shapes: the standing waves of the
// moving points 2..N with the driven end held (a driven end is a node at
// resonance) and the far end fixed or free. They solve K v = omega^2 M v for
// the tridiagonal spring matrix K and the diagonal mass matrix M. Computed once
// per accepted string into fixed tables, never per frame.
#include <cstdint>
#include "model/ModelState.h"



// The modes of the current string (massCount, the per-point masses of points
// 2..N, every spring of constant k) with the far end `end`: freeEnd gives a
// free end's modes, any other value a fixed end's (an absorbing end has no
// standing waves; its callers may take the fixed end's modes as a basis). A
// string with no moving point (N = 1), a mass that is not positive and finite,
// a spring constant that is not, or a solver that does not converge leaves the
// table empty (count 0). Neither allocates.
//   ComputeOwnModes: the frequencies and the mode shapes.
//   ComputeOwnFrequencies: the frequencies alone, in less than half the time
//   (hasShapes false, every shape entry 0).
void ComputeOwnModes(StringState& s, Real k, int16_t end);
void ComputeOwnFrequencies(StringState& s, Real k, int16_t end);

// The frequencies of the current string as ComputeOwnFrequencies gives them,
// solved only when the table does not already hold this string's (the same
// N, point masses, k and far end; its shapes, if any, are then kept).
void UpdateOwnFrequencies(StringState& s, Real k, int16_t end);
// The frequencies and the shapes of the current string, as ComputeOwnModes
// gives them, solved only when the table lacks this string's shapes.
void UpdateOwnModes(StringState& s, Real k, int16_t end);
// Whether the table holds the modes of the current string with k and `end`.
bool OwnModesCurrent(StringState& s, Real k, int16_t end);

// The far end whose modes describe a string with the far end `farEndKind`: a
// free end's own, otherwise the fixed end's (for an absorbing end a basis).
int16_t ModeBasisEnd(int16_t farEndKind);
