#pragma once
// The program's entry, initialisation and main loop.
#include "toolkit/Menus.h"

extern MenuRecord mainMenu;
extern MenuRecord animationMenu;
extern MenuRecord exportMenu;  // under the graphs: Setup, Files, Return

void MainProgram();
void Initialise();
// The string and the options the program starts with, as the data and options
// screens are built: the defaults, the data screen accepted as it shows them.
void StartStringAndOptions();
void BuildMainMenu();
void BuildAnimationMenu();
void BuildExportMenu();
// The menus' captions again in the language in use, each menu's item kept.
void RelabelMenus();
