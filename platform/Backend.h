#pragma once
// The seam between the machine-independent platform (framebuffer, drawing, key
// queue, mouse record, heap, console) and the backend that runs it: the real
// window or the headless twin. One table of procedures, chosen once at start.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Announce.h"
#include "platform/PageRequests.h"

struct PlatformBackend {
  // Opens the display for the 640 x 350 mode; on failure fills reason.
  bool (*openDisplay)(std::string& reason);
  void (*closeDisplay)();
  // SetVisualPage was called: show the visual page now (paced by the backend).
  void (*showVisualPage)();
  // A key poll found the key queue empty; waiting is true inside ReadKey.
  // The backend may queue keys and mouse transitions.
  void (*pollKeys)(bool waiting);
  // A mouse read found no button transition pending.
  void (*pollMouse)();
  // Whether a mouse answers the driver's reset.
  bool (*mouseAvailable)();
  void (*setCursorVisible)(bool visible);
  void (*startTone)(int hz);
  void (*stopTone)();
  void (*delay)(int ms);
  void (*getDate)(uint16_t& year, uint16_t& month, uint16_t& day);
  // Console text; endLine finishes the line.
  void (*consoleWrite)(std::string_view text, bool endLine);
  // Console colour and cursor control as terminal escape sequences.
  void (*consoleControl)(std::string_view sequence);
  // Words for a screen reader (platform/Announce.h).
  void (*announce)(AnnounceKind kind, std::string_view text, std::string_view value);
  // The page's own buttons (platform/PageRequests.h): which the program can
  // serve now, and its answer to one.
  void (*offerPageRequest)(PageRequest request, bool offered);
  void (*answerPageRequest)(PageRequest request, std::string_view text);
  // The backend's steady clock, microseconds from an arbitrary start.
  int64_t (*clockMicros)();
};

// Makes the given table the running backend (it must outlive the program).
void SelectBackend(const PlatformBackend& backend);
const PlatformBackend& Backend();

// Puts the machine-independent state back to its start: both pages cleared,
// graphics closed and settings defaulted, key queue and mouse emptied, heap
// emptied at its default size.
void ResetPlatformState();

// Pieces of ResetPlatformState, one per file that owns the state.
void ResetGraphicsState();
void ResetKeyboardMouseState();
void ResetHeapState();

// Terminal fallbacks shared by the backends: the key source while no window
// is open (standard input; end of input reads as Enter, so nothing hangs),
// console output on standard output, and the local date.
void PollStdinKeys(bool waiting);
void StdoutConsoleWrite(std::string_view text, bool endLine);
void StdoutConsoleControl(std::string_view sequence);
void LocalDate(uint16_t& year, uint16_t& month, uint16_t& day);
