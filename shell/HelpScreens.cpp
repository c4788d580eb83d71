// The introduction and the menu help screen: two fixed text screens made of
// labels only, drawn with the input-screen machinery.
#include "shell/HelpScreens.h"

#include "display/Animation.h"
#include "shell/MainProgram.h"
#include "toolkit/InputDrawing.h"
#include "toolkit/Menus.h"
#include "platform/Input.h"
#include "toolkit/Screen.h"
#include "toolkit/Words.h"

InputScreen helpScreen1;
InputScreen helpScreen2;
InputScreen helpScreen3;
InputScreen helpScreen4;
InputScreen keyListScreen;

namespace {

constexpr int16_t helpScreen1Lines = 16;
constexpr int16_t helpScreen2Lines = 16;
constexpr int16_t helpScreen3Lines = 16;
constexpr int16_t helpScreen4Lines = 15;
constexpr int16_t keyListLines = 15;

// Template rows as stored; blanks outside the quotes keep the columns of the
// labels, and an empty string is an empty row.
const char* const introductionText[helpScreen1Lines + 1] = {
    nullptr,
    " \"                        VENTARIS\"                   ",
    " \"                    VENTARIS development team\"",
    "",
    " \"This program calculates the motion of a set of masses connected by springs.\"",
    " \"It displays a cartoon of the masses and the springs as their positions\" ",
    " \"change. You may choose to observe the energies of the masses and springs,\"",
    " \"or to plot positions or velocities of specific masses as functions of time.\" ",
    " \"You may also choose one of two different solution methods: Euler or\"",
    " \"Verlet.\"",
    "  \"------------------------------------------------------------------------\"",
    " \"Select any menu item by using the mouse, or by typing the first letter of\"",
    " \"its name.  Alternatively highlight it by moving the arrow keys, and then\"",
    " \"activate your choice by pressing <Enter>.  \"",
    "",
    " \"For information on what each menu item does, highlight Help on the menu\"",
    " \"and press <Enter>.\"",
};

const char* const menuHelpText[helpScreen2Lines + 1] = {
    nullptr,
    " \"  The menu selections on the main menu have the following meanings:\"",
    "",
    " \"  NEW DATA: Brings up a data input screen that lets you set system  \"",
    " \"         parameters: masses, drive, K, dt. Use cursor keys to select\"",
    " \"         a field.  Overtype to change numerical fields.  Press Enter\"",
    " \"         to accept the screen, Escape to leave it unchanged. \"",
    " \"  GRAPHS: Performs the calculation and displays graphs of position,  \"",
    " \"         velocity, acceleration, or kinetic and potential energies.  \"",
    " \"  VALUES: Available only when the graphs are displayed.              \"",
    " \"         Select any point with the mouse.  The coordinates of that\" ",
    " \"         point will be displayed at the top of the screen.\" ",
    " \"  HELP:  Displays this screen. \"",
    " \"  QUIT:  Ends the program.                                  \"",
    " \"  OPTIONS: C. 1 Euler (midpoint) is accurate over short runs but feeds\"",
    " \"         the string energy; 2 Verlet keeps it with a fixed or free end.\"",
    " \"         D. far end: 1 absorbing (the pulse leaves), 2 fixed, 3 free.\"",
};

// The second page: what the first has no room for, so that every key and
// choice of the program is named on the screen.
const char* const moreHelpText[helpScreen3Lines + 1] = {
    nullptr,
    " \"  More keys and choices (PgUp: the first page, PgDn: the keys of Go):\"",
    " \"  LESSONS: ready setups on two pages (PgDn, PgUp); a number and Enter\"",
    " \"         runs one, Up and Down show the setup of the lesson above, below.\"",
    " \"  NEW DATA also sets the drive (1 pulse, 2 sine, 3 hand), its frequency,\"",
    " \"         a mode to drive at, K and the damping gamma. Tab, Shift+Tab\"",
    " \"         and the arrows move; Ins and Del edit; F2 accepts and shows the\"",
    " \"         string's physics on a page of its own.\"",
    " \"  OPTIONS: A. 1 energy, 2 time graphs, 3 mode energies, 4 energy balance,\"",
    " \"         5 resonance curve; B. display every: steps between two samples;\"",
    " \"         mass numbers from 0 (the driven end) to N (the far end).\"",
    " \"  UNDER THE GRAPHS: GO runs until Escape or a click, STEP draws a frame,\"",
    " \"         RETURN goes back to the main menu, EXPORT: Setup shows the setup\"",
    " \"         in use and how to start with it, Files saves picture and numbers.\"",
    " \"  MENUS: first letter, arrows, Space, Tab, Enter or a click; F1 the version.\"",
    " \"  Alt+Enter: full screen or window.  ventaris --help: the command line.\"",
    "",
};

// The third page: the keys that act on the moving string during Go.
const char* const goKeysText[helpScreen4Lines + 1] = {
    nullptr,
    " \"  Keys during Go (PgUp: the page before):\"",
    " \"  + and -: the pace, x1/8 to x10000 simulated seconds a real second;\"",
    " \"         the message line shows the pace and the last change.\"",
    " \"  Right and Left: the drive's frequency 1 % up and down; PgUp, PgDn 10 %.\"",
    " \"  ] and [: the drive to the next and the previous own frequency.\"",
    " \"  A and a: the amplitude 10 % up and down, reached over a short ramp.\"",
    " \"  D and d: the damping up and down: 0, 0.001, 0.002, 0.005, 0.01 ... 10.\"",
    " \"  K and k: the spring constant K 10 % up and down.\"",
    " \"  O: the drive off (a sine at its next pass through 0) and on again.\"",
    " \"  Up and Down, or the pointer over the cartoon: the hand (drive 3).\"",
    " \"  S: the sound, T: a faint trace of earlier shapes, P: projector colours.\"",
    " \"  A change the time step cannot follow is refused on the message line.\"",
    " \"  Escape, or a click away from the cartoon's hand, stops Go.\"",
    " \"  Each change holds for the setup in use: Export, Setup shows it.\"",
    " \"  ? on any menu: every key of the program on one page.\"",
};

// Every key on one page, for a pupil who reads the screen by its words.
const char* const keyListText[keyListLines + 1] = {
    nullptr,
    " \"  Every key (any key returns to the menu):\"",
    " \"  MENUS: the first letter, Left, Right, Space or Tab, Enter, or a click;\"",
    " \"         F1 the version; ? this list.\"",
    " \"  DATA AND OPTIONS: Tab, Shift+Tab and the arrows move; type over a value;\"",
    " \"         Ins, Del edit; Enter accepts, Escape leaves; F2 the physics page.\"",
    " \"  HELP: PgDn and PgUp turn the pages; any other key returns.\"",
    " \"  LESSONS: PgDn, PgUp the pages; Up, Down a setup; a number, Enter runs.\"",
    " \"  GO: + and - the pace; Right, Left the frequency 1 %, PgUp, PgDn 10 %;\"",
    " \"         ] and [ the next, the previous own frequency; A, a the amplitude;\"",
    " \"         D, d the damping; K, k the spring constant; O the drive off, on;\"",
    " \"         Up, Down or the pointer the hand; Escape or a click stops Go.\"",
    " \"  UNDER THE GRAPHS: Go, Step, Values, New data, Help, Return, Export.\"",
    " \"  VALUES: a click on a graph; Escape ends.  Alt+Enter: full screen.\"",
    "",
    " \"  ventaris --describe --at T: what the string does at T s, in words.\"",
};

constexpr unsigned char scanPgUp = 73, scanPgDn = 81;

// Every help screen sits below the top strip, which stays free for the menu bar
// and the message line.
void ParseHelpScreen(InputScreen& screen, const char* const* text, int16_t lineCount) {
  DefineInputPort(0.0, 1.0, 0.0, 0.92);
  for (int16_t i = 1; i <= lineCount; i++) {
    templateLines[i] = Tr(text[i]);
  }
  ParseInputScreen(screen, lineCount);
}

}  // namespace

