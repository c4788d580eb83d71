#pragma once
// Shared fixture of the display tests: a fresh headless platform, toolkit, model
// and display state for every test, graphics opened as the program opens them,
// and a derived string at rest. A failing test leaves the visible page as PNG.
#include <gtest/gtest.h>

#include "display/GoPace.h"

#include <cstdint>
#include <string>
#include <vector>

#include "display/GraphScreen.h"
#include "display/ProgramString.h"
#include "model/Derivation.h"
#include "model/ModelState.h"
#include "model/Pulse.h"
#include "platform/Graphics.h"
#include "platform/System.h"
#include "output/Png.h"
#include "platform/headless/Headless.h"
#include "tests/common/ScalePixel.h"
#include "toolkit/InputDrawing.h"
#include "toolkit/Screen.h"
#include "toolkit/Viewports.h"
#include "tests/common/ResetLayers.h"
#include "tests/common/RunCaught.h"

struct StringData {
  int16_t n = 30;
  Real leftKg = 0.2, rightKg = 0.2;
  Real amplitudeMm = 1.5, durationS = 2, dtS = 0.02;
};


class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override { OpenGraphics(); }

  void TearDown() override {
    if (!HasFailure()) return;
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("display.") + info->test_suite_name() + "." + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    WritePagePng(VisualPage(), std::string(VENTARIS_TEST_OUTPUT) + "/" + name + ".png");
  }

  // Go's pictures each make the steps to the next sample, so that a test
  // counts steps by pictures.
  static void OpenGraphics() {
    ResetEveryLayer();
    goPace.picturePerSample = true;
    graphDriver = VGA;
    graphMode = VGAMed;
    StartGraphics();
    viewportFillColor = 0;
    SetDefaults();
    FillSampleAxis();
    UseString(StringData{});
  }

  // The data screen's conversion and what follows an accepted entry.
  static void UseString(const StringData& d) {
    massCount = d.n;
    leftMass = d.leftKg;
    rightMass = d.rightKg;
    pulseAmplitude = d.amplitudeMm / 1000;
    pulseDuration = d.durationS;
    dt = d.dtS;
    DeriveString();
    InitialState();
    SetUpGraphScreen();
  }

  static int Pixel(int x, int y) { return PagePixel(ActivePage(), x, y); }

  // The pixels of an absolute rectangle of a page, row by row.
  static std::vector<uint8_t> Region(int page, int x1, int y1, int x2, int y2) {
    std::vector<uint8_t> out;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) out.push_back(PagePixel(page, x, y));
    }
    return out;
  }

  // The top strip of the active page: the message line.
  static std::vector<uint8_t> MessageLine() { return Region(ActivePage(), 0, 0, GetMaxX(), 20); }

  // What the message line looks like with the given text.
  static std::vector<uint8_t> MessageLineWith(const std::string& text) {
    ShowMessage(text);
    return MessageLine();
  }
};
