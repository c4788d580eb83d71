// Parsing of input-screen templates: the two real screens element by element, and
// the lines where the token rules are easy to get wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/toolkit/input_fixture.h"
#include "toolkit/InputDrawing.h"
#include "toolkit/InputTemplates.h"
#include "toolkit/Screen.h"

namespace {

using inputtest::DataScreenTemplate;

// Feeds template lines to the parser and compares the resulting record element by element. Parse
// copies the lines into the shared templateLines buffer through SetTemplate, then has
// ParseInputScreen build the record from them; ExpectElements checks the header and the listed
// elements. Fields and buttons come first in template order and labels follow, so an expected list
// is written in that order and not as the rows read. Rows and columns count from 1, and a label's
// column is that of its first character, after the quote.
struct Expected {
  int16_t line, column, kind;
  std::string text;
};

// The buffer counts rows from 1, so lines[0] goes to entry 1. Nothing here checks the length, so
// callers must pass no more than maxTemplateLines lines.
void SetTemplate(const std::vector<std::string>& lines) {
  ResetInputState();
  for (size_t i = 0; i < lines.size(); ++i) templateLines[i + 1] = lines[i];
}

InputScreen Parse(const std::vector<std::string>& lines) {
  SetTemplate(lines);
  InputScreen screen;
  ParseInputScreen(screen, static_cast<int16_t>(lines.size()));
  return screen;
}

// The header must hold the element count in line, zeros in column and kind, and a single blank as
// text. Because the count is compared, an extra element fails even though the loop looks only at
// the expected ones.
void ExpectElements(const InputScreen& screen, const std::vector<Expected>& expected) {
  const ScreenElement& header = screen.element[0];
  EXPECT_EQ(header.line, static_cast<int16_t>(expected.size())) << "elementCount";
  EXPECT_EQ(header.column, 0);
  EXPECT_EQ(header.kind, 0);
  EXPECT_EQ(header.text, " ");
  // The second bound keeps an overlong expected list from indexing past the record.
  for (size_t i = 0; i < expected.size() && i < maxElements; ++i) {
    const ScreenElement& got = screen.element[i + 1];
    const Expected& want = expected[i];
    EXPECT_EQ(got.line, want.line) << "element " << i + 1;
    EXPECT_EQ(got.column, want.column) << "element " << i + 1;
    EXPECT_EQ(got.kind, want.kind) << "element " << i + 1;
    EXPECT_EQ(got.text, want.text) << "element " << i + 1;
  }
}

// The values are spliced in at their natural width, so a longer one shifts whatever follows on its
// row. With displayEvery 10, "10++" takes columns 29 to 32 and the label "steps" starts at 35. The
// "1:  y  vs. time" row has no closing quote, and its label runs to the end of the line.
std::vector<std::string> OptionsScreenTemplate(int plotType, int displayEvery, int solutionMethod) {
  return {
      "\"VENTARIS:          OPTIONS\"",
      "",
      "\"A. You may select type of graph to plot:                     PLOT TYPES\"",
      "\"   Select   1. Energy graph                               1:  y  vs. time",
      "\"            2. Time dependencies:                         2:  vy vs. time\"",
      "   \"Enter the code for the one you want\"" + NumToStr(plotType, 1, 0) +
          " \"                3:  ay vs. time\"",
      "\"   If you selected time dependencies, choose atoms and plot types\"",
      "\"            Atom #\"2+ \"Type\" 1         \"Atom #\"20+ \"Type\"1",
      "\"B. You may vary the speed at which the graphs are plotted.\"",
      "\"   Enter a positive integer (smaller numbers produce a slower plot)\"",
      "            \"Display every \"" + NumToStr(displayEvery, 1, 0) + "++ \"steps\"",
      "\"C. You may vary the solution method to one of the following:\"",
      "\"            1.  Euler\"",
      "\"            2.  Verlet  (Not yet implemented)\"",
      "    \"Enter the code for the one you want\"" + NumToStr(solutionMethod, 1, 0),
  };
}

// Row 5 shows the reordering: its two fields are elements 2 and 3, while its three labels come as
// elements 11 to 13. Field numbers therefore run from 1 to 6 without gaps, however many labels
// stand between the fields.
TEST(InputTemplates, DataScreenFieldsFirstThenLabels) {
  ExpectElements(Parse(DataScreenTemplate()),
                 {
                     {4, 28, NumberField, "30 "},
                     {5, 28, NumberField, "0.2 "},
                     {5, 54, NumberField, "0.2 "},
                     {8, 21, NumberField, "1.5  "},
                     {9, 21, NumberField, "2  "},
                     {12, 37, NumberField, "0.02 "},
                     {1, 2, Label, "VENTARIS"},
                     {3, 2, Label, "DATA FOR STRING: "},
                     {4, 6, Label, "Number of masses N ="},
                     {4, 33, Label, "N <= 50"},
                     {5, 6, Label, "Masses:  left half = "},
                     {5, 34, Label, "kg    right half = "},
                     {5, 60, Label, "kg"},
                     {7, 2, Label, "DATA FOR PULSE: "},
                     {8, 6, Label, "amplitude   ="},
                     {8, 28, Label, "mm"},
                     {9, 6, Label, "duration    ="},
                     {9, 26, Label, "s"},
                     {11, 2, Label, "DATA FOR NUMERICAL SOLUTION: "},
                     {12, 7, Label, "Integration time step  dt = "},
                     {12, 44, Label, "s"},
                 });
}

// Row 8 is the densest. The number sign in "Atom #" is inside quotes and makes no button; the
// closing quote is at column 20, so the field "2+" starts at 21 and its plus sign becomes a blank.
TEST(InputTemplates, OptionsScreenWithSplicedValues) {
  ExpectElements(
      Parse(OptionsScreenTemplate(2, 10, 1)),
      {
          {6, 41, NumberField, "2"},
          {8, 21, NumberField, "2 "},
          {8, 31, NumberField, "1"},
          {8, 49, NumberField, "20 "},
          {8, 59, NumberField, "1"},
          {11, 29, NumberField, "10  "},
          {15, 42, NumberField, "1"},
          {1, 2, Label, "VENTARIS:          OPTIONS"},
          {3, 2, Label, "A. You may select type of graph to plot:                     PLOT TYPES"},
          {4, 2, Label, "   Select   1. Energy graph                               1:  y  vs. time"},
          {5, 2, Label, "            2. Time dependencies:                         2:  vy vs. time"},
          {6, 5, Label, "Enter the code for the one you want"},
          {6, 44, Label, "                3:  ay vs. time"},
          {7, 2, Label, "   If you selected time dependencies, choose atoms and plot types"},
          {8, 2, Label, "            Atom #"},
          {8, 25, Label, "Type"},
          {8, 42, Label, "Atom #"},
          {8, 54, Label, "Type"},
          {9, 2, Label, "B. You may vary the speed at which the graphs are plotted."},
          {10, 2, Label, "   Enter a positive integer (smaller numbers produce a slower plot)"},
          {11, 14, Label, "Display every "},
          {11, 35, Label, "steps"},
          {12, 2, Label, "C. You may vary the solution method to one of the following:"},
          {13, 2, Label, "            1.  Euler"},
          {14, 2, Label, "            2.  Verlet  (Not yet implemented)"},
          {15, 6, Label, "Enter the code for the one you want"},
      });
}

struct LineCase {
  const char* name;
  std::vector<std::string> lines;
  std::vector<Expected> expected;
};

TEST(InputTemplates, TrickyLines) {
  // Only the first 80 characters count, so of "12345" just the 1 at column 80 is left.
  const std::string longLine = std::string(79, ' ') + "12345";
  // Quotes open a label only between elements; inside a text field they are ordinary characters,
  // so abc"def" is one field. A plus sign stands for a blank in number fields and an at sign in
  // text fields, and each is kept as it is in the other kind: "1+2@" gives "1 2@" and "a@b+" gives
  // "a b+". Button letters are raised to upper case. Skipped characters, the tab included, take
  // one column each, which puts the z at 23.
  const LineCase cases[] = {
      {"field against a quote swallows it", {"abc\"def\" 7"}, {{1, 1, TextField, "abc\"def\""}, {1, 10, NumberField, "7"}}},
      {"empty label", {"\"\""}, {{1, 2, Label, ""}}},
      {"lone quote at the end", {"x \""}, {{1, 1, TextField, "x"}, {1, 4, Label, ""}}},
      {"open label runs to the end", {"\"open  label"}, {{1, 2, Label, "open  label"}}},
      {"number right after a closing quote", {"\"a\"5 \"b\""}, {{1, 4, NumberField, "5"}, {1, 2, Label, "a"}, {1, 7, Label, "b"}}},
      {"buttons", {"#t #T #f #x # #"},
       {{1, 1, OptionButton, "T"}, {1, 4, OptionButton, "T"}, {1, 7, OptionButton, "F"},
        {1, 10, OptionButton, "X"}, {1, 13, OptionButton, ""}, {1, 15, OptionButton, ""}}},
      {"button keeps one character", {"#tf"}, {{1, 1, OptionButton, "T"}}},
      {"placeholders by kind", {"1+2@ a@b+ @@"},
       {{1, 1, NumberField, "1 2@"}, {1, 6, TextField, "a b+"}, {1, 11, TextField, "  "}}},
      {"number sign inside quotes is text", {"\"Atom #\"2"}, {{1, 9, NumberField, "2"}, {1, 2, Label, "Atom #"}}},
      {"characters between elements skipped", {"!$%&'()*:;<=>?{|}~\x7f\t\x01 z"}, {{1, 23, TextField, "z"}}},
      {"empty lines keep their rows", {"", "5", ""}, {{2, 1, NumberField, "5"}}},
      {"label-only template", {"\"Help\"", "", "\"  more  \""}, {{1, 2, Label, "Help"}, {3, 2, Label, "  more  "}}},
      {"line cut to 80 characters", {longLine}, {{1, 80, NumberField, "1"}}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectElements(Parse(c.lines), c.expected);
  }
}

// Lines past n are not read, and n beyond the buffer is taken as the whole buffer.
TEST(InputTemplates, LineCountLimits) {
  std::vector<std::string> lines(maxTemplateLines);
  lines.front() = "1";
  lines[1] = "2";
  // The last buffer row, which the expectation below places at 25.
  lines.back() = "9";
  SetTemplate(lines);
  InputScreen screen;
  ParseInputScreen(screen, 1);
  ExpectElements(screen, {{1, 1, NumberField, "1"}});
  // The record still holds the result of the first parse, and 30 is more rows than the buffer has.
  ParseInputScreen(screen, 30);
  ExpectElements(screen, {{1, 1, NumberField, "1"}, {2, 1, NumberField, "2"}, {25, 1, NumberField, "9"}});
}

// The first 50 elements in template order are kept, whatever their kind; the label
// found first survives while the 50th field and beyond are dropped.
TEST(InputTemplates, ElementsPastTheFiftiethAreIgnored) {
  std::string first = "\"L\" ", second;
  // The label and its blank take columns 1 to 4, and 38 fields two columns each, so the row is
  // exactly 80 characters and nothing is lost to the line cut.
  for (int i = 0; i < 38; ++i) first += "9 ";
  for (int i = 0; i < 30; ++i) second += "8 ";
  std::vector<Expected> expected;
  for (int i = 0; i < 38; ++i) expected.push_back({1, static_cast<int16_t>(5 + 2 * i), NumberField, "9"});
  // One label and 38 fields leave room for 11 of the 30 fields on row 2, at columns 1 to 21.
  for (int i = 0; i < 11; ++i) expected.push_back({2, static_cast<int16_t>(1 + 2 * i), NumberField, "8"});
  // Found first but listed last: labels go behind the 49 fields kept, making this element 50.
  expected.push_back({1, 2, Label, "L"});
  ExpectElements(Parse({first, second}), expected);
}

// Re-parsing replaces the whole record: elements of an earlier, longer template vanish.
TEST(InputTemplates, ReparseClearsOldElements) {
  InputScreen screen = Parse(DataScreenTemplate());
  SetTemplate({"7"});
  ParseInputScreen(screen, 1);
  ExpectElements(screen, {{1, 1, NumberField, "7"}});
  // ExpectElements stops after the one expected element, so the next is checked by hand. It held
  // "0.2 " on row 5 before the second parse.
  EXPECT_EQ(screen.element[2].text, "");
  EXPECT_EQ(screen.element[2].line, 0);
}

TEST(InputTemplates, UpperCaseTextChangesOnlyLettersAndCuts) {
  // The brace, backquote and at sign sit right beside the letter ranges in ASCII, so a range test
  // off by one would change them. The nine characters before the q's leave 71 of those within the
  // limit of 80.
  std::string text = "ab-z{`@Z1" + std::string(90, 'q');
  UpperCaseText(text);
  EXPECT_EQ(text, "AB-Z{`@Z1" + std::string(71, 'Q'));
}

}  // namespace
