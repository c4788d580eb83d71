// The lessons, through the whole program: a sixth choice of the main menu
// lists them with what to watch; the number of one runs its setup at once, as
// Graphs runs the graphs; a number that is no lesson is refused as the options
// screen refuses a code; Escape leaves the list and changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/ProgramString.h"
#include "model/ModelState.h"
#include "platform/Numeric.h"
#include "shell/KeptSetup.h"
#include "shell/Lessons.h"
#include "shell/SetupText.h"
#include "tests/shell/ProgramRun.h"
#include "tests/shell/ScreenText.h"
#include "toolkit/Screen.h"

namespace {

using Lessons = ProgramRun;

// Each lesson's line stands whole on the list (the labels are cut at 80
// characters), and its setup is one the program takes.
TEST_F(Lessons, EveryLessonIsListedWholeAndItsSetupIsTaken) {
  BuildLessonsScreen();
  for (int16_t i = 1; i <= lessonCount; ++i) {
    const Lesson& lesson = lessons[i - 1];
    bool listed = false;
    for (const InputScreen& page : lessonsScreens) {
      for (int16_t e = 1; e <= page.element[0].line; ++e) {
        const std::string& text = page.element[e].text;
        if (text.find(lesson.watch) != std::string::npos && text.find(lesson.name) != std::string::npos) {
          listed = text.size() <= 78;
        }
      }
    }
    EXPECT_TRUE(listed) << lesson.name;
    EXPECT_TRUE(lesson.name[0] >= 'A' && lesson.name[0] <= 'Z') << lesson.name << ": named with a capital";
    std::string reason;
    EXPECT_TRUE(CheckSetupText(lesson.setup, reason)) << lesson.name << ": " << reason;
  }
}

// L on the introduction, the options screen accepted, then the lesson's number.
TEST_F(Lessons, ANumberRunsItsLessonAtOnce) {
  for (int16_t i = 1; i <= lessonCount; ++i) {
    SetUp();
    ScriptStart('L');
    ScriptText(NumToStr(i, 1, 0));
    ScriptKey(enterKey);
    ScriptIdle(2);  // Go runs
    ScriptEnd();
    EXPECT_EQ(Run(), scriptUsedUp) << lessons[i - 1].name;
    EXPECT_GT(simTime, 0.0) << lessons[i - 1].name << ": Go runs the lesson";
    const std::string inUse = CurrentSetupText();
    std::string reason;
    ASSERT_TRUE(ApplySetupText(lessons[i - 1].setup, reason));
    EXPECT_EQ(inUse, CurrentSetupText()) << lessons[i - 1].name;
  }
  // Light to heavy: 50 masses, the followed atoms 15 and 35 (points 16 and 36).
  EXPECT_EQ(mainMenu.count, 6);
  SetUp();
  ScriptStart('L');
  ScriptText("4");
  ScriptKey(enterKey);
  ScriptKey(escapeKey);
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);
  EXPECT_EQ(massCount, 50);
  EXPECT_DOUBLE_EQ(leftMass, 0.05);
  EXPECT_DOUBLE_EQ(rightMass, 0.2);
  EXPECT_EQ(atomIndex1, 16);
  EXPECT_EQ(atomIndex2, 36);
}

// The text of a row of the list, as the screen shows it (rows 20 pixels
// apart below the top strip; a page's first lesson stands on row 2).
std::string ShownRow(int row) { return ReadRow(VisualPage(), 16 + 20 * row, 0, screenWidth - 1, white).text; }

