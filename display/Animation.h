#pragma once
// The animation loop with page flipping: Go runs until Escape, Step draws one frame.
#include <cstdint>
#include <string>

#include "platform/System.h"

constexpr char stepKey = 27;
// Go's speed keys: '+' doubles the steps per frame (displayEvery) up to
// maxStepsPerFrame; '-' halves it down to one step a frame, and then shows
// each step for 2, 4 and at most maxFramesPerStep frames (slow motion).
constexpr int16_t maxStepsPerFrame = 999;
constexpr int16_t maxFramesPerStep = 8;
extern int16_t framesPerStep;  // 1, or 2, 4, 8 in slow motion (only while displayEvery is 1)
extern bool drawingOnPageZero;
extern HeapMark stripHeapMark;

void Animate(char startKey);
void FlipPages();
void PrepareAnimationPages(int16_t vNum);
void EndAnimationPages();
// One displayed frame of Animate: displayEvery steps, a trace sample, the cartoon
// and the graphs; with flip, the pages are flipped afterwards.
void AnimationFrame(bool flip);
// Go's stop, after its last frame: the graph screen on page 0 as the animation
// menu finds it (the message line blank, an unstable run's note standing).
void ShowGoStopped();
// Draws the whole graph screen with the current state on the active page
// (frame, axes, cartoon and graphs) without advancing the model.
void ShowGraphScreen();
// The message line while Go runs: how to stop it, and the speed in use.
std::string GoMessage();
// Changes the speed for '+' or '-' and returns true; false for any other key.
// A new steps per frame shows in the options screen's field.
bool ChangeGoSpeed(char key);
