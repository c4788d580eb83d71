#include "model/SpringForces.h"

#include "model/Drive.h"
#include "model/Guards.h"

// F_i = -K_{i-1} (r_i - r_{i-1}) (1 - L0_{i-1}/L_{i-1}) - K_i (r_i - r_{i+1}) (1 - L0_i/L_i),
// with spring 1 spanning from the driven end (0, y1) to xs[2]. Each spring's
// pull T_j is worked out once and acts on both its ends (F_i = T_i - T_{i-1}),
// which is the same sum. The positions are only read, each before any force is
// written, so even aliased arrays are safe.
void SpringForces(StringState& s, const PointArray& xs, const PointArray& ys, PointArray& fx, PointArray& fy, Real y1) {
  int16_t n = ActiveMassCount(s);
  Real pullXLeft = 0, pullYLeft = 0;
  SpringPull(s, 1, 0, y1, xs[2], ys[2], pullXLeft, pullYLeft);
  for (int i = 2; i <= n; ++i) {
    Real pullX = 0, pullY = 0;
    SpringPull(s, i, xs[i], ys[i], xs[i + 1], ys[i + 1], pullX, pullY);
    fx[i] = pullX - pullXLeft;
    fy[i] = pullY - pullYLeft;
    pullXLeft = pullX;
    pullYLeft = pullY;
  }
}

void ComputeForces(StringState& s, const PointArray& xs, const PointArray& ys, PointArray& fx, PointArray& fy, Real t) {
  SpringForces(s, xs, ys, fx, fy, MoveDrivenEnd(s, xs, ys, t));
}