// The chosen lesson's row shows its setup, for a teacher to copy: lesson 1's
// at first, then the one Up and Down move to, across to the second page from
// the first's last lesson and back; Enter runs the lesson shown.
TEST_F(Lessons, TheChosenLessonShowsItsSetup) {
  constexpr unsigned char up = 72, down = 80;
  const std::vector<unsigned char> toTheSecondPage(14, down);
  std::vector<unsigned char> andBack = toTheSecondPage;
  andBack.push_back(up);
  struct Case {
    std::vector<unsigned char> moves;
    int16_t shown;
    int16_t first, last;  // the lessons on the page shown
  } cases[] = {{{}, 1, 1, 14},
               {{down, down}, 3, 1, 14},
               {{down, down, up}, 2, 1, 14},
               {{up}, 1, 1, 14},
               {toTheSecondPage, 15, 15, lessonCount},
               {andBack, 14, 1, 14}};
  for (const Case& c : cases) {
    SetUp();
    ScriptStart('L');
    for (unsigned char move : c.moves) ScriptExtendedKey(move);
    ScriptEnd();
    ASSERT_EQ(Run(), scriptUsedUp);
    for (int16_t k = c.first; k <= c.last; ++k) {
      const std::string row = ShownRow(k - c.first + 2);
      const std::string setup = NumToStr(k, 1, 0) + ". " + lessons[k - 1].setup;
      if (k == c.shown) {
        EXPECT_EQ(row, setup) << "lesson " << k << " chosen";
      } else {
        EXPECT_EQ(row.find(lessons[k - 1].watch), row.size() - std::string(lessons[k - 1].watch).size())
            << "lesson " << k << " with what to watch: " << row;
      }
    }
  }
  SetUp();
  ScriptStart('L');
  ScriptExtendedKey(down);
  ScriptExtendedKey(down);
  ScriptKey(enterKey);
  ScriptIdle(2);
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);
  EXPECT_EQ(CurrentSetupText(), lessons[2].setup) << "Enter runs the lesson shown";
}

// Whether a pixel row of the visible page reads the text (a lesson's number and
// name, in the first 30 columns) in the screen's text colour.
bool ScreenRowShows(const std::string& text) {
  for (int y = 0; y + 8 <= screenHeight; ++y) {
    if (ReadRow(VisualPage(), y, 0, 239, textColor).text.find(text) != std::string::npos) return true;
  }
  return false;
}

// The list's second page: Page Down shows it, Page Up the first again, and a
// lesson's number runs it from either.
TEST_F(Lessons, PageDownAndUpTurnTheListsPages) {
  struct Case {
    std::vector<unsigned char> pages;  // scan codes of the keys that turn the pages
    const char* shown;                 // a lesson's name on the page then shown (not its
                                       // first, whose row shows its setup)
    const char* hidden;
  };
  const Case cases[] = {
      {{}, "Free end", "Ring-down"},
      {{81}, "Find the resonance", "Fixed end"},
      {{81, 73}, "Free end", "Your own pulse"},
  };
  for (const Case& c : cases) {
    SetUp();
    ScriptStart('L');
    for (unsigned char scan : c.pages) ScriptExtendedKey(scan);
    ScriptIdle(2);
    ScriptEnd();
    EXPECT_EQ(Run(), scriptUsedUp) << c.shown;
    EXPECT_TRUE(ScreenRowShows(c.shown)) << c.shown;
    EXPECT_FALSE(ScreenRowShows(c.hidden)) << c.hidden;
  }
  SetUp();
  ScriptStart('L');
  ScriptExtendedKey(81);
  ScriptText("17");
  ScriptKey(enterKey);
  ScriptIdle(2);
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);
  std::string reason;
  const std::string inUse = CurrentSetupText();
  ASSERT_TRUE(ApplySetupText(lessons[16].setup, reason));
  EXPECT_EQ(inUse, CurrentSetupText()) << "lesson 17 from the second page";
}

TEST_F(Lessons, ANumberThatIsNoLessonIsRefusedAndEscapeChangesNothing) {
  const std::string pastTheLast = NumToStr(lessonCount + 1, 1, 0);
  for (const char* typed : {pastTheLast.c_str(), "0", "x"}) {
    SetUp();
    ScriptStart('L');
    ScriptText(typed);
    ScriptKey(enterKey);
    ScriptEnd();
    EXPECT_EQ(Run(), scriptUsedUp) << typed << ": the list stays open";
    const std::string message = std::string(typed) == "x"
                                    ? " INPUT SCREEN ERROR: Letters in Numeric field  1 "
                                    : "Lesson number must be from 1 to " + NumToStr(lessonCount, 1, 0);
    EXPECT_TRUE(MessageLineShows(message)) << typed;
    EXPECT_EQ(RecordedTones().size(), 1u) << typed << ": one beep";
  }
  SetUp();
  ScriptStart('L');
  ScriptText("4");
  ScriptKey(escapeKey);
  ScriptKey('Q');
  ScriptEnd();
  EXPECT_EQ(Run(), 0) << "Escape, then Quit on the main menu";
  EXPECT_EQ(CurrentSetupText(), "");
  EXPECT_EQ(simTime, 0.0);
}

}  // namespace
