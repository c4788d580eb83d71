#pragma once
// The animation loop with page flipping: Go runs until Escape, Step draws one frame.
#include <cstdint>
#include <string>

#include "platform/System.h"

constexpr char stepKey = 27;
extern bool drawingOnPageZero;
extern HeapMark stripHeapMark;

void Animate(char startKey);
void FlipPages();
void PrepareAnimationPages(int16_t vNum);
void EndAnimationPages();
// One frame of Step and of the batch pictures: the steps up to the next trace
// sample (displayEvery after a sample), the sample, the cartoon and the
// graphs; with flip, the pages are flipped afterwards.
void AnimationFrame(bool flip);
// Go's stop, after its last frame: the graph screen on page 0 as the animation
// menu finds it (the message line blank, an unstable run's note standing).
void ShowGoStopped();
// Draws the whole graph screen with the current state on the active page
// (frame, axes, cartoon and graphs) without advancing the model.
void ShowGraphScreen();
// The message line while Go runs: how to stop it and the pace in use, or,
// after a live key, the pace and what the key changed.
std::string GoMessage();
// What a key changed during Go, for the message line of both pages.
void ShowGoChange(const std::string& change);
// The static graph screen drawn again on both pages while Go runs (after a
// change that its frames show, as K on the mode plot's frequency axis).
void RedrawGoScreen();
// The message line drawn again on both pages (after a change of pace).
void ShowGoMessageAgain();
