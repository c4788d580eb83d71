#pragma once
// Every layer back to its state at program start, on the headless backend, for
// tests and benchmarks that run the program several times in one process.
#include "display/GraphScreen.h"
#include "display/ProgramString.h"
#include "model/ModelState.h"
#include "platform/headless/Headless.h"
#include "toolkit/InputDrawing.h"
#include "toolkit/Language.h"
#include "toolkit/Screen.h"

inline void ResetEveryLayer() {
  UseHeadlessBackend();
  ResetModelState();
  ResetScreenSettings();
  ResetInputState();
  ResetDisplayState();
  ResetLanguage();
}
