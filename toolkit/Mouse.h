#pragma once
// A thin layer over the mouse driver; every routine is harmless without a mouse.
#include <cstdint>
#include "platform/Types.h"

extern bool mousePresent;

bool ResetMouse();
void ShowMouse();
void HideMouse();
void ReadMouse(int16_t& x, int16_t& y, int16_t& buttons);
void WaitMouseClick();
void MouseToWorld(Real& x, Real& y, int16_t vNum, int16_t sNum, bool& inside);
