#pragma once
// The graphics library: a software framebuffer of two pages of 640 x 350 colour
// indices (0..15) and the drawing operations the screens rely on. Coordinates are
// pixels relative to the current viewport, y downward; drawing is clipped to the
// viewport when clipping is on, and always to the screen.
#include <cstdint>
#include <string>
#include <string_view>

constexpr int screenWidth = 640;
constexpr int screenHeight = 350;
constexpr int pageCount = 2;

// Drivers and modes.
constexpr int16_t Detect = 0;
constexpr int16_t CGA = 1;
constexpr int16_t MCGA = 2;
constexpr int16_t EGA64 = 4;
constexpr int16_t VGA = 9;
constexpr int16_t VGAMed = 1;  // 640 x 350, 16 colours, two pages

// GraphResult codes.
constexpr int16_t grOk = 0;
constexpr int16_t grNotDetected = -2;
constexpr int16_t grInvalidMode = -10;
constexpr int16_t grError = -11;

// Fill patterns, text directions, justification, put operations.
constexpr int16_t SolidFill = 1;
constexpr int16_t DefaultFont = 0;
constexpr int16_t HorizDir = 0;
constexpr int16_t VertDir = 1;
constexpr int16_t LeftText = 0;
constexpr int16_t CenterText = 1;
constexpr int16_t RightText = 2;
constexpr int16_t BottomText = 0;
constexpr int16_t TopText = 2;
constexpr int16_t NormalPut = 0;

struct PointType {
  int x = 0;
  int y = 0;
};

void DetectGraph(int16_t& driver, int16_t& mode);
void InitGraph(int16_t& driver, int16_t& mode, std::string_view driverPath);
int16_t GraphResult();  // the result of the last operation that sets one; reading resets it to grOk
std::string GraphErrorMsg(int16_t code);
void RestoreCrtMode();
void GraphDefaults();
int GetMaxX();
int GetMaxY();

void SetViewPort(int x1, int y1, int x2, int y2, bool clip);
void ClearViewPort();
void SetActivePage(int page);
void SetVisualPage(int page);

uint16_t ImageSize(int x1, int y1, int x2, int y2);
void GetImage(int x1, int y1, int x2, int y2, void* bitmap);
void PutImage(int x, int y, const void* bitmap, int16_t op);

void SetColor(int color);
int GetColor();
void SetFillStyle(int pattern, int color);
void MoveTo(int x, int y);
void LineTo(int x, int y);
void Line(int x1, int y1, int x2, int y2);
void Rectangle(int x1, int y1, int x2, int y2);
void Bar(int x1, int y1, int x2, int y2);
void Bar3D(int x1, int y1, int x2, int y2, int depth, bool top);
void DrawPoly(int numPoints, const PointType* points);
void FillPoly(int numPoints, const PointType* points);
void FillEllipse(int x, int y, int xRadius, int yRadius);
void GetAspectRatio(uint16_t& xAsp, uint16_t& yAsp);
void SetTextStyle(int font, int direction, int charSize);
void SetTextJustify(int horiz, int vert);
void OutTextXY(int x, int y, std::string_view text);
void PutPixel(int x, int y, int color);
int GetPixel(int x, int y);

// Read-only access for the backends and the tests (absolute screen pixels).
int ActivePage();
int VisualPage();
uint8_t PagePixel(int page, int x, int y);
const uint8_t* PageData(int page);  // screenWidth * screenHeight indices, row by row
uint32_t PageVersion(int page);     // changes whenever the page is drawn on
// One entry a row, nonzero where the page was drawn on since the last
// ForgetPageRowsWritten(page): a display that keeps a copy of what it shows
// need compare only those rows (and the rows it changed since).
const uint8_t* PageRowsWritten(int page);
void ForgetPageRowsWritten(int page);
