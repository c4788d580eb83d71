#pragma once
// The string data screen and the conversion of its entries.
#include "toolkit/InputTemplates.h"

extern InputScreen dataScreen;

void BuildDataScreen();
void EditStringData();
// The string, the run and the graph layout of the values the screen shows, as
// if it had been accepted unchanged (the program's first run).
void AcceptShownStringData();
// The drive's, the damping's and K's values in use written into the data
// screen's fields, after a change made while the string moved: New data,
// the setup and the kept setup then show the string as it now is.
void ShowDriveValuesInUse();
