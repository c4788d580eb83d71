// The lessons: a table of setups with what to watch, and the screen that lists
// them on two pages, the chosen lesson's row (the number in the field, moved
// with Up and Down) showing its setup text. A new lesson is one more row of
// the table.
#include "shell/Lessons.h"

#include <algorithm>
#include <string>

#include "platform/Numeric.h"
#include "platform/TextEncoding.h"
#include "shell/KeptSetup.h"
#include "shell/SetupText.h"
#include "toolkit/InputDrawing.h"
#include "toolkit/InputEditing.h"
#include "toolkit/Screen.h"
#include "toolkit/Words.h"

// The junction of a 50-mass string lies between masses 25 and 26; masses 15
// and 35 stand far enough from it that a pulse of 1 s meets them apart from
// its echo. The echo runs on to the driven end, which the drive holds still
// once the pulse is out: a held end turns it over, so mass 15 sees it a second
// time, 6 s later, the other way up (and smaller ones after it, as it goes to
// and fro between the driven end and the junction). A pulse of 0.5 s holds waves short enough for the beads' spacing
// to slow them. A time step of 0.04 s leaves the midpoint method stable for a
// few hundred seconds, while its energy creeps up.
//
// The template string with a fixed end has its third own frequency at
// 0.122 Hz: driven there, with damping 0.02 / s, its three loops grow for a
// few minutes to 8 times the drive, mass 5 by a loop's middle and mass 10 at a
// node (which swings only by the part of the drive off resonance). Driven at
// 0.135 Hz, 11 % above, the start's free swing beats against the driven one
// every 77 s, fading as damping of 0.01 / s takes it, and a swing smaller than
// the drive's is left. At K 0.3 and 4.8 N/m the same pulse runs at half and
// twice the speed it has at 1.2 N/m: from mass 5 to mass 25 (13.3 m) it takes
// 17 s and 4 s against 8 s. Driven at its second own frequency with damping
// 0.01 / s, the string's free swing from the start dies away as exp(-0.01 t)
// while the driven one grows: mode 2 holds 95 % of the sum by 100 s and 99 %
// by 400 s, and keeps it. The ring-down stops the standing wave's drive at
// 300 s, when its loops have grown; with damping 0.01 / s their energy then
// falls to 1/e in 100 s. Driven at 0.1 Hz the template string with a fixed
// end is between its second and third own frequencies.
const Lesson lessons[] = {
    {"Fixed end", "the pulse comes back upside down", "end=fixed"},
    {"Free end", "it comes back upright; the end swings twice as high", "end=free"},
    {"No reflection", "its energy leaves at the far end; none comes back", "plot=energy"},
    {"Light to heavy", "mass 35: smaller pulse; 15: echo upside down, then upright",
     "n=50 left=0.05 right=0.2 dur=1 m1=15 m2=35"},
    {"Heavy to light", "mass 35: taller pulse; 15: echo upright, then upside down",
     "n=50 left=0.2 right=0.05 dur=1 m1=15 m2=35"},
    {"Narrow pulse", "by mass 40 it is lower and wider, with ripples behind",
     "n=50 dur=0.5 m1=5 m2=40"},
    {"Euler run", "Euler adds energy: a zigzag grows until the run blows up",
     "end=fixed dt=0.04 every=50 method=euler"},
    {"Verlet run", "the same long run: Verlet keeps the swings as they are",
     "end=fixed dt=0.04 every=50 method=verlet"},
    {"Standing wave", "three loops grow and hold; mass 10 stays near a node",
     "end=fixed drive=sine mode=3 damp=0.02 m1=5 m2=10 every=20"},
    {"Near a mode", "mass 5 beats, then settles into a small steady swing",
     "end=fixed drive=sine freq=0.135 damp=0.01 m1=5 m2=15 every=50"},
    {"Slack springs", "half the speed of K 1.2: mass 25 peaks 17 s after mass 5", "k=0.3 m1=5 m2=25"},
    {"Stiff springs", "twice the speed of K 1.2: mass 25 peaks 4 s after mass 5", "k=4.8 m1=5 m2=25"},
    {"One mode alone", "mode 2's bar: 95 % of the sum by 100 s, 99 % by 400 s",
     "end=fixed drive=sine mode=2 damp=0.01 plot=modes method=verlet every=20"},
    {"A pulse is many modes", "the bars fill, then each keeps its energy",
     "end=fixed plot=modes method=verlet"},
    {"Where the energy goes", "the work goes into damping and out at the far end",
     "drive=sine freq=0.2 damp=0.01 plot=balance method=verlet"},
    {"Ring-down", "the drive stops at 300 s; the three loops ring on and fade",
     "end=fixed drive=sine mode=3 damp=0.01 off=300 m1=5 m2=10 every=20 method=verlet"},
    {"Find the resonance", "off resonance: ] and [ tune to the next own frequency",
     "end=fixed drive=sine freq=0.1 damp=0.01 m1=5 m2=15 every=20 method=verlet"},
    {"Your own pulse", "the pointer over the string (or Up, Down) moves the end",
     "end=fixed drive=hand plot=energy method=verlet"},
};
const int16_t lessonCount = lessonCountInTable;
static_assert(sizeof lessons / sizeof lessons[0] == lessonCountInTable, "lessonCountInTable counts the table");

