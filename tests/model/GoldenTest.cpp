// A regression run of the template data (N 30, 0.2 and 0.2 kg, 1.5 mm, 2 s,
// dt 0.02), recorded once the physics tests passed: y of points 2, 10, 20 and
// 31 (the far end) and vy of point 16, every 100 steps, in m and m/s.
#include <gtest/gtest.h>

#include "tests/model/ModelFixture.h"

namespace {

struct GoldenRow {
  int step;
  Real y2, y10, y20, y31, vy16;
};

const GoldenRow golden[] = {
    {100, 0.00035528818214785853, 4.4417724118485744e-09, 2.9372463929249233e-24, 5.6205905851034391e-51, 3.2435818736012948e-16},
    {200, 0.0014405176040484865, 4.8079473981863034e-05, 2.5307767321393903e-13, 1.1213692871958091e-29, 2.2921164859654512e-08},
    {300, 0.00079140808751088272, 0.00073613569134922544, 6.9117577827600567e-08, 4.2091239856974808e-19, 4.6049559733537629e-05},
    {400, 5.7993201674789667e-05, 0.0014685993529734605, 4.4156019690867008e-05, 1.7090495358651272e-12, 0.0004787222395652286},
    {500, 6.4567545554074332e-07, 0.00038412608436471204, 0.00067659579357611909, 3.5971711558559284e-08, 0.00012494845800852382},
    {600, -8.3763586220119936e-08, 1.185125469727119e-05, 0.0014850024088003417, 1.7310053998856952e-05, -0.00060736612918491236},
    {700, 7.3319569559939715e-08, -4.2557371392723123e-07, 0.00042811367190641363, 0.00042659169720417084, -6.1949480536183395e-05},
    {800, -5.6236968407311713e-08, 4.1055372261388843e-07, 1.1637614783370049e-05, 0.0014524177610350777, -1.1036397399094351e-06},
};

}  // namespace

// 1e-13 m is 1e-10 of the amplitude: far below any change of the physics, far
// above the last digit, which compilers may legitimately round differently.
TEST(Golden, TemplateDataTrajectory) {
  StartRun(templateData);
  int step = 0;
  for (const GoldenRow& row : golden) {
    while (step < row.step) {
      Advance();
      ++step;
    }
    EXPECT_NEAR(posY[2], row.y2, 1e-13) << "step " << step;
    EXPECT_NEAR(posY[10], row.y10, 1e-13) << "step " << step;
    EXPECT_NEAR(posY[20], row.y20, 1e-13) << "step " << step;
    EXPECT_NEAR(posY[31], row.y31, 1e-13) << "step " << step;
    EXPECT_NEAR(velY[16], row.vy16, 1e-13) << "step " << step;
  }
}
