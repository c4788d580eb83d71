#pragma once
// What the backends feed into the key queue and the mouse record.
#include <cstdint>

constexpr int keyQueueSize = 256;
constexpr int mouseQueueSize = 64;

// Queues one character; returns false (and drops it) when the queue is full.
bool QueueKey(unsigned char c);
// Queues 0 followed by the scan code, both or neither.
bool QueueExtendedKey(unsigned char scan);
bool KeyQueueEmpty();

// Mouse position in screen pixels; applies at once.
void SetMousePosition(int x, int y);
// Queues a change of the button mask seen at (x, y); delivered by one
// function-3 call each, so a press and its release are both seen.
void QueueMouseButtons(uint16_t buttons, int x, int y);
bool MouseTransitionPending();
// The driver's show counter: 0 means the cursor is visible.
int MouseCursorCounter();

// Keyboard polls and mouse reads since the last reset (a watchdog for scripted runs).
uint32_t InputPollCount();
