/*
 * Scales the free points' velocities in place, leaving positions alone.
 */
#include "model/Damping.h"

// Point 1 is skipped: MoveDrivenEnd sets its velocity.
void DampVelocities(StringState& s, int16_t n, Real factor) {
  for (int i = 2; i <= n; ++i) {
    s.velX[i] *= factor;
    s.velY[i] *= factor;
  }
}
