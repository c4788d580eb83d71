#pragma once
// The introduction and the menu help screen.
#include "toolkit/InputTemplates.h"

extern InputScreen helpScreen1;
extern InputScreen helpScreen2;

void BuildHelpScreen1();
void BuildHelpScreen2();
void ShowIntroduction();
void ShowMenuHelp();
