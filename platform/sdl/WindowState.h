#pragma once
// Shared state of the window backend's files: the SDL window, the 4:3 area
// the page is shown in, what was last presented, and the polling bookkeeping.
#include <SDL.h>

#include <chrono>
#include <cstdint>

#include "platform/ModeVoices.h"
#include "platform/PollPace.h"

using WindowClock = std::chrono::steady_clock;

struct WindowState {
  SDL_Window* window = nullptr;
  // The page is stretched to the largest 4:3 area that fits the window,
  // centred, with black bars beside or above and below it.
  int areaLeft = 0, areaTop = 0, areaWidth = 0, areaHeight = 0;
  bool open = false;
  bool mustPresent = false;  // exposed or resized since the last present
  bool mustClear = true;     // the letterbox bars must be painted again
  // The window surface the last present drew into: another one (or another
  // size) shows nothing that can be relied on.
  SDL_Surface* presentedSurface = nullptr;
  int presentedWidth = 0, presentedHeight = 0;
  int presentedPage = -1;
  uint32_t presentedVersion = 0;
  WindowClock::time_point lastPresent{};
  WindowClock::time_point lastFlip{};
  WindowClock::time_point lastPump{};
  bool keyPollYielded = false;  // a key poll yielded since the last mouse read
  PollPace pace;                // the idle polls' yields, owed and slept
  uint16_t buttons = 0;         // buttons held, from the events
  int mouseX = 0, mouseY = 0;   // in screen pixels
  bool dropNextText = false;    // the text event an Alt+letter key also sends
};

extern WindowState windowState;

constexpr auto framePeriod = std::chrono::microseconds(16667);  // 60 Hz

// Translates every pending event into keys and mouse transitions; returns
// whether any input came. A closed window ends the program (Halt(0)).
bool PumpWindowEvents();
// Sleeps until an event comes or ms milliseconds have passed, then translates
// the pending events as PumpWindowEvents does; returns whether any input came.
bool WaitWindowEvents(int ms);
// Shows the visual page now.
void PresentVisualPage();
// Where a window pixel falls on the 640 x 350 page (clamped to the page).
void WindowToPage(int windowX, int windowY, int& pageX, int& pageY);
// Shows the visual page if it changed since it was last shown, at most 60
// times a second.
void PresentIfChanged();

void StartWindowTone(int hz);
void StopWindowTone();
// The string's sound through the same audio device; with none, silence.
void PlayWindowVoices(const VoiceTargets& targets);
