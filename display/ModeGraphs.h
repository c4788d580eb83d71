#pragma once
// Plot type 3: the energy in each of the string's own modes as bars, in the
// energy graph's colours (potential below, kinetic on top), over the modes'
// frequencies against their number (the string's dispersion), with the
// straight line a continuous string would give and the drive's frequency.
#include "platform/Types.h"

// The modes of the string and far end in use (solved only when they changed),
// the bars' scale (starting at energyRange, microjoule) and the frequencies'.
void SetUpModeGraphs(Real energyRange);
// The frequency axis again for the own frequencies of a new K, the bars' range
// kept.
void FollowNewOwnFrequencies();
// The static part: the bars' frame and the frequencies, drawn once.
void DrawModeGraphFrames();
// Every frame: the string projected on its modes and the bars drawn.
void DrawModeGraphs();
// Whether the driven end is away from rest, so that the bars are those of the
// string as if held there.
bool DriveMoving();
