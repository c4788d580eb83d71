#pragma once
// Lessons: ready setups chosen from a list, each with one line that says what
// to watch. The list is an input screen in the options screen's style: the
// lessons by number, and the number of the one wanted.
#include <cstdint>

#include "toolkit/InputTemplates.h"

struct Lesson {
  const char* name;   // a few words, the list's first column
  const char* watch;  // what to watch, one line
  const char* setup;  // the setup text it runs
};

extern const Lesson lessons[];
extern const int16_t lessonCount;
extern InputScreen lessonsScreen;

void BuildLessonsScreen();
// Shows the list until a lesson is chosen (its setup is then in use, a new run
// started and kept; true) or the list is left with Escape (false).
bool RunLessonsScreen();
