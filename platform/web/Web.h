#pragma once
// The browser backend (Emscripten, no SDL): the page is drawn on a canvas, keys
// and clicks come from the page's listeners, the beep is a WebAudio square wave.
// The program's blocking loops stay as they are: a wait gives the browser its
// turn through emscripten_sleep (ASYNCIFY).
void UseWebBackend();

// Replaces the canvas with the end screen: the console lines the program wrote
// and how to start again.
void ShowWebEndScreen();

// The browser backend's waiting procedures, called directly by the platform in
// the browser build (platform/BackendCalls.h).
void WebPollKeys(bool waiting);
void WebPollMouse();
void WebShowVisualPage();
void WebDelay(int ms);
