#pragma once
// The trace of earlier shapes: the string's last N shapes, one kept every
// displayEvery steps (the time graphs' sample interval), drawn faint behind
// the cartoon, so that a pulse before and after a reflection or a junction
// can be compared and a standing wave shows its envelope. Fixed tables: no
// heap while Go runs.
#include <cstdint>

constexpr int16_t maxTraceShapes = 20;
// The number of shapes that T switches the trace to when it is off.
constexpr int16_t defaultTraceShapes = 8;

// How many earlier shapes are kept and drawn (0: no trace). A change forgets
// the shapes kept so far.
void SetTraceLength(int16_t shapes);
int16_t TraceLength();
// The key during Go: the trace off, or on with the last length used.
void SwitchTrace();
// Keeps the string's shape when displayEvery steps have passed since the last
// one kept (a new run forgets the old run's shapes), then draws the kept
// shapes in the cartoon's viewport, the oldest first.
void DrawTrace();
// No trace, T's length back to its default (for the tests' reset).
void ResetTrace();
