#pragma once
// The string data screen and the conversion of its entries.
#include "toolkit/InputTemplates.h"

extern InputScreen dataScreen;

void BuildDataScreen();
void EditStringData();
