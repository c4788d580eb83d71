#pragma once
// The string's state in its own modes: each mode's coordinate, its rate and
// its energy, projected from the displacements and velocities of points 2..N
// on the mass-normalised mode shapes of ownModes; and back from the modes to
// the displacements. Fixed tables only: cheap enough for every frame.
#include <cstdint>
#include "model/ModelState.h"
#include "model/OwnFrequencies.h"


// Projects the displacements y and velocities yDot of points 2..N (the other
// entries are not read) on the mode shapes of ownModes (ComputeOwnModes) into
// entries 1..count of modeEnergies. With the
// driven end at rest and the far end the modes belong to, total is the string's
// kinetic and spring energy; otherwise the modes are a basis for the string as
// if held at both ends. Allocates nothing.
void ProjectOnModes(StringState& s, const PointArray& y, const PointArray& yDot);

// The displacements y_i = sum_k q_k v_k[i] of points 2..N from the mode
// coordinates q (entries 1..ownModes.count); y's other entries are left alone.
// With the rates in place of q it gives the velocities.
void ShapeFromModes(StringState& s, const ModeArray& q, PointArray& y);

// Makes ownModes hold the shapes of the string in use (springConstant, the
// masses, the far end's basis, ModeBasisEnd(farEnd)), solving only when it
// holds another string's or no shapes: once per accepted string or far end,
// never per frame.
void UpdateModeBasis(StringState& s);
// The string as it stands (posY, velY) projected on that basis.
void ProjectStringOnModes(StringState& s);
