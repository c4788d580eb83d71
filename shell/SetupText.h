#pragma once
// The setup text: one line of key=value pairs (spaces or '&' between them, so
// the same text is a URL query) that sets the string data and the options as
// the data and options screens would. The command line, the page's query, the
// settings kept between runs, the lessons and the "show the setup" key all go
// through these procedures. Each key is one row of a table in SetupText.cpp.
#include <string>
#include <string_view>

#include "toolkit/Language.h"

// Parses and checks the whole text with the screens' checks. On success stores
// the values into the data screen's fields and the options as if both screens
// had been accepted, and starts a new run; returns true. On refusal changes
// nothing, sets reason (which key and why) and returns false.
bool ApplySetupText(std::string_view text, std::string& reason);

// The same parse and checks without storing anything (for a setup given before
// the program starts, so that a refused one never opens the window).
bool CheckSetupText(std::string_view text, std::string& reason);

// The language a setup names with lang=, whatever else it holds (so that a
// refused setup is refused in its own language); false when it names none.
bool SetupLanguage(std::string_view text, Language& language);

// The setup text of the string and options in use: only the keys whose values
// differ from the defaults, in the table's order, separated by spaces ("" when
// everything is at its default).
std::string CurrentSetupText();

// A number as the user gives it anywhere, a setup's value or a run option's:
// read as the screens read a number field. On refusal false, with the screens'
// words in words ("Letters in Numeric field").
bool ReadUserNumber(std::string_view text, double& value, std::string& words);
