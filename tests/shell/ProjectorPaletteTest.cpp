// The projector palette through the whole program: every screen is the same
// page of colour indices as with the standard palette, and only the colours
// that the indices stand for differ, on the visible page as in its PNG; P
// during Go switches it; the batch pictures take --palette and --no-menu.
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/Palette.h"
#include "shell/BatchCommand.h"
#include "shell/CommandLine.h"
#include "shell/SetupText.h"
#include "tests/shell/ProgramRun.h"

namespace {

using ProjectorPalette = ProgramRun;

std::vector<uint8_t> VisibleIndices() {
  const uint8_t* page = PageData(VisualPage());
  return std::vector<uint8_t>(page, page + screenWidth * screenHeight);
}

// The PNG's pixels as 0xRRGGBB, read back by libpng.
std::vector<uint32_t> PngColours(const std::string& path, unsigned& width) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
  width = image.width;
  std::vector<uint32_t> colours(rgb.size() / 3);
  for (size_t i = 0; i < colours.size(); ++i)
    colours[i] = static_cast<uint32_t>(rgb[3 * i] << 16 | rgb[3 * i + 1] << 8 | rgb[3 * i + 2]);
  return colours;
}

TEST_F(ProjectorPalette, EveryScreenIsTheSamePageInOtherColours) {
  struct Screen {
    const char* name;
    std::function<void()> script;
    const char* setup = "";
  };
  const Screen screens[] = {
      {"introduction", [] {}},
      {"data screen", [] { ScriptStart('N'); ScriptEnd(); }},
      {"options", [] { ScriptKey('N'); ScriptEnd(); }},
      {"help", [] { ScriptStart('H'); ScriptEnd(); }},
      {"lessons", [] { ScriptStart('L'); ScriptEnd(); }},
      {"energy graph", [] { ScriptGraphs("1", 40); }},
      {"time graphs, fixed end", [] { ScriptGraphs("\t\t\t\t\t\t\t2", 125); }},
      {"mode energies", [] { ScriptGraphs("3\t\t\t\t\t22", 70); }},
      {"energy balance", [] { ScriptGraphs("4\t\t\t\t\t2", 60); }},
      {"resonance curve", [] { ScriptGraphs("", 20); }, "plot=resonance end=fixed drive=sine damp=0.02"},
  };
  const std::string folder = std::string(VENTARIS_TEST_OUTPUT) + "/projector";
  std::filesystem::create_directories(folder);
  for (const Screen& screen : screens) {
    SetUp();
    GiveSetup(screen.setup);
    screen.script();
    ASSERT_EQ(Run(), scriptUsedUp) << screen.name;
    const std::vector<uint8_t> standard = VisibleIndices();
    SetUp();
    GiveSetup(std::string(screen.setup) + " palette=projector");
    screen.script();
    ASSERT_EQ(Run(), scriptUsedUp) << screen.name;
    EXPECT_EQ(PaletteInUse(), PaletteChoice::projector) << screen.name;
    const std::vector<uint8_t> projector = VisibleIndices();
    EXPECT_TRUE(projector == standard) << screen.name << ": the page's indices differ";
    const std::string path = folder + "/" + screen.name + ".png";
    ASSERT_TRUE(WritePagePng(VisualPage(), path)) << screen.name;
    unsigned width = 0;
    const std::vector<uint32_t> colours = PngColours(path, width);
    ASSERT_EQ(colours.size(), projector.size()) << screen.name;
    size_t wrong = 0, firstWrong = 0;
    for (size_t i = 0; i < colours.size(); ++i) {
      if (colours[i] == projectorPaletteRgb[projector[i] & 15]) continue;
      if (wrong++ == 0) firstWrong = i;
    }
    EXPECT_EQ(wrong, 0u) << screen.name << ": first at x " << firstWrong % width << ", y " << firstWrong / width;
  }
}

