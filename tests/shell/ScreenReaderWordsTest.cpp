// The words the program tells a screen reader as it draws (platform/Announce.h):
// the screen's text, the message line, the highlighted menu item and the field
// under the cursor with its label and value, each when it changes, and each
// taken back when its screen, menu or message goes. Texts are as drawn, blanks
// included.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "tests/shell/ProgramRun.h"

namespace {

using ScreenReaderWords = ProgramRun;

constexpr unsigned char scanRight = 77, scanDown = 80;

const char* KindName(AnnounceKind kind) {
  switch (kind) {
    case AnnounceKind::Screen: return "screen";
    case AnnounceKind::Message: return "message";
    case AnnounceKind::MenuItem: return "menu item";
    case AnnounceKind::Field: return "field";
    case AnnounceKind::State: return "state";
    case AnnounceKind::Action: return "action";
    case AnnounceKind::Language: return "language";
  }
  return "?";
}

std::string Describe(const Announcement& a) {
  std::string text = a.text.substr(0, a.text.find('\n'));
  return std::string(KindName(a.kind)) + " \"" + text + (a.text.size() > text.size() ? "...\"" : "\"") +
         (a.value.empty() ? "" : " = \"" + a.value + "\"");
}

// Whether the recording holds the expected words in this order (others may
// come between them); a screen's text is matched by its first line.
::testing::AssertionResult SaidInOrder(const std::vector<Announcement>& expected) {
  const std::vector<Announcement>& said = RecordedAnnouncements();
  size_t next = 0;
  for (const Announcement& a : said) {
    if (next == expected.size()) break;
    const Announcement& e = expected[next];
    std::string firstLine = a.text.substr(0, a.text.find('\n'));
    bool textMatches = e.kind == AnnounceKind::Screen && !e.text.empty() ? firstLine == e.text : a.text == e.text;
    if (a.kind == e.kind && textMatches && a.value == e.value) ++next;
  }
  if (next == expected.size()) return ::testing::AssertionSuccess();
  std::ostringstream out;
  out << "missing " << Describe(expected[next]) << "; said:";
  for (const Announcement& a : said) out << "\n  " << Describe(a);
  return ::testing::AssertionFailure() << out.str();
}

const char* const introTitle = "                        VENTARIS";
const char* const acceptPrompt = "Press <ENTER> to accept data";
const char* const plotTypeLabel = "Enter the code for the one you want";

TEST_F(ScreenReaderWords, SayWhatTheScreenShowsAsTheUserMoves) {
  struct Case {
    const char* what;
    void (*script)();
    std::vector<Announcement> said;
  };
  const Case cases[] = {
      {"the introduction, then an arrow key along the main menu",
       [] { ScriptExtendedKey(scanRight); },
       {{AnnounceKind::Screen, introTitle, ""},
        {AnnounceKind::MenuItem, "New data", ""},
        {AnnounceKind::MenuItem, "Graphs", ""}}},
      {"the options screen: its prompt, the field under the cursor, the next field after Tab",
       [] {
         ScriptKey('N');
         ScriptKey(tabKey);
       },
       {{AnnounceKind::MenuItem, "", ""},
        {AnnounceKind::Screen, "", ""},
        {AnnounceKind::Message, acceptPrompt, ""},
        {AnnounceKind::Screen, "VENTARIS:          OPTIONS", ""},
        {AnnounceKind::Field, plotTypeLabel, "2"},
        {AnnounceKind::Field, "            Mass #", "2 "}}},
      {"a refused value: the message, then the same field with what was typed",
       [] {
         ScriptKey('N');
         ScriptKey('x');
         ScriptKey(enterKey);
       },
       {{AnnounceKind::Field, plotTypeLabel, "2"},
        {AnnounceKind::Field, "", ""},
        {AnnounceKind::Message, " INPUT SCREEN ERROR: Letters in Numeric field  1 ", ""},
        {AnnounceKind::Field, plotTypeLabel, "x"}}},
      {"the data screen after the options screen, and a field further down",
       [] {
         ScriptStart('N');
         ScriptExtendedKey(scanDown);
       },
       {{AnnounceKind::Message, "", ""},
        {AnnounceKind::Screen, "VENTARIS", ""},
        {AnnounceKind::Field, "Number of masses N =", "30 "},
        {AnnounceKind::Field, "Masses:  left half = ", "0.2 "}}},
  };
  for (const Case& c : cases) {
    SetUp();
    c.script();
    ScriptEnd();
    EXPECT_EQ(Run(), scriptUsedUp) << c.what;
    EXPECT_TRUE(SaidInOrder(c.said)) << c.what;
  }
}

}  // namespace
