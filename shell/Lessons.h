#pragma once
// Lessons: ready setups chosen from a list, each with one line that says what
// to watch. The list is an input screen in the options screen's style: the
// lessons by number, and the number of the one wanted, on two pages.
#include <cstdint>

#include "toolkit/InputTemplates.h"

struct Lesson {
  const char* name;   // a few words, the list's first column
  const char* watch;  // what to watch, one line
  const char* setup;  // the setup text it runs
};

constexpr int16_t lessonCountInTable = 18;
extern const Lesson lessons[];
extern const int16_t lessonCount;
// The list's two pages; Page Down and Page Up go from one to the other.
constexpr int16_t lessonPageCount = 2;
extern InputScreen lessonsScreens[lessonPageCount];

void BuildLessonsScreen();
// Shows the list until a lesson is chosen (its setup is then in use, a new run
// started and kept; true) or the list is left with Escape (false).
bool RunLessonsScreen();
