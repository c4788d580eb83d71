#pragma once
// The animation loop with page flipping: Go runs until Escape, Step draws one frame.
#include <cstdint>
#include "platform/System.h"

constexpr char stepKey = 27;
extern bool drawingOnPageZero;
extern HeapMark stripHeapMark;

void Animate(char startKey);
void FlipPages();
void PrepareAnimationPages(int16_t vNum);
void EndAnimationPages();
// One displayed frame of Animate: displayEvery steps, a trace sample, the cartoon
// and the graphs; with flip, the pages are flipped afterwards.
void AnimationFrame(bool flip);
// Draws the whole graph screen with the current state on the active page
// (frame, axes, cartoon and graphs) without advancing the model.
void ShowGraphScreen();
