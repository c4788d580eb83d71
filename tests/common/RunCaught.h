#pragma once
// Running a piece of the program to its end in a test: a halt, a script that ran
// out while input was awaited, or a normal return.
#include "platform/System.h"
#include "platform/headless/Headless.h"

constexpr int scriptOut = -1;  // the call waited for input after the script ended
constexpr int returned = -2;   // the call came back normally

// Runs f and tells how it ended: the code given to Halt, or one of the two above.
template <class F>
int RunCaught(F f) {
  try {
    f();
  } catch (const ProgramHalt& halt) {
    return halt.code;
  } catch (const ScriptExhausted&) {
    return scriptOut;
  }
  return returned;
}
