#pragma once
// The word on an unstable run: on the message line while it is animated, and on
// a note line beneath the menu bar once the animation has stopped.

// While the run is unstable, shows so on the message line of the active page
// (called once a displayed frame, so both pages of an animation carry it).
void ReportUnstableMotion();
// While the run is unstable, shows the same words on the note line between the
// top strip and the graphs, which the menus leave standing: called when Step or
// Go ends and when the graph screen is drawn again, so that the user reads it
// under the animation menu until the next run starts.
void ShowUnstableMotionNote();
