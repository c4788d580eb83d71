#pragma once
// The screen that shows the setup in use, so that a teacher can put it on the
// board or in a message: the setup text, and how to start the program with it
// (the desktop's command line; in the browser, the page's link with it, which
// is also copied to the clipboard when the browser allows).
#include <string>
#include <string_view>

// Shows the screen until a key is pressed (the caller redraws what it covered).
void ShowSetupScreen();

// The text cut into lines of at most width characters, each break after a
// space or an '&' where there is one (a setup, a command line, a link).
// Returns the number of lines written into lines (at most maxLines).
int WrapSetupLines(std::string_view text, size_t width, std::string* lines, int maxLines);
