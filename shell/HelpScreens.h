#pragma once
// The introduction and the menu help screen, whose second page (PgDn) names
// every further key and choice, and its third the keys of Go.
#include "toolkit/InputTemplates.h"

extern InputScreen helpScreen1;
extern InputScreen helpScreen2;
extern InputScreen helpScreen3;  // the menu help's second page
extern InputScreen helpScreen4;  // its third: the keys of Go

void BuildHelpScreen1();
void BuildHelpScreen2();
void BuildHelpScreen3();
void ShowIntroduction();
void ShowMenuHelp();
