#pragma once
// A headless screen with the InputPort below the top strip, as the data and options
// screens use it; key scripts written as text with <Name> for special keys; the
// data screen's template.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/Graphics.h"
#include "output/Png.h"
#include "platform/headless/Headless.h"
#include "toolkit/InputDrawing.h"
#include "toolkit/InputTemplates.h"
#include "toolkit/Screen.h"

namespace inputtest {

inline void StartInputScreen(bool mouse) {
  UseHeadlessBackend();
  ResetScreenSettings();
  ResetInputState();
  SetHeadlessMousePresent(mouse);
  graphDriver = VGA;
  graphMode = VGAMed;
  StartGraphics();
  DefineInputPort(0.0, 1.0, 0.0, 0.92);
}

inline InputScreen ParseLines(const std::vector<std::string>& lines) {
  for (std::string& line : templateLines) line.clear();
  for (size_t i = 0; i < lines.size(); ++i) templateLines[i + 1] = lines[i];
  InputScreen screen;
  ParseInputScreen(screen, static_cast<int16_t>(lines.size()));
  return screen;
}

inline std::vector<std::string> DataScreenTemplate() {
  return {
      "\"VENTARIS\" ",
      "",
      "\"DATA FOR STRING: \"",
      "    \"Number of masses N =\" 30+ \"N <= " + NumToStr(50.0, 0, 0),
      "    \"Masses:  left half = \"0.2+ \"kg    right half = \"0.2+ \"kg\" ",
      "",
      "\"DATA FOR PULSE: \"",
      "    \"amplitude   =\" 1.5++ \"mm",
      "    \"duration    =\" 2++ \"s\"",
      "",
      "\"DATA FOR NUMERICAL SOLUTION: \"",
      "     \"Integration time step  dt = \" 0.02+ \"s\"",
  };
}

// Scan codes of the extended keys a script can name.
inline int ScanCode(std::string_view name) {
  struct Named {
    std::string_view name;
    int scan;
  };
  static const Named names[] = {
      {"Up", 72},   {"Down", 80}, {"Left", 75},  {"Right", 77}, {"Ins", 82},  {"Del", 83},
      {"Home", 71}, {"End", 79},  {"PgUp", 73},  {"PgDn", 81},  {"STab", 15}, {"F1", 59},
      {"F2", 60},   {"F3", 61},   {"F4", 62},    {"F5", 63},    {"F6", 64},   {"F7", 65},
      {"F8", 66},   {"F9", 67},   {"F10", 68},   {"F11", 133},  {"AltX", 45},
  };
  for (const Named& n : names)
    if (n.name == name) return n.scan;
  ADD_FAILURE() << "unknown key <" << name << ">";
  return 0;
}

// Scripts keys: plain characters as they stand; <Ret>, <Esc>, <Tab>, <BS>, <#code>
// for a raw character code, and <Name> for an extended key.
inline void ScriptKeys(std::string_view keys) {
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] != '<') {
      ScriptKey(static_cast<unsigned char>(keys[i]));
      continue;
    }
    const size_t close = keys.find('>', i);
    const std::string_view name = keys.substr(i + 1, close - i - 1);
    i = close;
    if (name == "Ret") ScriptKey(13);
    else if (name == "Esc") ScriptKey(27);
    else if (name == "Tab") ScriptKey(9);
    else if (name == "BS") ScriptKey(8);
    else if (name[0] == '#') ScriptKey(static_cast<unsigned char>(std::stoi(std::string(name.substr(1)))));
    else ScriptExtendedKey(static_cast<unsigned char>(ScanCode(name)));
  }
}

// The pixels of the top strip, where the message line is drawn.
inline std::vector<uint8_t> MessageStrip() {
  std::vector<uint8_t> strip;
  for (int y = 0; y <= lineHeight / 2 + 10; ++y)
    for (int x = 0; x < screenWidth; ++x) strip.push_back(PagePixel(0, x, y));
  return strip;
}

// The strip as it looks with `text` in the message line (the screen is redrawn).
inline std::vector<uint8_t> StripShowing(std::string_view text) {
  ShowMessage(text);
  return MessageStrip();
}

// Absolute pixel at the centre of text cell (column, row) of the InputPort, for clicks.
inline int CellCentreX(int column) { return inputPortLeft + charWidth * (column - 1) + charWidth / 2; }
inline int CellCentreY(int row) { return inputPortTop + 2 + lineHeight * (row - 1) + lineHeight / 2; }

// Writes the visible page when the current test failed, for a look at the screen.
inline void SavePageIfFailed() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  if (info == nullptr || !::testing::Test::HasFailure()) return;
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  for (char& c : name)
    if (c == '/') c = '_';
  WritePagePng(0, std::string(VENTARIS_TEST_OUTPUT) + "/" + name + ".png");
}

}  // namespace inputtest