InputScreen lessonsScreens[lessonPageCount];

namespace {

// Below the top strip a screen holds 16 rows: the title with the prompt, the
// lessons of the page, and a line that names the other page (Page Down, Page
// Up). The first page holds 14 lessons, the second the rest.
constexpr int16_t screenRows = 16;
constexpr int16_t lessonsPerPage = screenRows - 2;
static_assert(lessonCountInTable <= lessonPageCount * lessonsPerPage, "the lessons fit their pages");
constexpr int16_t numberField = 1;

int16_t FirstOnPage(int16_t page) { return static_cast<int16_t>(page * lessonsPerPage + 1); }
int16_t LastOnPage(int16_t page) {
  return static_cast<int16_t>(std::min<int>((page + 1) * lessonsPerPage, lessonCountInTable));
}
int16_t PageOf(int16_t number) { return static_cast<int16_t>((number - 1) / lessonsPerPage); }

// "N. name" in a column of 20 characters (a longer name and two spaces), then
// what to watch: a label of at most 78 characters, the width of the screen.
constexpr size_t nameColumn = 20;
std::string LessonText(int16_t number) {
  const Lesson& lesson = lessons[number - 1];
  std::string line = NumToStr(number, 2, 0) + ". " + Tr(lesson.name);
  const size_t glyphs = GlyphCount(line);  // the padding counts characters, not bytes
  line.append(std::max(nameColumn, glyphs + 2) - glyphs, ' ');
  return line.append(Tr(lesson.watch));
}

std::string LessonLine(int16_t number) {
  std::string line(1, '"');
  return line.append(LessonText(number)).append(1, '"');
}

// The chosen lesson's row shows its setup, "N. " and the setup text, for a
// teacher to copy; the others their name and what to watch.
std::string LessonSetupText(int16_t number) {
  std::string line = NumToStr(number, 2, 0);
  return line.append(". ").append(lessons[number - 1].setup);
}

// The label of lesson k's row on its page (the title's row is line 1), or nullptr.
ScreenElement* LessonRow(int16_t number) {
  InputScreen& screen = lessonsScreens[PageOf(number)];
  const int16_t line = static_cast<int16_t>(1 + number - FirstOnPage(PageOf(number)) + 1);
  for (int16_t e = 1; e <= screen.element[0].line; ++e) {
    ScreenElement& element = screen.element[e];
    if (element.kind == Label && element.line == line) return &element;
  }
  return nullptr;
}

// Each row as the list shows it, the chosen lesson's (if any) with its setup.
void ShowLessonSetup(int16_t chosen) {
  for (int16_t i = 1; i <= lessonCount; ++i) {
    ScreenElement* row = LessonRow(i);
    if (row != nullptr) row->text = i == chosen ? LessonSetupText(i) : LessonText(i);
  }
}

// The lesson number in a page's field, if it is one, else `otherwise`.
int16_t FieldLesson(const InputScreen& page, int16_t otherwise) {
  Real typed = 0;
  int16_t bad = 0;
  Val(page.element[numberField].text, typed, bad);
  const int32_t number = RoundHalfEven(typed);
  return bad == 0 && number >= 1 && number <= lessonCount ? static_cast<int16_t>(number) : otherwise;
}

// A lesson's number in the field of its page.
void PutInField(int16_t number) {
  std::string& field = lessonsScreens[PageOf(number)].element[numberField].text;
  const size_t width = field.size();
  field = NumToStr(number, 1, 0);
  field.resize(std::max(width, field.size()), ' ');
}

// Up and Down move the choice through the list, from one page to the other at
// their edges; the field follows.
int16_t MoveChoice(int16_t page, int16_t shown, const std::string& key) {
  const int16_t from = FieldLesson(lessonsScreens[page], shown);
  const int16_t to = static_cast<int16_t>(std::clamp(from + (key == "Up" ? -1 : 1), 1, int(lessonCount)));
  PutInField(to);
  return to;
}

// The number typed, or 0 with the message shown and a beep.
int16_t ChosenLesson(const InputScreen& page) {
  bool ok = false;
  const Real typed = ReadNumberChecked(page, numberField, ok);
  if (!ok) return 0;
  const int32_t number = RoundHalfEven(typed);
  if (number >= 1 && number <= lessonCount) return static_cast<int16_t>(number);
  ShowMessage(Tr("Lesson number must be from 1 to ") + NumToStr(lessonCount, 1, 0));
  Beep();
  return 0;
}

}  // namespace

