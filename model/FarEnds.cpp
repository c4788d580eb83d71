#include "model/FarEnds.h"

#include <cmath>
#include "model/Guards.h"

// A fixed end stands at rest at (20 m, 0); a free end is a massless ring on a
// frictionless vertical rod at x = 20 m: with no mass, no net force may act on
// it, so the last spring must lie level and the ring is always at point N's
// height (that spring then pulls point N only along the string).
void PlaceReflectingEnd(PointArray& xs, PointArray& ys, int16_t n) {
  if (farEnd == fixedEnd) {
    xs[n + 1] = farEndX;
    ys[n + 1] = 0;
  } else if (farEnd == freeEnd) {
    xs[n + 1] = farEndX;
    ys[n + 1] = ys[n];
  }
}

namespace {

// The far end's lag behind point N in steps, crossingTime / dt, bounded to
// what the ring holds (0..400 steps back); NaN and a zero step give bounds.
Real FarEndLagSteps() {
  Real lag = dt != 0 ? crossingTime / dt : ringMaxLag;
  if (!(lag > 0)) return 0;
  if (!(lag < ringMaxLag)) return ringMaxLag;
  return lag;
}

Real Between(const RealArray& ring, int16_t near, int16_t far, Real f) {
  return f == 0 ? ring[near] : ring[near] + f * (ring[far] - ring[near]);
}

// The far end takes point N's state (x + h, y, vx, vy) exactly one crossing
// time late, as if the string went on past it, so a wave leaves instead of
// reflecting. The lag falls between two recorded steps: interpolate linearly
// between the ring entries on either side of it.
void SetAbsorbingEnd(int16_t n) {
  Real lag = FarEndLagSteps();
  int16_t whole = static_cast<int16_t>(std::floor(lag));  // lag is finite, 0..400
  Real f = lag - whole;
  int16_t near = RingEntryBehind(ringIndex, whole);
  int16_t far = whole < ringMaxLag ? RingEntryBehind(ringIndex, whole + 1) : near;
  posX[n + 1] = Between(ringX, near, far, f);
  posY[n + 1] = Between(ringY, near, far, f);
  velX[n + 1] = Between(ringVX, near, far, f);
  velY[n + 1] = Between(ringVY, near, far, f);
}

// A fixed end at rest; a free end's ring moves up and down with point N.
void SetReflectingEnd(int16_t n) {
  PlaceReflectingEnd(posX, posY, n);
  velX[n + 1] = 0;
  velY[n + 1] = farEnd == freeEnd ? velY[n] : 0;
}

void RecordPointN(int16_t n) {
  ringIndex = (ringIndex >= 0 && ringIndex < ringLength) ? ringIndex + 1 : 1;
  ringX[ringIndex] = posX[n] + spacing;
  ringY[ringIndex] = posY[n];
  ringVX[ringIndex] = velX[n];
  ringVY[ringIndex] = velY[n];
}

}  // namespace

void SetFarEnd() {
  int16_t n = ActiveMassCount();
  RecordPointN(n);
  if (FarEndReflects()) SetReflectingEnd(n);
  else SetAbsorbingEnd(n);
}

// 20.0 is point N's place plus one spacing, (N - 1) h + h.
void StartFarEnd() {
  for (int i = 1; i <= ringLength; ++i) {
    ringX[i] = farEndX;
    ringY[i] = 0;
    ringVX[i] = 0;
    ringVY[i] = 0;
  }
}
