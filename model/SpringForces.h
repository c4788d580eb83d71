#pragma once
// The spring forces on the free points. Every spring j joins points j and j+1
// with the constant stiffness[j] and the rest length restLength[j].
#include <cmath>
#include "model/ModelState.h"

// The factor (1 - L0 / L) that turns a spring's extension vector into its force
// K (L - L0) along the spring. A zero-rest-length spring pulls with K times its
// full extension vector, whatever its length (factor 1, also at L = 0); a
// spring with L0 > 0 squeezed to length 0 has no direction and pulls nowhere.
inline Real SpringFactor(Real l0, Real dx, Real dy) {
  if (l0 == 0) return 1;
  Real length = std::sqrt(dx * dx + dy * dy);
  if (!(length > 0)) return 0;
  return 1 - l0 / length;
}

// The pull of spring j, stretched from (xa, ya) to (xb, yb), on its left end:
//   T_j = K_j (r_b - r_a) (1 - L0_j / L_j); its right end feels -T_j.
inline void SpringPull(StringState& s, int j, Real xa, Real ya, Real xb, Real yb, Real& pullX, Real& pullY) {
  Real dx = xb - xa, dy = yb - ya;
  Real c = s.stiffness[j] * SpringFactor(s.restLength[j], dx, dy);
  pullX = c * dx;
  pullY = c * dy;
}

// 1 / m for Newton's a = F / m, as both steps take it: a point without
// positive mass is not accelerated, so a zero mass never divides.
inline Real InverseMass(Real mass) { return mass > 0 ? 1 / mass : 0; }

// Spring forces on the free points 2..N for the positions (xs, ys) with the
// driven end at (0, y1); fx and fy at every other index are left alone.
void SpringForces(StringState& s, const PointArray& xs, const PointArray& ys, PointArray& fx, PointArray& fy, Real y1);

// The spring forces at time t: the driven end is placed where the drive has it
// (and given its velocity, Drive.h), then the springs pull on the free points.
void ComputeForces(StringState& s, const PointArray& xs, const PointArray& ys, PointArray& fx, PointArray& fy, Real t);
