#pragma once
// Input screens written as text templates, parsed into positioned elements.
#include <cstdint>
#include <string>

constexpr int16_t Label = 0;
constexpr int16_t TextField = 1;
constexpr int16_t NumberField = 2;
constexpr int16_t OptionButton = 3;

struct ScreenElement {
  int16_t line = 0;
  int16_t column = 0;
  int16_t kind = 0;
  std::string text;  // at most 80 characters
};

constexpr int16_t maxElements = 50;
constexpr int16_t maxTemplateLines = 25;
// Element 0 is the header: line = elementCount; after a run kind = exitField and
// text = exitKey.
struct InputScreen {
  ScreenElement element[maxElements + 1];
  // Up and Down leave the screen (exit keys "Up" and "Down") rather than move
  // between lines: for a screen that moves a choice of its own with them.
  bool upDownLeave = false;
};

extern std::string templateLines[maxTemplateLines + 1];  // 1..25

void ParseInputScreen(InputScreen& screen, int16_t n);
void UpperCaseText(std::string& text);
