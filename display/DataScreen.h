#pragma once
// The string data screen and the conversion of its entries.
#include "toolkit/InputTemplates.h"

extern InputScreen dataScreen;

void BuildDataScreen();
void EditStringData();
// The string, the run and the graph layout of the values the screen shows, as
// if it had been accepted unchanged (the program's first run).
void AcceptShownStringData();
