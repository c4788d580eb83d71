#pragma once
// The page's own buttons beside the picture, in the browser: the setup link
// copied, and the picture and the run's numbers saved as downloads (the Export
// menu's Setup and Files, without leaving what is on view). The program serves
// a press wherever it waits: the link at any time, a save while the graphs are
// on view under the animation menu or during Go.

// From now on the program takes the page's presses (at start).
void StartPageButtons();

// Whether the graphs are on view, so that a save is served (and the page's
// button is not dimmed).
void OfferPageSaves(bool offered);
