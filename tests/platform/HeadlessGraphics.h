#pragma once
// A fixture for the graphics library on the headless backend: opened afresh
// (both pages cleared, every setting at its start) before each test.
#include <gtest/gtest.h>

#include "platform/Graphics.h"
#include "platform/headless/Headless.h"

class HeadlessGraphics : public ::testing::Test {
 protected:
  void SetUp() override {
    UseHeadlessBackend();
    int16_t driver = VGA, mode = VGAMed;
    InitGraph(driver, mode, "");
    ASSERT_EQ(GraphResult(), grOk);
  }
};
