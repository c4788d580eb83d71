// The program's entry: graphics start-up, initialisation, the main loop that the
// main menu drives, and the animation menu's loop beneath the graphs.
//
// The selected item of mainMenu is the program's state:
//   1 New data   the data screen, then straight on to the graphs
//   2 Graphs     an animation, then the animation menu until Return or New data
//   3 Options    the options screen, then a new run from time 0
//   4 Help       the menu help screen until a key
//   5 Quit       leave the loop, close graphics, end with exit code 0
//   6 Lessons    the list of lessons; a lesson chosen runs at once (as Graphs)
//
// Under the graphs, Export opens a small menu: Setup shows the setup in use,
// Files saves the picture and the run's numbers so far.
#include "shell/MainProgram.h"

#include "display/Animation.h"
#include "display/GraphScreen.h"
#include "display/OptionsScreen.h"
#include "display/Readout.h"
#include "display/DataScreen.h"
#include "display/ProgramString.h"
#include "model/ModelState.h"
#include "model/Pulse.h"
#include "platform/Graphics.h"
#include "platform/Storage.h"
#include "platform/System.h"
#include "shell/BatchRun.h"
#include "shell/HelpScreens.h"
#include "shell/KeptSetup.h"
#include "shell/Lessons.h"
#include "shell/PageButtons.h"
#include "shell/SetupScreen.h"
#include "shell/SetupText.h"
#include "toolkit/InputEditing.h"
#include "toolkit/Screen.h"
#include "toolkit/Viewports.h"
#include "toolkit/Words.h"

MenuRecord mainMenu;
MenuRecord animationMenu;
MenuRecord exportMenu;

namespace {

enum MainState : int16_t { NewDataState = 1, GraphsState, OptionsState, HelpState, QuitState, LessonsState };
enum AnimationItem : int16_t { GoItem = 1, StepItem, ValuesItem, NewDataItem, HelpItem, ReturnItem, ExportItem };
enum ExportItem : int16_t { SetupItem = 1, FilesItem, BackItem };

constexpr char goKey = ' ';

// The captions in the language in use: a caption's first letter picks it, so
// each language's captions of one menu start with different letters.
void FillMenu(MenuRecord& menu, const char* const* captions, int16_t count) {
  menu.selected = 1;
  menu.count = count;
  for (int16_t i = 1; i <= count; i++) {
    menu.captions[i] = Tr(captions[i - 1]);
  }
}

// Help beneath the graphs shows the menu help, then brings the graphs back with
// the current state so that the user returns to where the run stands.
void ShowHelpOverGraphs() {
  ShowMenuHelp();
  ShowGraphScreen();
}

// The files' names (or why they could not be written) stay on the message line
// until a key is pressed; the browser then offers the files as downloads.
// The picture is the graph screen with the animation menu above it, as Go and
// the batch pictures leave it (the Export menu has just blanked the strip).
void SaveFilesOverGraphs() {
  std::string message;
  DrawMenuBar(animationMenu);
  NoteFolder();
  if (SaveRunFiles(message)) OfferNewFiles();
  ShowMessage(message);
  WaitKey();
  ShowMessage("");
}

void RunExportMenu() {
  RunMenuWithKeyList(exportMenu, MenuBeneath::Graphs);
  switch (exportMenu.selected) {
    case SetupItem:
      ShowSetupScreen();
      ShowGraphScreen();
      break;
    case FilesItem: SaveFilesOverGraphs(); break;
    default: break;
  }
}

// Values, Help and Export work on the graphs or cover them: a save from the
// page waits for the animation menu or Go. (Called directly, not through a
// procedure parameter: in the browser a call that can wait for a key must be
// one its stack rewriting sees.)
void RunItemWithoutPageSaves(int16_t item) {
  OfferPageSaves(false);
  switch (item) {
    case ValuesItem: MeasureCoordinates(); break;
    case HelpItem: ShowHelpOverGraphs(); break;
    case ExportItem: RunExportMenu(); break;
    default: break;
  }
  OfferPageSaves(true);
}

// Go continues the current run; what its live keys changed becomes the setup
// in use: the data screen shows it and the kept setup holds it.
void RunGo() {
  const std::string before = CurrentSetupText();
  Animate(goKey);
  if (CurrentSetupText() == before) return;
  ShowDriveValuesInUse();
  KeepSetup();
}

void RunAnimationMenu() {
  do {
    RunMenuWithKeyList(animationMenu, MenuBeneath::Graphs);
    switch (animationMenu.selected) {
      case GoItem: RunGo(); break;
      case StepItem: Animate(stepKey); break;
      case NewDataItem: mainMenu.selected = NewDataState; break;
      case ValuesItem:
      case HelpItem:
      case ExportItem: RunItemWithoutPageSaves(animationMenu.selected); break;
      default: break;
    }
  } while (animationMenu.selected != ReturnItem && animationMenu.selected != NewDataItem);
}

// The options screen, and the setup kept when it was accepted.
void RunAndKeepOptions() {
  RunOptionsScreen();
  if (!LeftWithEscape(optionsScreen)) KeepSetup();
}

// One pass of the main loop; the state of the next pass is left in mainMenu.
void MainLoopPass() {
  // A lesson chosen runs as Graphs does; the list left with Escape goes back
  // to the main menu over a cleared screen.
  if (mainMenu.selected == LessonsState) {
    if (RunLessonsScreen()) {
      mainMenu.selected = GraphsState;
    } else {
      ClearScreen();
    }
  }
  if (mainMenu.selected == NewDataState) {
    EditStringData();
    if (!LeftWithEscape(dataScreen)) KeepSetup();
    mainMenu.selected++;
  }
  if (mainMenu.selected == GraphsState) {
    OfferPageSaves(true);
    RunGo();
    RunAnimationMenu();
    OfferPageSaves(false);
  }
  // New data chosen under the graphs: straight to the data screen, no main menu.
  if (animationMenu.selected == NewDataItem) {
    return;
  }
  if (mainMenu.selected == OptionsState) {
    RunAndKeepOptions();
    InitialState();
  }
  if (mainMenu.selected == HelpState) {
    ShowMenuHelp();
    ClearScreen();
  }
  if (mainMenu.selected != QuitState) {
    RunMenuWithKeyList(mainMenu, MenuBeneath::Cleared);  // over whatever the last screen left
  }
}

}  // namespace

