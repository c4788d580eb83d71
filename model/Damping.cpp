/*
 * Shrinks or scales the string's motion in place, both components alike.
 */
#include "model/Damping.h"

void DampVelocities(int16_t n, Real factor) {
  // Ends 1 and n + 1 keep their velocities; n < 2 changes nothing.
  for (int i = 2; i <= n; ++i) {
    velX[i] *= factor;
    velY[i] *= factor;
  }
}
