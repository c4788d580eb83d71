#pragma once
// The graph screen's ranges widened to hold an oscillator-driven run.

// With the oscillator, widens the cartoon's and the y graph's range (graphYMax,
// graphYMin, yTick), the vy and ay graphs' and the energy graph's (energyTick)
// to what the steady swing reaches, and defines their scales again; ranges
// already wide enough, and the pulse's, are left as they are. Called once the
// graph screen's scales are defined.
void WidenScalesForTheDrive();
