#pragma once
// The string's physics in numbers, on a page of its own that the data screen
// shows: each half's tension, mass per length, wave speed, impedance and
// highest frequency, the junction's reflection and transmission, and the first
// own frequencies of the string in use.
#include <cstdint>
#include <string>

// The page's template lines for the string in use (the physics and the own
// frequencies worked out for it first), written into templateLines 1..count;
// returns count.
int16_t BuildPhysicsPage();
// Shows the page below the top strip until a key.
void ShowPhysicsPage();
