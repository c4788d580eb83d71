// Graphics start-up and shut-down, the top strip's message line, boxes, beep,
// fatal errors, the date and number formatting.
#include "toolkit/Screen.h"

#include <algorithm>

#include "platform/Announce.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Numeric.h"
#include "platform/System.h"
#include "platform/TextEncoding.h"
#include "toolkit/InputDrawing.h"
#include "toolkit/Mouse.h"
#include "toolkit/Viewports.h"
#include "toolkit/Words.h"

int16_t graphDriver = Detect;
int16_t graphMode = 4;
bool graphicsOpen = false;
int16_t charWidth = 8;
int16_t lineHeight = 20;
int16_t textColor = 15;
int16_t blinkRounds = 1000;
int16_t backgroundColor = 0;
int16_t labelFont = DefaultFont;
int16_t labelCharSize = 1;
int16_t menuFont = DefaultFont;
int16_t menuCharSize = 1;
int16_t boxColor = 1;
int16_t foregroundColor = 15;

const char* const toolkitBanner = "VENTARIS screen toolkit, version 1.0";

namespace {

constexpr size_t numberLimit = 80;  // the longest number text NumToStr gives
constexpr size_t captionLimit = 10;

// Bottom row of the top strip that holds the message line and the menu bar.
int16_t StripBottom() { return static_cast<int16_t>(lineHeight / 2 + 10); }

// Settings that depend only on the driver number, made before the library opens.
void AdjustForDriver() {
  if (graphDriver == CGA || graphDriver == MCGA) {
    if (graphDriver == CGA) graphMode = 4;  // 640 x 200, two colours
    viewportFillColor = 0;
    boxColor = 0;
    foregroundColor = 15;
    lineHeight = 9;
    blinkRounds = 500;
  } else if (graphDriver == EGA64) {
    lineHeight = 9;
    blinkRounds = 500;
  }
}

// The library's reason in the language in use: "what failed: the window
// system's own words", the first part looked up, the second as it came.
std::string GraphErrorWords(const std::string& reason) {
  const size_t colon = reason.find(": ");
  if (colon == std::string::npos) return Tr(reason.c_str());
  return Tr(reason.substr(0, colon).c_str()) + reason.substr(colon);
}

// Opens the library, or ends the program with its error text on the text screen.
void OpenLibrary() {
  InitGraph(graphDriver, graphMode, "BGI");
  int16_t result = GraphResult();
  if (result != grOk) {
    WriteLn(Tr("Graphics Error: ") + GraphErrorWords(GraphErrorMsg(result)));
    WaitKey();
    Halt(failureExitCode);
  }
}

}  // namespace

void StartGraphics() {
  if (graphDriver == Detect) DetectGraph(graphDriver, graphMode);
  AdjustForDriver();
  if (!graphicsOpen) OpenLibrary();
  graphicsOpen = true;
  DefineInputPort(0.0, 1.0, 0.0, 1.0);
  currentViewport = 0;
  DefineViewport(0, 0.1, 0.9, 0.1, 0.9);
  currentScale = 0;
  FullScreenViewport();
  ClearScreen();
  if (!ResetMouse()) mousePresent = false;
}

void StopGraphics() {
  ClearScreen();
  RestoreCrtMode();
  graphicsOpen = false;
}

void FullScreenViewport() { SetViewPort(0, 0, GetMaxX(), GetMaxY(), false); }

void ClearScreen() {
  GraphDefaults();
  ClearViewPort();
  Announce(AnnounceKind::Screen, {});
}

void ShowMessage(std::string_view text) {
  text = text.substr(0, BytesOfGlyphs(text, messageRoom));
  SetTextStyle(labelFont, HorizDir, labelCharSize);
  SetTextJustify(LeftText, TopText);
  FullScreenViewport();
  if (!text.empty()) {
    DrawBox(0, 0, static_cast<int16_t>(GetMaxX() - 1), StripBottom(), foregroundColor, boxColor);
  } else {
    // Black over the whole strip, outline included: one pixel wider than the bar.
    DrawBox(0, 0, static_cast<int16_t>(GetMaxX()), StripBottom(), backgroundColor, backgroundColor);
  }
  DrawElement(2, 1, PlainText, text);
  Announce(AnnounceKind::Message, text);
}

void FatalError(std::string_view text) {
  ShowMessage(text);
  WaitKey();
  Halt(failureExitCode);
}

// Any key acknowledges, and the whole of it: an extended key's scan code is taken
// with its leading 0, so that it cannot reach the next screen as a letter (PgDn's
// 81 would read as Q there).
void WaitKey() {
  if (ReadKey() == 0) ReadKey();
}

void Beep() {
  Sound(220);
  Delay(200);
  NoSound();
}

void ShowBanner() {
  ShowMessage(Tr(toolkitBanner));
  WaitKey();
  ShowMessage("");
}

void DrawBox(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t outlineColor, int16_t fillColor) {
  SetFillStyle(SolidFill, fillColor);
  SetColor(outlineColor);
  Bar3D(x1, y1, x2, y2, 3, true);
  SetColor(foregroundColor);
}

void DrawCaptionBox(int16_t x, int16_t y, int16_t highlight, std::string_view caption) {
  caption = caption.substr(0, BytesOfGlyphs(caption, captionLimit));
  int16_t fill = highlight == 1 ? foregroundColor : boxColor;
  int16_t ink = highlight == 1 ? boxColor : foregroundColor;
  // Five character cells either side of the centre: room for ten characters.
  int halfWidth = 5 * charWidth;
  DrawBox(static_cast<int16_t>(x - halfWidth), static_cast<int16_t>(y - 8),
          static_cast<int16_t>(x + halfWidth), static_cast<int16_t>(y + 8), foregroundColor, fill);
  SetTextStyle(menuFont, HorizDir, menuCharSize);
  SetColor(ink);
  SetTextJustify(CenterText, CenterText);
  OutTextXY(x, y, caption);
  SetTextJustify(LeftText, TopText);
}

void DrawDateBox() {
  DrawCaptionBox(static_cast<int16_t>(GetMaxX() - 60), static_cast<int16_t>(lineHeight / 2 + 2), 0,
                 DateText());
}

std::string DateText() {
  uint16_t year = 0, month = 0, day = 0, dayOfWeek = 0;
  GetDate(year, month, day, dayOfWeek);
  std::string yearText = std::to_string(year);
  // The third and fourth characters of the year: its last two digits.
  std::string shortYear = yearText.size() > 2 ? yearText.substr(2, 2) : std::string();
  std::string text = std::to_string(month) + "/" + std::to_string(day) + "/" + shortYear;
  return text.substr(0, std::min(text.size(), captionLimit));
}

std::string NumToStr(Real x, int16_t width, int16_t decimals) {
  std::string text = Str(x, width, decimals);
  return text.substr(0, std::min(text.size(), numberLimit));
}

void ResetScreenSettings() {
  graphDriver = Detect;
  graphMode = 4;
  graphicsOpen = false;
  charWidth = 8;
  lineHeight = 20;
  textColor = 15;
  blinkRounds = 1000;
  backgroundColor = 0;
  labelFont = DefaultFont;
  labelCharSize = 1;
  menuFont = DefaultFont;
  menuCharSize = 1;
  boxColor = 1;
  foregroundColor = 15;
  for (int i = 0; i < tableSize; ++i) {
    viewports[i] = ViewportRec{};
    scales[i] = ScaleRec{};
  }
  currentViewport = 0;
  currentScale = 0;
  viewportFillColor = 8;
  mousePresent = false;
}
