#pragma once
// The message line's word on an unstable run.

// While the run is unstable, shows so on the message line of the active page
// (called once a displayed frame, so both pages of an animation carry it).
void ReportUnstableMotion();