void BuildHelpScreen1() { ParseHelpScreen(helpScreen1, introductionText, helpScreen1Lines); }

void BuildHelpScreen2() { ParseHelpScreen(helpScreen2, menuHelpText, helpScreen2Lines); }

void BuildHelpScreen3() {
  ParseHelpScreen(helpScreen3, moreHelpText, helpScreen3Lines);
  ParseHelpScreen(helpScreen4, goKeysText, helpScreen4Lines);
  ParseHelpScreen(keyListScreen, keyListText, keyListLines);
}

// The introduction stays on screen under the main menu while the first choice
// is made; that choice becomes the program's first state.
void ShowIntroduction() {
  ClearScreen();
  DrawInputScreen(helpScreen1);
  RunMenuWithKeyList(mainMenu, MenuBeneath::Introduction);
  ShowMessage("");
}

// The first page until a key; PgDn turns to the next page and PgUp back, any
// other key (the whole of an extended one) returns to the menu.
void ShowMenuHelp() {
  InputScreen* const pages[] = {&helpScreen2, &helpScreen3, &helpScreen4};
  const char* const messages[] = {"Press <Enter> to return to the menu, <PgDn> for more.",
                                  "Press <PgUp> or <PgDn> for more pages, <Enter> to return to the menu.",
                                  "Press <PgUp> for the page before, <Enter> to return to the menu."};
  constexpr int lastPage = 2;
  int page = 0;
  for (;;) {
    ClearScreen();
    ShowMessage(Tr(messages[page]));
    DrawInputScreen(*pages[page]);
    if (ReadKey() != 0) break;
    const unsigned char scan = ReadKey();
    if (scan == scanPgDn && page < lastPage) {
      ++page;
    } else if (scan == scanPgUp && page > 0) {
      --page;
    } else {
      break;
    }
  }
  ShowMessage("");
}

// Any key returns, the whole of an extended one.
void ShowKeyList() {
  ClearScreen();
  ShowMessage(Tr("Press any key to return to the menu."));
  DrawInputScreen(keyListScreen);
  if (ReadKey() == 0) ReadKey();
  ShowMessage("");
}

void RunMenuWithKeyList(MenuRecord& menu, MenuBeneath beneath) {
  for (;;) {
    RunMenu(menu);
    if (!menu.keysAsked) return;
    ShowKeyList();
    ClearScreen();
    if (beneath == MenuBeneath::Introduction) DrawInputScreen(helpScreen1);
    if (beneath == MenuBeneath::Graphs) ShowGraphScreen();
  }
}
