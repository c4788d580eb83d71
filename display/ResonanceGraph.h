#pragma once
// Plot type 5, the resonance curve: the steady amplitude of the two followed
// masses against the drive's frequency from 0 to the highest frequency the
// string carries, from the own modes of the string with the damping in use
// (a fixed or a free far end; an absorbing end has no modes, and the graph
// says so), the own frequencies marked, and the running oscillator's
// frequency with the swing each mass reaches at it as a point that moves
// along as the live keys tune the drive.

// The curve of the string in use and its scale (when the graph screen is set up).
void SetUpResonanceGraph();
// The static part: the frame, its axes and captions.
void DrawResonanceFrame();
// Every frame: the curve again when the string, its damping or the amplitude
// changed, the own frequencies, and the drive's point.
void DrawResonanceGraph();
// Forgets the drive's measured swing (a new run).
void ResetResonanceGraph();
