#pragma once
// The backend's procedures that may wait: polling for keys and the mouse,
// showing the visual page (paced) and the timed delay. In the browser build
// the browser backend is the only one, and these are plain calls to it: a wait
// there unwinds the stack through emscripten_sleep, and calls the build can see
// are all that its stack rewriting has to instrument (an indirect call could
// reach anything, so through the table every procedure would need it, which
// nearly doubles the program's size).
#include "platform/Backend.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/Web.h"
#endif

inline void BackendPollKeys(bool waiting) {
#ifdef __EMSCRIPTEN__
  WebPollKeys(waiting);
#else
  Backend().pollKeys(waiting);
#endif
}

inline void BackendPollMouse() {
#ifdef __EMSCRIPTEN__
  WebPollMouse();
#else
  Backend().pollMouse();
#endif
}

inline void BackendShowVisualPage() {
#ifdef __EMSCRIPTEN__
  WebShowVisualPage();
#else
  Backend().showVisualPage();
#endif
}

inline void BackendDelay(int ms) {
#ifdef __EMSCRIPTEN__
  WebDelay(ms);
#else
  Backend().delay(ms);
#endif
}