// A setup that names no palette leaves the one in use, so that a lesson
// chosen in a lit room stays on white; the setup in use names it.
TEST_F(ProjectorPalette, ASetupWithoutThePaletteKeepsIt) {
  GiveSetup("palette=projector trace=5");
  ScriptStart('L');
  ScriptText("4");
  ScriptKey(enterKey);
  ScriptIdle(3);
  ScriptKey(escapeKey);
  ScriptEnd();
  ASSERT_EQ(Run(), scriptUsedUp);
  EXPECT_EQ(PaletteInUse(), PaletteChoice::projector);
  const std::string setup = CurrentSetupText();
  EXPECT_NE(setup.find("palette=projector"), std::string::npos) << setup;
  EXPECT_NE(setup.find("trace=5"), std::string::npos) << setup;
}

TEST_F(ProjectorPalette, RefusedValuesSayWhy) {
  struct Case {
    const char* setup;
    const char* words;
  };
  const Case cases[] = {
      {"palette=sepia", "palette=sepia: the palette is a word (standard, projector)"},
      {"palette=2", "the palette is a word (standard, projector)"},
      {"trace=21", "from 0 (none) to 20"},
      {"trace=2.5", "a whole number of shapes"},
      {"trace=-1", "a whole number of shapes"},
  };
  for (const Case& c : cases) {
    std::string reason;
    EXPECT_FALSE(CheckSetupText(c.setup, reason)) << c.setup;
    EXPECT_NE(reason.find(c.words), std::string::npos) << c.setup << ": " << reason;
  }
}

// --palette projector and --no-menu through the command line: the PNG on
// white, and without the menu bar its strip is the background's.
TEST_F(ProjectorPalette, BatchPicturesForAWorksheet) {
  const std::string folder = std::string(VENTARIS_TEST_OUTPUT) + "/projector-batch";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  struct Case {
    const char* what;
    std::vector<std::string> args;
    uint32_t menuStrip;  // the colour in the middle of the menu bar's strip
  };
  const Case cases[] = {
      {"standard", {"--png", folder + "/standard.png", "--at", "2"}, paletteRgb[1]},
      {"projector", {"--png", folder + "/projector.png", "--at", "2", "--palette", "projector"}, projectorPaletteRgb[1]},
      {"projector, no menu", {"--png", folder + "/plain.png", "--at", "2", "--palette", "projector", "--no-menu"}, 0xFFFFFF},
      {"setup's projector, no menu", {"--setup", "palette=projector", "--png", folder + "/setup.png", "--at", "2", "--no-menu"}, 0xFFFFFF},
  };
  for (const Case& c : cases) {
    SetUp();
    std::vector<const char*> argv = {"ventaris"};
    for (const std::string& a : c.args) argv.push_back(a.c_str());
    ASSERT_EQ(AnswerRunOptions(static_cast<int>(argv.size()), argv.data(), stderr, ""), -1) << c.what;
    ASSERT_EQ(RunBatchCommand(), 0) << c.what;
    unsigned width = 0;
    const std::vector<uint32_t> colours = PngColours(c.args[c.args[0] == "--setup" ? 3 : 1], width);
    ASSERT_FALSE(colours.empty()) << c.what;
    // The picture is the page stretched to 640 x 480: the strip's middle row
    // lies near y 8; the graphs' background below it.
    const uint32_t strip = colours[8 * width + width / 2 + 3];
    EXPECT_EQ(strip, c.menuStrip) << c.what << std::hex << ": " << strip;
    const uint32_t background = colours[200 * width + 4];
    EXPECT_EQ(background, c.what == std::string("standard") ? 0x000000u : 0xFFFFFFu) << c.what;
  }
}

TEST_F(ProjectorPalette, TheBatchRefusesAnUnknownPalette) {
  const char* argv[] = {"ventaris", "--png", "x.png", "--at", "1", "--palette", "night"};
  EXPECT_EQ(AnswerRunOptions(7, argv, stderr, ""), usageErrorCode);
  const char* csv[] = {"ventaris", "--csv", "x.csv", "--to", "1", "--no-menu"};
  EXPECT_EQ(AnswerRunOptions(6, csv, stderr, ""), usageErrorCode);
}

}  // namespace
