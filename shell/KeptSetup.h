#pragma once
// Where the program's first setup comes from, and the setup kept between runs:
// a setup given at the start (the command line, the page's query) wins over the
// kept one; an interactive run keeps its last accepted setup (desktop: a file
// under $XDG_CONFIG_HOME/ventaris/, browser: the page's local storage). Runs
// that do not keep settings (tests, batch outputs) neither read nor write it.
#include <string>

struct ProgramStart {
  bool setupGiven = false;  // setupText replaces the kept setup
  std::string setupText;
  bool keepSetup = false;   // read the kept setup at start, write it on acceptance
};
extern ProgramStart programStart;

// At start-up, once the screens are built: the given setup, else the kept one.
// A kept setup that cannot be read or is refused is ignored with one line on
// standard error; a given one that is refused (the page's query) runs the
// defaults and says why.
void ApplyStartSetup();
// After the user accepted a screen or a lesson: the setup in use is kept.
void KeepSetup();
// The desktop's file: $XDG_CONFIG_HOME/ventaris/setup.txt, ~/.config when unset
// or not absolute; "" when neither that nor HOME is known.
std::string KeptSetupPath();
