#pragma once
// The keys that act on the moving string while Go runs, each at once, with the
// new value (or the reason a change is refused) on the message line:
//   + -            the pace
//   Right Left     the oscillator's frequency up or down by 1 %
//   PgUp PgDn      the oscillator's frequency up or down by 10 %
//   ] [            the next or the previous own frequency of the string
//   A a            the amplitude up or down by 10 %
//   D d            the damping up or down (0, 0.001, 0.002, 0.005, 0.01 ...)
//   K k            the spring constant K up or down by 10 %
//   O              the drive off, and on again
//   Up Down        the hand up or down (drive 3, the hand)
#include <cstdint>

// Scan codes of the extended keys Go reads.
constexpr unsigned char scanUpKey = 72, scanDownKey = 80, scanLeftKey = 75, scanRightKey = 77;
constexpr unsigned char scanPageUpKey = 73, scanPageDownKey = 81;

// One key read during Go (0 for an extended key, whose scan code it reads).
void HandleGoKey(char key);
// The hand follows the pointer's height over the cartoon while a hand drives.
void FollowPointer();
// Whether a click is the hand's (over the cartoon while a hand drives), which
// does not stop Go as a click elsewhere does.
bool PointerIsTheHands();
