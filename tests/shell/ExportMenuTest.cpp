// The Export item under the graphs, through the whole program: Setup shows the
// setup in use and how to start the program with it, Files saves the picture
// and the run's numbers into the current folder and names them on the message
// line; both go back to the graphs and the animation menu.
#include <gtest/gtest.h>

#include <png.h>

#include <filesystem>
#include <string>

#include "display/ProgramString.h"
#include "model/ModelState.h"
#include "shell/KeptSetup.h"
#include "shell/SetupScreen.h"
#include "tests/shell/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

class ExportMenu : public ProgramRun {
 protected:
  // Graphs with the setup; Go stopped at once; Export and then the item.
  static void ScriptExport(const char* setup, unsigned char item) {
    GiveSetup(setup);
    ScriptStart('G');
    ScriptKey(escapeKey);
    ScriptKey('E');
    ScriptKey(item);
  }
};

// Pixels other than black in the picture's top strip (the menu bar's 20 rows,
// 27 once stretched to 480).
int LitPixelsOfTopStrip(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return -1;
  image.format = PNG_FORMAT_GRAY;
  std::string pixels(PNG_IMAGE_SIZE(image), '\0');
  if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) return -1;
  int lit = 0;
  for (size_t i = 0; i < size_t(image.width) * 27; ++i) lit += pixels[i] != 0;
  return lit;
}

// The screen's rows are the input-screen template it was drawn from.
std::string Row(int i) { return templateLines[i]; }

TEST_F(ExportMenu, SetupShowsTheSetupInUseAndHowToStartWithIt) {
  ScriptExport("n=50 right=0.2 end=fixed", 'S');
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp) << "the screen waits for a key";
  EXPECT_TRUE(MessageLineShows("Press any key to return to the graphs."));
  EXPECT_EQ(Row(3), "  \"  n=50 end=fixed\"");
  EXPECT_EQ(Row(6), "  \"  ventaris --setup 'n=50 end=fixed'\"");
  EXPECT_EQ(Row(9), "  \"  index.html?n=50&end=fixed\"");

  SetUp();
  ScriptExport("", 'S');
  ScriptKey(' ');
  ScriptKey('S');  // Step: the animation menu is back
  ScriptIdle(1);
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);
  EXPECT_EQ(Row(3), "  \"  (every value as the program starts)\"");
  EXPECT_EQ(Row(6), "  \"  ventaris\"");
  EXPECT_EQ(animationMenu.selected, 2);
  EXPECT_EQ(Pixel(95, 12), white) << "the Step box highlighted over the graphs";
}

TEST_F(ExportMenu, LongSetupsAreWrappedAtTheirSeparators) {
  std::string lines[3];
  const std::string text = "n=50 left=0.05 amp=3 dur=1 dt=0.01 plot=energy m1=5 c1=vy m2=30 c2=ay every=100";
  ASSERT_EQ(WrapSetupLines(text, 40, lines, 3), 3);
  EXPECT_EQ(lines[0], "n=50 left=0.05 amp=3 dur=1 dt=0.01");
  EXPECT_EQ(lines[1], "plot=energy m1=5 c1=vy m2=30 c2=ay");
  EXPECT_EQ(lines[2], "every=100");
  ASSERT_EQ(WrapSetupLines("index.html?n=50&left=0.05&end=fixed", 20, lines, 3), 2);
  EXPECT_EQ(lines[0], "index.html?n=50&");
  EXPECT_EQ(lines[1], "left=0.05&end=fixed");
  ASSERT_EQ(WrapSetupLines(std::string(25, 'x'), 10, lines, 3), 3) << "no separator: cut at the width";
  EXPECT_EQ(lines[2], "xxxxx");
}

// The files land in the current folder under the first free names; the
// message names them until a key is pressed.
TEST_F(ExportMenu, FilesSavesThePictureAndTheNumbersAndNamesThem) {
  const fs::path folder = fs::path(VENTARIS_TEST_OUTPUT) / "export-files";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path before = fs::current_path();
  fs::current_path(folder);
  ScriptExport("n=20", 'F');
  ScriptEnd();
  const int result = Run();
  fs::current_path(before);
  EXPECT_EQ(result, scriptUsedUp) << "the message waits for a key";
  EXPECT_TRUE(MessageLineShows("Saved ventaris-1.png and ventaris-1.csv"));
  EXPECT_GT(fs::file_size(folder / "ventaris-1.png"), 0u);
  EXPECT_GT(fs::file_size(folder / "ventaris-1.csv"), 0u);
  EXPECT_GT(LitPixelsOfTopStrip((folder / "ventaris-1.png").string()), 2000)
      << "the saved picture shows the animation menu above the graphs";
}

}  // namespace
