#pragma once
// The program's entry, initialisation and main loop.
#include "toolkit/Menus.h"

extern MenuRecord mainMenu;
extern MenuRecord animationMenu;

void MainProgram();
void Initialise();
void BuildMainMenu();
void BuildAnimationMenu();
