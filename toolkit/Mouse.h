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
// How often the left button was let go since the driver last delivered a button
// change; takes every change it holds, so none of them is seen again. 0 without a mouse.
int16_t LeftButtonReleases();
void MouseToWorld(Real& x, Real& y, int16_t vNum, int16_t sNum, bool& inside);
// The same for where the pointer stands now, leaving the button's transitions
// to the driver's reads (a picture that follows the pointer).
void PointerToWorld(Real& x, Real& y, int16_t vNum, int16_t sNum, bool& inside);
