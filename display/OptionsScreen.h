#pragma once
// The options screen: plot type, followed atoms and quantities, frame interval, method.
#include "toolkit/InputTemplates.h"

extern InputScreen optionsScreen;

void BuildOptionsTemplate();
void RunOptionsScreen();
