// The program's entry: graphics start-up, initialisation, the main loop that the
// main menu drives, and the animation menu's loop beneath the graphs.
//
// The selected item of mainMenu is the program's state:
//   1 New data   the data screen, then straight on to the graphs
//   2 Graphs     an animation, then the animation menu until Return or New data
//   3 Options    the options screen, then a new run from time 0
//   4 Help       the menu help screen until a key
//   5 Quit       leave the loop, close graphics, end with exit code 0
#include "shell/MainProgram.h"

#include "display/Animation.h"
#include "display/GraphScreen.h"
#include "display/OptionsScreen.h"
#include "display/Readout.h"
#include "model/DataScreen.h"
#include "model/ModelState.h"
#include "model/Pulse.h"
#include "platform/Graphics.h"
#include "platform/System.h"
#include "shell/HelpScreens.h"
#include "toolkit/Screen.h"
#include "toolkit/Viewports.h"

MenuRecord mainMenu;
MenuRecord animationMenu;

namespace {

enum MainState : int16_t { NewDataState = 1, GraphsState, OptionsState, HelpState, QuitState };
enum AnimationItem : int16_t { GoItem = 1, StepItem, ValuesItem, NewDataItem, HelpItem, ReturnItem };

constexpr char goKey = ' ';

void FillMenu(MenuRecord& menu, const char* const* captions, int16_t count) {
  menu.selected = 1;
  menu.count = count;
  for (int16_t i = 1; i <= count; i++) {
    menu.captions[i] = captions[i - 1];
  }
}

// Help beneath the graphs shows the menu help, then brings the graphs back with
// the current state so that the user returns to where the run stands.
void ShowHelpOverGraphs() {
  ShowMenuHelp();
  ShowGraphScreen();
}

void RunAnimationMenu() {
  do {
    RunMenu(animationMenu);
    switch (animationMenu.selected) {
      case GoItem: Animate(goKey); break;
      case StepItem: Animate(stepKey); break;
      case ValuesItem: MeasureCoordinates(); break;
      case NewDataItem: mainMenu.selected = NewDataState; break;
      case HelpItem: ShowHelpOverGraphs(); break;
      default: break;
    }
  } while (animationMenu.selected != ReturnItem && animationMenu.selected != NewDataItem);
}

// One pass of the main loop; the state of the next pass is left in mainMenu.
void MainLoopPass() {
  if (mainMenu.selected == NewDataState) {
    EditStringData();
    mainMenu.selected++;
  }
  if (mainMenu.selected == GraphsState) {
    Animate(goKey);  // continues the current run
    RunAnimationMenu();
  }
  // New data chosen under the graphs: straight to the data screen, no main menu.
  if (animationMenu.selected == NewDataItem) {
    return;
  }
  if (mainMenu.selected == OptionsState) {
    RunOptionsScreen();
    InitialState();
  }
  if (mainMenu.selected == HelpState) {
    ShowMenuHelp();
    ClearScreen();
  }
  if (mainMenu.selected != QuitState) {
    RunMenu(mainMenu);  // over whatever the last screen left
  }
}

}  // namespace

void BuildMainMenu() {
  static const char* const captions[] = {"New data", "Graphs", "Options", "Help", "Quit"};
  FillMenu(mainMenu, captions, 5);
}

void BuildAnimationMenu() {
  static const char* const captions[] = {"Go", "Step", "Values", "New data", "Help", "Return"};
  FillMenu(animationMenu, captions, 6);
}

void Initialise() {
  FillSampleAxis();
  viewportFillColor = 0;
  SetDefaults();
  BuildMainMenu();
  BuildAnimationMenu();
  // The builders share one template buffer: each parses before the next writes.
  BuildHelpScreen2();
  BuildHelpScreen1();
  BuildDataScreen();
  AcceptShownStringData();  // the first run's string is the one New data shows
  BuildOptionsTemplate();
  ShowIntroduction();
  ClearScreen();
  RunOptionsScreen();  // once, whatever the first choice (Quit included)
}

void MainProgram() {
  graphDriver = VGA;
  graphMode = VGAMed;
  StartGraphics();
  Initialise();
  do {
    MainLoopPass();
  } while (mainMenu.selected != QuitState);
  StopGraphics();
  Halt(0);
}
