#pragma once
// The InputPort and the drawing of input-screen elements on a grid of cells.
#include <cstdint>
#include <string_view>
#include "platform/Types.h"
#include "toolkit/InputTemplates.h"

extern int16_t inputPortLeft, inputPortTop, inputPortRight, inputPortBottom;

extern int16_t inputPortColor;       // 1
extern int16_t inputTextColor;       // 15
extern int16_t inputFieldColor;      // 0
extern int16_t inputFieldTextColor;  // 15
extern int16_t labelBackColor;       // 0
extern int16_t fieldTextColor;       // 15
extern int16_t fieldBackColor;       // 15
extern int16_t buttonCursorColor;    // 7
// textColor lives with the other settings (toolkit/Screen.h).

// Display kinds beyond the element kinds.
constexpr int16_t TextFieldCursor = 4;
constexpr int16_t NumberFieldCursor = 5;
constexpr int16_t OptionButtonCursor = 6;
constexpr int16_t PlainText = 7;

void DefineInputPort(Real left, Real right, Real bottom, Real top);
void DrawInputPort();
void DrawInputScreen(const InputScreen& screen);
void DrawElement(int16_t column, int16_t row, int16_t kind, std::string_view text);
void CellToPixel(int16_t column, int16_t row, int16_t& x, int16_t& y);
void DrawCellText(int16_t column, int16_t row, std::string_view text);
void DrawCellBox(int16_t column, int16_t row, int16_t width, int16_t color);
void DrawOptionButton(int16_t column, int16_t row, bool filled);

// Puts the InputPort, the colours above (and textColor) and templateLines back to
// their initial values, so that several programs can run in one process.
void ResetInputState();
