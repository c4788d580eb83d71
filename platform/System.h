#pragma once
// Speaker, clock, heap, text console, program end.
#include <cstdint>
#include <string_view>

void Sound(int hz);
void Delay(int ms);
void NoSound();

// The steady clock of the machine, microseconds from an arbitrary start: what
// Go's pace is measured on.
int64_t ClockMicros();

void GetDate(uint16_t& year, uint16_t& month, uint16_t& day, uint16_t& dayOfWeek);

// A fixed heap whose size a test can set (SetHeapSize); Mark/Release free
// everything allocated after the mark.
using HeapMark = uint32_t;
int32_t MaxAvail();
void GetMem(void*& p, uint32_t size);  // p is nullptr when the block cannot be had
void Mark(HeapMark& mark);
void Release(HeapMark mark);
void SetHeapSize(uint32_t bytes);

// Text console on standard output.
void Write(std::string_view text);
void WriteLn(std::string_view text);
void GotoXY(int x, int y);
void TextColor(int color);
void TextBackground(int color);

// Ends the program from anywhere: unwinds to main, which returns the code.
// Quit ends with 0; a program that could not go on (no window, no memory for
// the animation, a fatal message) with failureExitCode.
constexpr int failureExitCode = 1;
struct ProgramHalt {
  int code;
};
[[noreturn]] void Halt(int code);
