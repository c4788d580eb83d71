#include "model/FarEnds.h"

#include <cmath>
#include "model/Guards.h"

// A fixed end stands at rest at (20 m, 0); a free end is a massless ring on a
// frictionless vertical rod at x = 20 m: with no mass, no net force may act on
// it, so the last spring must lie level and the ring is always at point N's
// height (that spring then pulls point N only along the string).
void PlaceReflectingEnd(StringState& s, PointArray& xs, PointArray& ys, int16_t n) {
  if (s.farEnd == fixedEnd) {
    xs[n + 1] = farEndX;
    ys[n + 1] = 0;
  } else if (s.farEnd == freeEnd) {
    xs[n + 1] = farEndX;
    ys[n + 1] = ys[n];
  }
}

namespace {

// The far end's lag behind point N in steps, crossingTime / dt, bounded to
// what the ring holds (0..400 steps back); NaN and a zero step give bounds.
Real FarEndLagSteps(StringState& s) {
  Real lag = s.dt != 0 ? s.crossingTime / s.dt : ringMaxLag;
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
void SetAbsorbingEnd(StringState& s, int16_t n) {
  Real lag = FarEndLagSteps(s);
  int16_t whole = static_cast<int16_t>(std::floor(lag));  // lag is finite, 0..400
  Real f = lag - whole;
  int16_t near = RingEntryBehind(s.ringIndex, whole);
  int16_t far = whole < ringMaxLag ? RingEntryBehind(s.ringIndex, whole + 1) : near;
  s.posX[n + 1] = Between(s.ringX, near, far, f);
  s.posY[n + 1] = Between(s.ringY, near, far, f);
  s.velX[n + 1] = Between(s.ringVX, near, far, f);
  s.velY[n + 1] = Between(s.ringVY, near, far, f);
}

// A fixed end at rest; a free end's ring moves up and down with point N.
void SetReflectingEnd(StringState& s, int16_t n) {
  PlaceReflectingEnd(s, s.posX, s.posY, n);
  s.velX[n + 1] = 0;
  s.velY[n + 1] = s.farEnd == freeEnd ? s.velY[n] : 0;
}

void RecordPointN(StringState& s, int16_t n) {
  s.ringIndex = (s.ringIndex >= 0 && s.ringIndex < ringLength) ? s.ringIndex + 1 : 1;
  s.ringX[s.ringIndex] = s.posX[n] + s.spacing;
  s.ringY[s.ringIndex] = s.posY[n];
  s.ringVX[s.ringIndex] = s.velX[n];
  s.ringVY[s.ringIndex] = s.velY[n];
}

}  // namespace

void SetFarEnd(StringState& s) {
  int16_t n = ActiveMassCount(s);
  RecordPointN(s, n);
  if (FarEndReflects(s.farEnd)) SetReflectingEnd(s, n);
  else SetAbsorbingEnd(s, n);
}

// 20.0 is point N's place plus one spacing, (N - 1) h + h.
void StartFarEnd(StringState& s) {
  for (int i = 1; i <= ringLength; ++i) {
    s.ringX[i] = farEndX;
    s.ringY[i] = 0;
    s.ringVX[i] = 0;
    s.ringVY[i] = 0;
  }
}
