// The InputPort and the drawing of input-screen elements on a grid of character
// cells: labels on boxes of the port colour, fields on boxes of the field colour,
// option buttons as ellipses, and the inverse "cursor" looks of each.
#include "toolkit/InputDrawing.h"

#include <algorithm>

#include "platform/Announce.h"
#include "platform/Graphics.h"
#include "platform/Numeric.h"
#include "platform/TextEncoding.h"
#include "toolkit/Mouse.h"
#include "toolkit/Screen.h"

int16_t inputPortLeft = 0, inputPortTop = 0, inputPortRight = 0, inputPortBottom = 0;

int16_t inputPortColor = 1;
int16_t inputTextColor = 15;
int16_t inputFieldColor = 0;
int16_t inputFieldTextColor = 15;
int16_t labelBackColor = 0;
int16_t fieldTextColor = 15;
int16_t fieldBackColor = 15;
int16_t buttonCursorColor = 7;

namespace {

constexpr std::size_t maxTextLength = 80;

std::string_view Cut(std::string_view text) {
  return text.substr(0, BytesOfGlyphs(text, maxTextLength));
}

int16_t RoundToInt16(Real x) { return ClampInt16(RoundHalfAway(x)); }

// What the screen's labels say, a line of text for each row that has any.
std::string ScreenWords(const InputScreen& screen, int16_t count) {
  std::string words;
  int16_t row = 0;
  for (int16_t i = 1; i <= count; ++i) {
    const ScreenElement& e = screen.element[i];
    if (e.kind != Label) continue;
    if (!words.empty()) words += e.line != row ? '\n' : ' ';
    words += e.text;
    row = e.line;
  }
  return words;
}

}  // namespace

void ResetInputState() {
  inputPortLeft = inputPortTop = inputPortRight = inputPortBottom = 0;
  inputPortColor = 1;
  inputTextColor = 15;
  inputFieldColor = 0;
  inputFieldTextColor = 15;
  labelBackColor = 0;
  fieldTextColor = 15;
  fieldBackColor = 15;
  buttonCursorColor = 7;
  textColor = 15;
  for (std::string& line : templateLines) line.clear();
}

// Fractions count from the left and from the bottom; pixel rows count downward,
// hence the 1 - fraction for the vertical edges.
void DefineInputPort(Real left, Real right, Real bottom, Real top) {
  if (left == right || bottom == top) FatalError("Error in definition of InputPort");
  inputPortLeft = RoundToInt16(GetMaxX() * left);
  inputPortRight = RoundToInt16(GetMaxX() * right);
  inputPortBottom = RoundToInt16(GetMaxY() * (1.0 - bottom));
  inputPortTop = RoundToInt16(GetMaxY() * (1.0 - top));
}

void DrawInputPort() {
  SetViewPort(inputPortLeft, inputPortTop, inputPortRight, inputPortBottom, true);
  const int w = inputPortRight - inputPortLeft;
  const int h = inputPortBottom - inputPortTop;
  SetFillStyle(SolidFill, inputPortColor);
  Bar(0, 0, w, h);
  Rectangle(0, 0, w, h);
}

void DrawInputScreen(const InputScreen& screen) {
  DrawInputPort();
  textColor = inputTextColor;
  labelBackColor = inputPortColor;
  fieldTextColor = inputFieldTextColor;
  fieldBackColor = inputFieldColor;
  const int16_t count = std::min<int16_t>(std::max<int16_t>(screen.element[0].line, 0), maxElements);
  for (int16_t i = 1; i <= count; ++i) {
    const ScreenElement& e = screen.element[i];
    DrawElement(e.column, e.line, e.kind, e.text);
  }
  Announce(AnnounceKind::Screen, ScreenWords(screen, count));
}

void DrawElement(int16_t column, int16_t row, int16_t kind, std::string_view text) {
  text = Cut(text);
  const auto width = static_cast<int16_t>(GlyphCount(text));
  switch (kind) {
    case Label:
      DrawCellBox(column, row, width, labelBackColor);
      SetColor(textColor);
      DrawCellText(column, row, text);
      break;
    case TextField:
    case NumberField:
      DrawCellBox(column, row, width, fieldBackColor);
      SetColor(fieldTextColor);
      DrawCellText(column, row, text);
      break;
    case OptionButton:
      DrawOptionButton(column, row, text == "T");
      if (text != "T" && text != "F") DrawCellText(column, row, "X");
      break;
    case TextFieldCursor:
    case NumberFieldCursor:
      DrawCellBox(column, row, width, fieldTextColor);
      SetColor(fieldBackColor);
      DrawCellText(column, row, text);
      break;
    case OptionButtonCursor: {
      const int16_t savedBack = fieldBackColor;
      fieldBackColor = buttonCursorColor;
      DrawOptionButton(column, row, text == "T");
      fieldBackColor = savedBack;
      break;
    }
    case PlainText:
      SetColor(textColor);
      DrawCellText(column, row, text);
      break;
    default:
      break;
  }
  SetColor(textColor);
}

// The text's top-left corner sits 0.6 of a cell left of and above the cell's
// nominal position, which leaves the box of DrawCellBox a margin around the glyphs.
void CellToPixel(int16_t column, int16_t row, int16_t& x, int16_t& y) {
  x = RoundToInt16(charWidth * (column - 0.6));
  y = RoundToInt16(lineHeight * (row - 0.6));
}

void DrawCellText(int16_t column, int16_t row, std::string_view text) {
  int16_t x = 0, y = 0;
  CellToPixel(column, row, x, y);
  OutTextXY(x, y, Cut(text));
}

// A box one line high and `width` cells wide around the text of a cell run; the
// boxes of consecutive rows touch, so a column of fields reads as one block.
void DrawCellBox(int16_t column, int16_t row, int16_t width, int16_t color) {
  int16_t x0 = 0, y0 = 0;
  CellToPixel(column, row, x0, y0);
  const int x = x0 - RoundHalfAway(charWidth * 0.1);
  const int y = y0 - RoundHalfAway(lineHeight * 0.5) + 2;
  const int right = x + width * charWidth;
  const PointType points[5] = {{x, y + 1}, {x, y + lineHeight}, {right, y + lineHeight}, {right, y + 1}, {x, y + 1}};
  SetColor(color);
  SetFillStyle(SolidFill, color);
  DrawPoly(5, points);
  FillPoly(5, points);
}

// An ellipse centred in the cell, its horizontal radius scaled by the pixel aspect
// so that it looks round on the screen; a filled button gets a dot of half the size.
void DrawOptionButton(int16_t column, int16_t row, bool filled) {
  uint16_t xAsp = 1, yAsp = 1;
  GetAspectRatio(xAsp, yAsp);
  SetColor(textColor);
  const int cx = RoundHalfAway(charWidth * (column - 0.5));
  const int cy = RoundHalfAway(lineHeight * (row - 0.3));
  const int f = xAsp == 0 ? 1 : RoundHalfAway(static_cast<Real>(yAsp) / xAsp);
  const int ry = TruncToInt(lineHeight * 0.8 / 2);
  SetFillStyle(SolidFill, fieldBackColor);
  HideMouse();
  FillEllipse(cx, cy, ry * f, ry);
  ShowMouse();
  if (filled) {
    const int ry2 = TruncToInt(lineHeight * 0.4 / 2);
    SetFillStyle(SolidFill, textColor);
    HideMouse();
    FillEllipse(cx, cy, ry2 * f, ry2);
    ShowMouse();
  }
}
