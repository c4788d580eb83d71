#pragma once
// The real window (SDL2): selects the window backend. InitGraph then opens the
// window; with no display it fails and GraphErrorMsg tells why.
void UseWindowBackend();
