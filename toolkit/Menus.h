#pragma once
// Menu bars of boxed captions in the top strip.
#include <cstdint>
#include <string>

struct MenuRecord {
  int16_t selected = 1;
  int16_t count = 0;
  std::string captions[11];  // 1..10, at most 10 characters each
  // ? was pressed: the key list is asked for, no item chosen (selected stays).
  bool keysAsked = false;
};

void RunMenu(MenuRecord& menu);
void DrawMenuBar(const MenuRecord& menu);
