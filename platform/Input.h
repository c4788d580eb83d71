#pragma once
// Keyboard and mouse driver. Keys arrive as PC keyboard codes: a character, or 0
// followed by a scan code on the next ReadKey (59..68 F1..F10, 71 Home, 72 Up,
// 73 PgUp, 75 Left, 77 Right, 79 End, 80 Down, 81 PgDn, 82 Ins, 83 Del, 15 Shift+Tab).
#include <cstdint>

// Tells, without waiting or consuming, whether a key waits.
bool KeyPressed();
// Waits for and removes one character.
unsigned char ReadKey();

// The register record of a software interrupt call.
struct Registers {
  uint16_t ax = 0, bx = 0, cx = 0, dx = 0, bp = 0, si = 0, di = 0, ds = 0, es = 0, flags = 0;
};
// Interrupt 0x33, the mouse driver: function (AX) 0 reset (AX = 0xFFFF when a mouse
// is present, 0 otherwise; the cursor hidden), 1 show cursor, 2 hide cursor (with the
// driver's show counter), 3 position (CX, DX in 640 x 350 pixels) and buttons (BX).
// Button transitions are delivered one per function-3 call, so a quick click is never lost.
// Function 6 (BX the button, 0 left) takes every held transition and gives in BX how
// many were releases of that button, in CX, DX where the last one happened.
void Intr(uint8_t intNo, Registers& regs);
// Where the pointer stands now (640 x 350 pixels), without taking a button's
// transition from the driver: for a picture that follows the pointer while
// the driver's reads still count the clicks.
void PointerPlace(int& x, int& y);

// Yield of a poll that finds nothing pending, in microseconds (window backend only).
extern int idleYieldMicros;