void BuildMainMenu() {
  static const char* const captions[] = {"New data", "Graphs", "Options", "Help", "Quit", "Lessons"};
  FillMenu(mainMenu, captions, 6);
}

void BuildAnimationMenu() {
  static const char* const captions[] = {"Go", "Step", "Values", "New data", "Help", "Return", "Export"};
  FillMenu(animationMenu, captions, 7);
}

void RelabelMenus() {
  MenuRecord* menus[] = {&mainMenu, &animationMenu, &exportMenu};
  int16_t selected[3] = {};
  for (int i = 0; i < 3; ++i) selected[i] = menus[i]->selected;
  BuildMainMenu();
  BuildAnimationMenu();
  BuildExportMenu();
  for (int i = 0; i < 3; ++i) menus[i]->selected = selected[i];
}

void BuildExportMenu() {
  static const char* const captions[] = {"Setup", "Files", "Return"};
  FillMenu(exportMenu, captions, 3);
}

void StartStringAndOptions() {
  FillSampleAxis();
  SetDefaults();
  BuildDataScreen();
  AcceptShownStringData();  // the first run's string is the one New data shows
  BuildOptionsTemplate();
}

void Initialise() {
  viewportFillColor = 0;
  BuildMainMenu();
  BuildAnimationMenu();
  BuildExportMenu();
  // The builders share one template buffer: each parses before the next writes.
  BuildHelpScreen3();
  BuildHelpScreen2();
  BuildHelpScreen1();
  StartStringAndOptions();
  BuildLessonsScreen();
  ApplyStartSetup();  // the given or the kept setup, into both screens
  ShowIntroduction();
  ClearScreen();
  // The options are shown once before the first choice is carried out; Quit
  // leaves at once.
  if (mainMenu.selected != QuitState) RunAndKeepOptions();
}

void MainProgram() {
  graphDriver = VGA;
  graphMode = VGAMed;
  StartGraphics();
  StartPageButtons();
  Initialise();
  do {
    MainLoopPass();
  } while (mainMenu.selected != QuitState);
  StopGraphics();
  Halt(0);
}
