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
void EditField(InputScreen& screen, int16_t& current, EditCode& code, std::string& leaveKey);
void NextField(const InputScreen& screen, int16_t& current);
void PrevField(const InputScreen& screen, int16_t& current);
void NextLineField(const InputScreen& screen, int16_t& current);
void PrevLineField(const InputScreen& screen, int16_t& current);
void SetTextAttributes();
