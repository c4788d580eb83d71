#pragma once
// Editing an input screen in place, and reading its values back.
#include <cstdint>
#include <string>
#include "platform/Types.h"
#include "toolkit/InputTemplates.h"

void RunInputScreen(InputScreen& screen);
// The same run with the cursor starting on field `startField` (used to send the user
// back to a refused value); a startField that is not a field or button starts on the first.
void RunInputScreenFrom(InputScreen& screen, int16_t startField);
bool LeftWithEscape(const InputScreen& screen);
Real ReadNumber(const InputScreen& screen, int16_t k);
// ReadNumber that also tells whether the text was a number in a number field
// (the message and beep are the same).
Real ReadNumberChecked(const InputScreen& screen, int16_t k, bool& ok);

// The navigation code of one EditField call.
enum class EditCode { Next, Back, Up, Down, Stay, Leave };
// The pieces of RunInputScreen, exposed for tests.
// The code is left as the caller set it (RunInputScreen sets Next) unless a key or
// click changes it; on Leave, leaveKey holds the key's name.
void EditField(InputScreen& screen, int16_t& current, EditCode& code, std::string& leaveKey);
void NextField(const InputScreen& screen, int16_t& current);
void PrevField(const InputScreen& screen, int16_t& current);
void NextLineField(const InputScreen& screen, int16_t& current);
void PrevLineField(const InputScreen& screen, int16_t& current);
void SetTextAttributes();

// What ended one wait of the blinking cursor.
enum class BlinkEvent { None, Key, Release };
// Blinks the cell (column, row) between its normal look `kind` and its cursor look
// until a key waits (not read) or a mouse button is released; the cell is left in
// its normal look.
BlinkEvent WaitBlinking(int16_t column, int16_t row, int16_t kind, char character);
// The field or button where WaitBlinking last saw the mouse button released: on a
// hit, current and position (from 1, the clicked character) are set.
void FieldAtMouse(const InputScreen& screen, int16_t& current, int16_t& position, bool& hit);
// The window's idle yield per polling pass while the cursor blinks: the window
// makes a waiting pass last that long, so with blinkRounds 1000 a phase lasts
// about 0.4 s and the cursor blinks a little more than once a second.
constexpr int blinkPassYieldMicros = 400;
