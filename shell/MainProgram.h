#pragma once
// The program's entry, initialisation and main loop.
#include "toolkit/Menus.h"

extern MenuRecord mainMenu;
extern MenuRecord animationMenu;
extern MenuRecord exportMenu;  // under the graphs: Setup, Files, Return

void MainProgram();
void Initialise();
void BuildMainMenu();
void BuildAnimationMenu();
void BuildExportMenu();
