#pragma once
// The introduction and the menu help screen, whose second page (PgDn) names
// every further key and choice, and its third the keys of Go; the key list.
#include "toolkit/InputTemplates.h"
#include "toolkit/Menus.h"

extern InputScreen helpScreen1;
extern InputScreen helpScreen2;
extern InputScreen helpScreen3;  // the menu help's second page
extern InputScreen helpScreen4;  // its third: the keys of Go
extern InputScreen keyListScreen;  // every key of the program on one page (? on a menu)

void BuildHelpScreen1();
void BuildHelpScreen2();
void BuildHelpScreen3();
void ShowIntroduction();
void ShowMenuHelp();

// What a menu stands over, drawn again after the key list.
enum class MenuBeneath { Cleared, Introduction, Graphs };
// The menu until an item is chosen: ? on the way shows the key list until a
// key, then what the menu stood over, and the menu again.
void RunMenuWithKeyList(MenuRecord& menu, MenuBeneath beneath);
void ShowKeyList();
