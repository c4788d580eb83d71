// The three far ends: absorbing (tested with the physics of the string), fixed
// and free. A pulse comes back upside down from a fixed end and upright from a
// free one, at its full size; a string closed by either keeps its energy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include "tests/model/ModelFixture.h"

namespace {

void StartRunWithEnd(const StringData& d, int16_t method, int16_t end) {
  StartRun(d, method);
  farEnd = end;
}

}  // namespace

// The template pulse watched a quarter of the string from the far end (point
// 23 of 30, 5.3 m from it): the incident peak passes at about 13 s, the
// reflection at about 19.5 s, and the one turned round at the driven end only
// after 35 s. Reflected over incident: -1 for a fixed end, +1 for a free one,
// within 0.02 (the lattice spreads the pulse a little on its way).
TEST(FarEnd, FixedInvertsAndFreeKeepsTheReflectedPulse) {
  const int watched = 1 + 3 * templateData.n / 4;
  struct Case {
    int16_t end;
    Real ratio;
  } cases[] = {{fixedEnd, -1}, {freeEnd, 1}};
  for (int16_t method : {midpointMethod, verletMethod}) {
    for (Case c : cases) {
      StartRunWithEnd(templateData, method, c.end);
      Real incident = 0, reflected = 0;
      while (simTime < 30) {
        Advance();
        Real y = posY[watched];
        if (simTime < 16.25) incident = std::max(incident, y);
        else if (std::fabs(y) > std::fabs(reflected)) reflected = y;
      }
      std::printf("%s, end %d: reflected %.4f of the incident peak\n", MethodName(method), c.end, reflected / incident);
      EXPECT_NEAR(reflected / incident, c.ratio, 0.02) << MethodName(method) << " end " << c.end;
      EXPECT_GT(incident, 0.9 * pulseAmplitude);
    }
  }
}

// The ends as the step leaves them: a fixed end at rest at (20 m, 0); a free
// end's ring at x = 20 m, level with point N and moving with it, holding no
// kinetic energy (it has no mass).
TEST(FarEnd, EachEndStandsWhereItsPhysicsPutsIt) {
  for (int16_t method : {midpointMethod, verletMethod}) {
    for (int16_t end : {fixedEnd, freeEnd}) {
      StartRunWithEnd(templateData, method, end);
      while (simTime < 14) Advance();
      ASSERT_NE(posY[30], 0);
      EXPECT_EQ(posX[31], 20.0);
      EXPECT_EQ(velX[31], 0);
      EXPECT_EQ(posY[31], end == fixedEnd ? 0 : posY[30]);
      EXPECT_EQ(velY[31], end == fixedEnd ? 0 : velY[30]);
      EXPECT_EQ(KineticEnergy(31), 0) << MethodName(method) << " end " << end;
    }
  }
}

// Closed by a fixed or a free end, the string loses nothing: with Verlet the
// total energy stays near its value when the drive ended (12 s, the pulse then
// below 1e-6 of A), over 1000 s of reflections back and forth. What it wanders
// by is the method's shifted energy, which grows as dt^2: measured 3.6e-5 at
// dt 0.02, 8.9e-4 at 0.1 and 8.3e-3 at 0.3 for both ends. A free end that
// the step left off point N's level (drifted with a velocity point N no longer
// has) would let it wander by 6.8e-4, 7 % and 78 %.
TEST(FarEnd, ReflectingEndsKeepTheEnergy) {
  struct Case {
    Real step, allowed;
  } cases[] = {{0.02, 1e-4}, {0.1, 2e-3}, {0.3, 2e-2}};
  for (int16_t end : {fixedEnd, freeEnd}) {
    for (const Case& c : cases) {
      StartRunWithEnd({30, 0.2, 0.2, 1.5, 2.0, c.step}, verletMethod, end);
      while (simTime < 12) Advance();
      const Real start = TotalEnergy();
      Real drift = 0;
      while (simTime < 1012) {
        Advance();
        drift = std::max(drift, std::fabs(TotalEnergy() - start) / start);
      }
      std::printf("end %d, dt %.2f: energy within %.2e of its value at 12 s\n", end, c.step, drift);
      EXPECT_LT(drift, c.allowed) << "end " << end << ", dt " << c.step;
    }
  }
}

// The absorbing end takes Verlet's coarse steps too: the template pulse's echo
// at point 4 (as in the physics tests: the largest |y| from 15 s to 45 s over
// the incident peak) measured 0.34 %, 0.96 % and 1.5 % at dt 0.1, 0.2 and 0.3.
// The step works out the last spring's pull again once the ring has set the
// end; with the pull of the end's drifted place the echo doubles (0.54 %,
// 1.9 %, 3.4 %).
TEST(FarEnd, AbsorbingEndTakesVerletsCoarseSteps) {
  struct Case {
    Real step, allowed;
  } cases[] = {{0.1, 0.005}, {0.2, 0.014}, {0.3, 0.022}};
  for (const Case& c : cases) {
    StartRunWithEnd({30, 0.2, 0.2, 1.5, 2.0, c.step}, verletMethod, absorbingEnd);
    Real incident = 0, echo = 0;
    while (simTime < 45) {
      Advance();
      Real& largest = simTime < 15 ? incident : echo;
      largest = std::max(largest, std::fabs(posY[4]));
    }
    std::printf("dt %.2f: echo %.2e of the incident peak\n", c.step, echo / incident);
    EXPECT_LT(echo / incident, c.allowed) << "dt " << c.step;
  }
}
