// Regression runs of a standing wave: the template string with a fixed far
// end driven at its third own frequency, gamma 0.05 / s, both methods,
// recorded once the resonance, damping and stability tests passed: y of points
// 2, 10 and 20 and vy of point 16 every 2000 steps (40 s), in m and m/s.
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
        {2000, -0.001658582241355388, 0.00013269790157407842, 4.8513415242483906e-05, 0.0015794025700770671},
        {4000, -0.0014656328501137759, 0.00095635842809061421, -0.00037405898187380007, 0.0031804295811414321},
        {6000, -9.915382335022119e-05, 0.0016684133541125647, -0.0013101702912221257, 0.0026422624789452344},
        {8000, 0.0013633607931083219, 0.0015810699550261051, -0.0014978853280689138, 0.00032896252263895514},
        {10000, 0.0020386893651417378, 0.00057536962619863727, -0.00083951812804297058, -0.0022794860565840589},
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