void BuildLessonsScreen() {
  // the prompt's words keep its field's column after the title in every language
  const std::string title = Tr("\"VENTARIS:          LESSONS\"");
  const std::string prompt = Tr("    \"Enter the number of the lesson you want\" 1+");
  for (int16_t page = 0; page < lessonPageCount; ++page) {
    int16_t line = 1;
    templateLines[line] = title + prompt;
    for (int16_t i = FirstOnPage(page); i <= LastOnPage(page); ++i) templateLines[++line] = LessonLine(i);
    const int16_t other = page == 0 ? 1 : 0;
    const std::string key = page == 0 ? "PgDn" : "PgUp";
    templateLines[++line] = "\"" + key + Tr(": lessons ") + NumToStr(FirstOnPage(other), 1, 0) + Tr(" to ") +
                            NumToStr(LastOnPage(other), 1, 0) + "\"";
    ParseInputScreen(lessonsScreens[page], line);
    lessonsScreens[page].upDownLeave = true;
  }
}

namespace {

// A page of the list with the chosen lesson's row showing its setup.
void ShowLessonsPage(int16_t page, int16_t shown) {
  ClearScreen();
  DefineInputPort(0.0, 1.0, 0.0, 0.92);  // below the top strip
  ShowMessage(Tr("Press <ENTER> to run the lesson, <ESC> to leave"));
  DrawDateBox();
  ShowLessonSetup(shown);
  RunInputScreen(lessonsScreens[page]);
}

bool LeftForTheOtherPage(const InputScreen& page) {
  const std::string& key = page.element[0].text;
  return key == "PgDn" || key == "PgUp";
}

bool LeftToMove(const InputScreen& page) {
  const std::string& key = page.element[0].text;
  return key == "Up" || key == "Down";
}

}  // namespace

bool RunLessonsScreen() {
  int16_t page = 0;
  int16_t shown = FieldLesson(lessonsScreens[page], 1);
  ShowLessonsPage(page, shown);
  int16_t chosen = 0;
  while (!LeftWithEscape(lessonsScreens[page])) {
    if (LeftForTheOtherPage(lessonsScreens[page])) {
      page = static_cast<int16_t>(1 - page);
      shown = FieldLesson(lessonsScreens[page], FirstOnPage(page));
      ShowLessonsPage(page, shown);
      continue;
    }
    if (LeftToMove(lessonsScreens[page])) {
      shown = MoveChoice(page, shown, lessonsScreens[page].element[0].text);
      if (PageOf(shown) != page) {
        page = PageOf(shown);
        ShowLessonsPage(page, shown);
        continue;
      }
      ShowLessonSetup(shown);
      RunInputScreenFrom(lessonsScreens[page], numberField);
      continue;
    }
    chosen = ChosenLesson(lessonsScreens[page]);
    if (chosen != 0) break;
    DrawDateBox();  // the refusal's message bar covers the whole top strip
    RunInputScreenFrom(lessonsScreens[page], numberField);
  }
  ShowLessonSetup(0);  // the list as built, for the next showing
  ShowMessage("");
  if (chosen == 0) return false;
  std::string reason;
  if (!ApplySetupText(lessons[chosen - 1].setup, reason)) return false;  // every lesson's setup is tested
  KeepSetup();
  return true;
}
