#pragma once
// Graphics start-up, the top strip's message line, boxes, beep, fatal errors,
// and number formatting.
#include <cstdint>
#include <string>
#include <string_view>
#include "platform/Types.h"

// Program-wide settings with their initial values.
extern int16_t graphDriver;       // 0 detect; the program requests 9 (VGA)
extern int16_t graphMode;         // the program requests 1 (640 x 350, two pages)
extern bool graphicsOpen;
extern int16_t charWidth;         // 8
extern int16_t lineHeight;        // 20 (9 on CGA, MCGA, EGA64)
extern int16_t textColor;         // 15
extern int16_t blinkRounds;       // 1000 (500 on CGA, MCGA, EGA64)
extern int16_t backgroundColor;   // 0
extern int16_t labelFont;         // 0
extern int16_t labelCharSize;     // 1
extern int16_t menuFont;          // 0
extern int16_t menuCharSize;      // 1
extern int16_t boxColor;          // 1
extern int16_t foregroundColor;   // 15

// The characters the message line shows: the bar runs from x 0 to 638 and its
// text starts in the second column (x 8), so 78 characters end at x 631,
// inside its outline. ShowMessage cuts a longer text there.
inline constexpr size_t messageRoom = 78;

// The one-line version banner that ShowBanner shows.
extern const char* const toolkitBanner;

void StartGraphics();
void StopGraphics();
void FullScreenViewport();
void ClearScreen();
void ShowMessage(std::string_view text);
[[noreturn]] void FatalError(std::string_view text);
void WaitKey();  // one whole key: a character, or 0 and its scan code
void Beep();
void ShowBanner();
void DrawBox(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t outlineColor, int16_t fillColor);
void DrawCaptionBox(int16_t x, int16_t y, int16_t highlight, std::string_view caption);
void DrawDateBox();
std::string DateText();
std::string NumToStr(Real x, int16_t width, int16_t decimals);

// Puts every setting, table and flag of the screen toolkit base (this file, the
// viewports and scales, the mouse) back to its initial value, so that several
// programs can run one after another in one process.
void ResetScreenSettings();
