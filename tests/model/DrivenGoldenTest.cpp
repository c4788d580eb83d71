// Regression runs of a standing wave: the template string with a fixed far
// end driven at its third own frequency, gamma 0.05 / s, both methods,
// recorded once the resonance, damping and stability tests passed (the
// midpoint rows again once its step took the driven end at the step's start
// and half, the two methods now within 1 % of each other): y of points 2, 10
// and 20 and vy of point 16 every 2000 steps (40 s), in m and m/s.
#include <gtest/gtest.h>

#include "tests/model/DrivenFixture.h"
#include "tests/model/ModelFixture.h"

namespace {

struct DrivenRow {
  int step;
  Real y2, y10, y20, vy16;
};

struct DrivenGolden {
  int16_t method;
  DrivenRow rows[5];
};

const DrivenGolden drivenGolden[] = {
    {midpointMethod, {
        {2000, -0.0016611295088316269, 0.00014425571722375224, 3.9022937937393978e-05, 0.0015924576248079016},
        {4000, -0.0014558667436185306, 0.00096658631280092185, -0.00038388896478477711, 0.0031813395597389436},
        {6000, -8.3883011182730153e-05, 0.0016717020951775268, -0.0013160566165438122, 0.0026245631836776611},
        {8000, 0.001374944284616951, 0.0015745257864018302, -0.0014948712524513465, 0.00030121837901501595},
        {10000, 0.0020398402956399854, 0.00056226024382492041, -0.00082941240231768944, -0.0023016099532077029},
    }},
    {verletMethod, {
        {2000, -0.0016601035273123357, 0.00014501993115235648, 3.8257401983365597e-05, 0.0015944175383927187},
        {4000, -0.0014555558071675761, 0.00096746957475531451, -0.00038418968592309122, 0.0031819196239446994},
        {6000, -8.3242049370066602e-05, 0.0016720947665296573, -0.0013172454878802029, 0.0026236602020415431},
        {8000, 0.0013750217117705725, 0.001574574962511701, -0.0014949676805577159, 0.00029804538031696746},
        {10000, 0.0020391825302220044, 0.00056144702489009841, -0.00082855579435389421, -0.0023043892033073146},
    }},
};

}  // namespace

// 1e-13 m, as the pulse's golden runs: far below the physics, above the last
// digits that compilers may round differently (over 10,000 steps of a swing
// that grows to several amplitudes, 1e-13 still holds).
TEST(Golden, DampedStandingWaveTrajectory) {
  for (const DrivenGolden& g : drivenGolden) {
    DrivenString s;
    s.gamma = 0.05;
    s.mode = 3;
    StartDriven(s, g.method);
    EXPECT_DOUBLE_EQ(driveFrequency, 0.12197145199456945) << MethodName(g.method);
    int step = 0;
    for (const DrivenRow& row : g.rows) {
      while (step < row.step) {
        AdvanceDriven();
        ++step;
      }
      EXPECT_NEAR(posY[2], row.y2, 1e-13) << MethodName(g.method) << ", step " << step;
      EXPECT_NEAR(posY[10], row.y10, 1e-13) << MethodName(g.method) << ", step " << step;
      EXPECT_NEAR(posY[20], row.y20, 1e-13) << MethodName(g.method) << ", step " << step;
      EXPECT_NEAR(velY[16], row.vy16, 1e-13) << MethodName(g.method) << ", step " << step;
    }
  }
}
