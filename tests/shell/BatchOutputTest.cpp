// Pictures and numbers out, through RunBatch as the command line calls it and
// SaveRunFiles as the animation menu does: a PNG is the window's stretch of the
// page Go leaves when it is stopped at that time, a GIF's frames are those
// pictures, the CSV's rows are the model's own to the last digit, a file is
// written whole or not at all, and no display is needed.
#include <gif_lib.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "display/ProgramString.h"
#include "model/Guards.h"
#include "model/EnergyBalance.h"
#include "model/ModeEnergies.h"
#include "model/ModelState.h"
#include "model/Pulse.h"
#include "model/Samples.h"
#include "model/Stability.h"
#include "model/Stepping.h"
#include "platform/Backend.h"
#include "platform/Graphics.h"
#include "platform/PageStretch.h"
#include "platform/Palette.h"
#include "output/GifMovie.h"
#include "output/OutputFile.h"
#include "output/Pictures.h"
#include "output/RunRows.h"
#include "shell/BatchRun.h"
#include "shell/KeptSetup.h"
#include "shell/SetupText.h"
#include "tests/shell/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

// ---- Pictures read back ----

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> index;  // a colour index a pixel, row by row
};

using Page = std::vector<uint8_t>;

Page VisiblePage() {
  const uint8_t* data = PageData(VisualPage());
  return Page(data, data + screenWidth * screenHeight);
}

// The window's stretch of the whole page to a picture of the given width.
Picture StretchOf(const Page& page, int width) {
  static StretchArea area;
  constexpr uint32_t identity[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  Picture p{width, width * 3 / 4, {}};
  SetStretchArea(area, p.width, p.height);
  std::vector<uint32_t> pixels(static_cast<size_t>(p.width) * p.height);
  StretchRect(area, page.data(), identity, PageRect{0, 0, screenWidth - 1, screenHeight - 1}, pixels.data(),
              p.width);
  p.index.assign(pixels.begin(), pixels.end());
  return p;
}

bool PaletteIsThePages(const png_colorp colours, int count) {
  if (count != 16) return false;
  for (int i = 0; i < 16; ++i) {
    const uint32_t rgb = (uint32_t{colours[i].red} << 16) | (uint32_t{colours[i].green} << 8) | colours[i].blue;
    if (rgb != paletteRgb[i]) return false;
  }
  return true;
}

// A PNG that must be a 4-bit palette image in the page's 16 colours.
std::optional<Picture> ReadPalettePng(const std::string& path, std::string& what) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    what = "no file " + path;
    return std::nullopt;
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  Picture* picture = new Picture;
  volatile bool ok = false;  // set again after a longjmp of libpng
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_read_info(png, info);
    png_colorp colours = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &colours, &count);
    picture->width = static_cast<int>(png_get_image_width(png, info));
    picture->height = static_cast<int>(png_get_image_height(png, info));
    ok = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE && png_get_bit_depth(png, info) == 4 &&
         PaletteIsThePages(colours, count);
    if (ok) {
      png_set_packing(png);  // a byte a pixel
      picture->index.resize(static_cast<size_t>(picture->width) * picture->height);
      for (int y = 0; y < picture->height; ++y) png_read_row(png, &picture->index[size_t(y) * picture->width], nullptr);
      png_read_end(png, nullptr);
    } else {
      what = "not a 4-bit palette PNG in the page's colours";
    }
  } else {
    ok = false;
    what = "libpng could not read " + path;
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  std::optional<Picture> result;
  if (ok) result = std::move(*picture);
  delete picture;
  return result;
}

::testing::AssertionResult SamePicture(const Picture& got, const Picture& expected) {
  if (got.width != expected.width || got.height != expected.height) {
    return ::testing::AssertionFailure() << "size " << got.width << " x " << got.height << " instead of "
                                         << expected.width << " x " << expected.height;
  }
  for (int y = 0; y < got.height; ++y) {
    for (int x = 0; x < got.width; ++x) {
      const size_t i = size_t(y) * got.width + x;
      if (got.index[i] != expected.index[i]) {
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") has colour " << int(got.index[i])
                                             << " instead of " << int(expected.index[i]);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// A GIF decoded by giflib: each frame laid over the ones before (none is
// transparent), with its delay, and whether it loops and has the page's colours.
struct Movie {
  std::vector<Picture> frames;
  std::vector<int> delays;
  bool loops = false;
  bool pagePalette = false;
};

bool IsLoopExtension(const SavedImage& image) {
  for (int i = 0; i + 1 < image.ExtensionBlockCount; ++i) {
    const ExtensionBlock& a = image.ExtensionBlocks[i];
    const ExtensionBlock& b = image.ExtensionBlocks[i + 1];
    if (a.Function == APPLICATION_EXT_FUNC_CODE && a.ByteCount == 11 &&
        std::string(reinterpret_cast<const char*>(a.Bytes), 11) == "NETSCAPE2.0" && b.ByteCount == 3 &&
        b.Bytes[0] == 1 && b.Bytes[1] == 0 && b.Bytes[2] == 0) {
      return true;
    }
  }
  return false;
}

bool ColourMapIsThePages(const ColorMapObject* map) {
  if (map == nullptr || map->ColorCount != 16) return false;
  for (int i = 0; i < 16; ++i) {
    const GifColorType& c = map->Colors[i];
    if (((uint32_t{c.Red} << 16) | (uint32_t{c.Green} << 8) | c.Blue) != paletteRgb[i]) return false;
  }
  return true;
}

std::optional<Movie> ReadGif(const std::string& path, std::string& what) {
  int error = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
  if (gif == nullptr || DGifSlurp(gif) != GIF_OK) {
    what = "giflib could not read " + path;
    if (gif != nullptr) DGifCloseFile(gif, &error);
    return std::nullopt;
  }
  Movie movie;
  movie.pagePalette = ColourMapIsThePages(gif->SColorMap);
  movie.loops = gif->ImageCount > 0 && IsLoopExtension(gif->SavedImages[0]);
  Picture canvas{gif->SWidth, gif->SHeight, std::vector<uint8_t>(size_t(gif->SWidth) * gif->SHeight, 255)};
  for (int f = 0; f < gif->ImageCount; ++f) {
    const SavedImage& image = gif->SavedImages[f];
    const GifImageDesc& d = image.ImageDesc;
    for (int y = 0; y < d.Height; ++y) {
      for (int x = 0; x < d.Width; ++x) {
        canvas.index[size_t(d.Top + y) * canvas.width + d.Left + x] = image.RasterBits[size_t(y) * d.Width + x];
      }
    }
    GraphicsControlBlock control{};
    DGifSavedExtensionToGCB(gif, f, &control);
    movie.frames.push_back(canvas);
    movie.delays.push_back(control.DelayTime);
  }
  DGifCloseFile(gif, &error);
  return movie;
}

// ---- Runs ----

std::string OutputFolder(const std::string& name) {
  const std::string folder = std::string(VENTARIS_TEST_OUTPUT) + "/batch/" + name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// The date box shows today's date in a batch picture, as the window does.
void UseTodaysDate() {
  uint16_t year = 0, month = 0, day = 0;
  LocalDate(year, month, day);
  SetHeadlessDate(year, month, day);
}

// The whole program: the options typed over the options screen, Go for the
// given number of frames (at least one) and stopped by Escape. The mouse read
// in the pass that finds Enter takes the first idle poll, each frame one more,
// and the last frame finds Escape.
void RunGoFor(const std::vector<FieldEdit>& options, int frames) {
  UseTodaysDate();
  ScriptKey('G');
  ScriptEdits(options);
  ScriptKey(enterKey);
  ScriptIdle(frames);
  ScriptKey(escapeKey);
  ScriptEnd();
  ASSERT_EQ(RunHeadless(MainProgram), scriptUsedUp) << "the animation menu waits after Go";
  ASSERT_NEAR(simTime, frames * displayEvery * dt, 1e-9) << frames << " frames of Go";
}

// The string and options the program starts with: the program started and
// left at once (Quit, the options screen accepted on the way).
void StartDefaultString() {
  ScriptKey('Q');
  ScriptEnd();
  ASSERT_EQ(RunHeadless(MainProgram), 0) << "Quit ends the program";
}

int Batch(BatchKind kind, const std::string& path, double time, int width = 640, double fps = 10) {
  return RunBatch(BatchRequest{kind, path, time, width, fps});
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
  return cells;
}

// The model's present state as the numbers a row holds: t, y0 ... yN (mm),
// the string's kinetic energy (points 2..N) and potential energy (springs
// 1..N), then the energy balance so far.
std::vector<double> ModelRow() {
  const int16_t n = ActiveMassCount();
  std::vector<double> row{simTime};
  for (int16_t i = 1; i <= n + 1; ++i) row.push_back(1000 * posY[i]);
  row.push_back(StringKineticEnergy());
  row.push_back(StringPotentialEnergy());
  row.push_back(energyBalance.work);
  row.push_back(energyBalance.damped);
  row.push_back(energyBalance.absorbed);
  return row;
}

// A row of text read back number by number and compared exactly.
::testing::AssertionResult RowEquals(const std::string& line, const std::vector<double>& expected) {
  const std::vector<std::string> cells = Split(line);
  if (cells.size() != expected.size()) {
    return ::testing::AssertionFailure() << cells.size() << " numbers instead of " << expected.size();
  }
  for (size_t i = 0; i < cells.size(); ++i) {
    double value = 0;
    const auto [end, error] = std::from_chars(cells[i].data(), cells[i].data() + cells[i].size(), value);
    if (error != std::errc{} || end != cells[i].data() + cells[i].size() || value != expected[i]) {
      return ::testing::AssertionFailure() << "column " << i + 1 << " reads \"" << cells[i] << "\" instead of "
                                           << std::setprecision(17) << expected[i];
    }
  }
  return ::testing::AssertionSuccess();
}

std::string Header() {
  std::string header = "t";
  for (int k = 0; k <= ActiveMassCount(); ++k) header += ",y" + std::to_string(k);
  return header + ",ke,pe,work,damped,absorbed";
}

std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  return Sorted(names);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

using BatchOutputs = ProgramRun;

// ---- PNG ----

// Fields of the options screen: 1 plot type, 7 method, 8 far end.
TEST_F(BatchOutputs, PngIsTheStretchOfThePageGoLeaves) {
  struct Case {
    const char* what;
    std::vector<FieldEdit> options;
    int frames;  // an odd count ends Go on page 1, an even one on page 0
    int width;
  };
  const Case cases[] = {
      {"time graphs after one frame", {}, 1, 640},
      {"time graphs, fixed end, pulse reflected", {{8, "2"}}, 64, 640},
      {"energy graph, free end, Verlet", {{1, "1"}, {7, "2"}, {8, "3"}}, 37, 640},
      {"energy graph, wider picture", {{1, "1"}}, 12, 1000},
      {"time graphs, widest picture", {}, 5, 8192},
  };
  const std::string folder = OutputFolder("png");
  for (const Case& c : cases) {
    SetUp();
    RunGoFor(c.options, c.frames);
    const Page page = VisiblePage();
    const std::string path = folder + "/" + std::to_string(c.frames) + ".png";
    ASSERT_EQ(Batch(BatchKind::Png, path, c.frames * displayEvery * dt, c.width), 0) << c.what;
    std::string what;
    const std::optional<Picture> png = ReadPalettePng(path, what);
    ASSERT_TRUE(png) << c.what << ": " << what;
    EXPECT_TRUE(SamePicture(*png, StretchOf(page, c.width))) << c.what;
  }
}

// An unstable run's picture holds the note Go leaves beneath the menu bar.
TEST_F(BatchOutputs, PngOfAnUnstableRunShowsItsNote) {
  GiveSetup("dt=0.3");
  RunGoFor({}, 60);
  ASSERT_TRUE(MotionUnstable()) << "the run is unstable by then";
  const Page page = VisiblePage();
  const std::string path = OutputFolder("png-unstable") + "/60.png";
  ::testing::internal::CaptureStderr();
  ASSERT_EQ(Batch(BatchKind::Png, path, 60 * displayEvery * dt), 3) << "written whole, the run unstable";
  ::testing::internal::GetCapturedStderr();
  std::string what;
  const std::optional<Picture> png = ReadPalettePng(path, what);
  ASSERT_TRUE(png) << what;
  EXPECT_TRUE(SamePicture(*png, StretchOf(page, 640)));
}

// The one PNG writer of both editions: an odd width's last half byte too.
TEST_F(BatchOutputs, AnOddWidthsPngIsTheSamePicture) {
  RunGoFor({{1, "1"}}, 20);
  const Page page = VisiblePage();
  const std::string path = OutputFolder("odd") + "/odd.png";
  for (int width : {641, 1001}) {
    SetPictureWidth(width);
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(WritePicturePng(file, page.data()));
    std::fclose(file);
    std::string what;
    const std::optional<Picture> png = ReadPalettePng(path, what);
    ASSERT_TRUE(png) << "width " << width << ": " << what;
    EXPECT_TRUE(SamePicture(*png, StretchOf(page, width))) << "width " << width;
  }
}

// ---- GIF ----

TEST_F(BatchOutputs, GifFramesAreThePicturesAtTheirTimes) {
  struct Case {
    const char* what;
    double to, fps;  // Go shows a frame every 0.2 s
    std::vector<int> delays;
  };
  const Case cases[] = {
      {"two pictures a frame", 0.6, 10, {10, 10, 10, 10, 10, 10, 10}},
      {"a picture every other frame", 1.2, 2.5, {40, 40, 40, 40}},
      {"delays rounded to add up", 0.1, 30, {3, 4, 3, 3}},
  };
  const std::string folder = OutputFolder("gif");
  for (const Case& c : cases) {
    SetUp();
    StartDefaultString();
    farEnd = fixedEnd;
    const std::string path = folder + "/movie.gif";
    ASSERT_EQ(Batch(BatchKind::Gif, path, c.to, 640, c.fps), 0) << c.what;
    std::string what;
    const std::optional<Movie> movie = ReadGif(path, what);
    ASSERT_TRUE(movie) << c.what << ": " << what;
    EXPECT_TRUE(movie->loops) << c.what << ": the loop extension";
    EXPECT_TRUE(movie->pagePalette) << c.what << ": one colour map of the page's 16 colours";
    EXPECT_EQ(movie->delays, c.delays) << c.what;
    for (size_t j = 0; j < movie->frames.size(); ++j) {
      const std::string png = folder + "/at.png";
      ASSERT_EQ(Batch(BatchKind::Png, png, double(j) / c.fps), 0);
      const std::optional<Picture> picture = ReadPalettePng(png, what);
      ASSERT_TRUE(picture) << what;
      EXPECT_TRUE(SamePicture(movie->frames[j], *picture)) << c.what << ", frame " << j;
    }
  }
}

// A GIF's delay is a 16-bit count of hundredths: at the lowest rate accepted
// each picture is held 655.35 s, and the delays up to the last picture add up
// to the run's time; a rate a little lower is refused.
TEST_F(BatchOutputs, GifDelaysAtTheLowestRateAddUpToTheRunsTime) {
  const std::string path = OutputFolder("gif-slow") + "/slow.gif";
  StartDefaultString();
  farEnd = fixedEnd;
  displayEvery = 1000;  // few frames to draw over the half hour
  constexpr double lowestRate = 1 / 655.35;
  constexpr double to = 3 * 655.35;
  ASSERT_EQ(Batch(BatchKind::Gif, path, to, 640, lowestRate), 0);
  std::string what;
  const std::optional<Movie> movie = ReadGif(path, what);
  ASSERT_TRUE(movie) << what;
  EXPECT_EQ(movie->delays, (std::vector<int>{65535, 65535, 65535, 65535}));
  EXPECT_EQ(movie->delays[0] + movie->delays[1] + movie->delays[2], std::lround(100 * to));
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Batch(BatchKind::Gif, path + ".lower", to, 640, 0.0015259), 2) << "a delay of 655.351 s";
  ::testing::internal::GetCapturedStderr();
}

// An unstable run's file is written whole, but the run ends with status 3 and
// the graph screen's words on standard error.
TEST_F(BatchOutputs, AnUnstableRunSaysSoAndEndsWithThree) {
  const std::string folder = OutputFolder("unstable");
  const struct {
    BatchKind kind;
    const char* name;
  } kinds[] = {{BatchKind::Csv, "run.csv"}, {BatchKind::ModesCsv, "modes.csv"}, {BatchKind::Png, "run.png"},
               {BatchKind::Gif, "run.gif"}};
  for (const auto& k : kinds) {
    SetUp();
    StartDefaultString();
    std::string reason;
    ASSERT_TRUE(ApplySetupText("dt=0.3", reason)) << reason;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Batch(k.kind, folder + "/" + k.name, 30), 3) << k.name;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "ventaris: The motion is unstable: choose a smaller time step (New data)\n")
        << k.name;
  }
  EXPECT_EQ(Lines(FileText(folder + "/run.csv")).size(), 2 + 10u) << "the header, t = 0 and the ten frames of 3 s";
  EXPECT_EQ(Lines(FileText(folder + "/modes.csv")).size(), 2 + 10u);
  std::string what;
  EXPECT_TRUE(ReadPalettePng(folder + "/run.png", what)) << what;
  EXPECT_TRUE(ReadGif(folder + "/run.gif", what)) << what;
}

// ---- CSV ----

// Against the model stepped directly from InitialState, a step being the time
// advanced by dt and Step.
TEST_F(BatchOutputs, CsvRowsAreTheModelsStateAfterEveryFrame) {
  constexpr double to = 25.0;  // the pulse has come back from the far end
  const std::string folder = OutputFolder("csv");
  for (int16_t end : {absorbingEnd, fixedEnd, freeEnd}) {
    for (int16_t method : {int16_t{1}, int16_t{2}}) {
      SetUp();
      StartDefaultString();
      farEnd = end;
      solutionMethod = method;
      displayEvery = 3;
      const std::string context = "far end " + std::to_string(end) + ", method " + std::to_string(method);
      const std::string path = folder + "/run.csv";
      ASSERT_EQ(Batch(BatchKind::Csv, path, to), 0) << context;
      const std::vector<std::string> lines = Lines(FileText(path));
      const size_t frames = static_cast<size_t>(std::floor(to / (displayEvery * dt) + 1e-6));
      ASSERT_EQ(lines.size(), frames + 2) << context << ": the header, t = 0 and a row a frame";
      EXPECT_EQ(lines[0], Header()) << context;
      InitialState();
      EXPECT_TRUE(RowEquals(lines[1], ModelRow())) << context << ", t = 0";
      for (size_t k = 1; k <= frames; ++k) {
        for (int i = 0; i < displayEvery; ++i) AdvanceStep();
        ASSERT_TRUE(RowEquals(lines[k + 1], ModelRow())) << context << ", frame " << k;
      }
    }
  }
}

namespace {

// The CSV's columns named in its header, read back as numbers, row by row.
struct CsvColumns {
  std::vector<std::string> names;
  std::vector<std::vector<double>> rows;
  size_t Column(const std::string& name) const {
    return static_cast<size_t>(std::find(names.begin(), names.end(), name) - names.begin());
  }
};

CsvColumns ReadCsv(const std::string& path) {
  CsvColumns csv;
  const std::vector<std::string> lines = Lines(FileText(path));
  if (lines.empty()) return csv;
  csv.names = Split(lines[0]);
  for (size_t k = 1; k < lines.size(); ++k) {
    std::vector<double> row;
    for (const std::string& cell : Split(lines[k])) row.push_back(std::strtod(cell.c_str(), nullptr));
    csv.rows.push_back(row);
  }
  return csv;
}

// work - (ke + pe - the first row's) - damped - absorbed in every row.
std::vector<double> CsvResiduals(const CsvColumns& csv) {
  const size_t ke = csv.Column("ke"), pe = csv.Column("pe"), work = csv.Column("work");
  const size_t damped = csv.Column("damped"), absorbed = csv.Column("absorbed");
  std::vector<double> residuals;
  if (csv.rows.empty()) return residuals;
  const double start = csv.rows[0][ke] + csv.rows[0][pe];
  for (const std::vector<double>& r : csv.rows)
    residuals.push_back(r[work] - (r[ke] + r[pe] - start) - r[damped] - r[absorbed]);
  return residuals;
}

}  // namespace

// The time column is the step count times dt, written as the shortest decimal
// of that number: a row a step of 0.02 s reads 0.2, 100 and 143.4 where a sum
// of steps would read 0.19999999999999998 and 143.39999999999955, and the row
// at t = 100 is found by its text.
TEST_F(BatchOutputs, CsvTimesAreTheStepCountTimesTheStep) {
  const std::string folder = OutputFolder("csv-time");
  StartDefaultString();
  displayEvery = 1;
  const std::string path = folder + "/run.csv";
  ASSERT_EQ(Batch(BatchKind::Csv, path, 150), 0);
  const std::vector<std::string> lines = Lines(FileText(path));
  ASSERT_EQ(lines.size(), 7502u);
  for (size_t k = 0; k + 1 < lines.size(); ++k) {
    const std::string time = Split(lines[k + 1])[0];
    char shortest[32];
    *std::to_chars(shortest, shortest + sizeof shortest - 1, static_cast<double>(k) * 0.02).ptr = '\0';
    ASSERT_EQ(time, shortest) << "row " << k;
  }
  EXPECT_EQ(Split(lines[11])[0], "0.2");
  EXPECT_EQ(Split(lines[5001])[0], "100");
  EXPECT_EQ(Split(lines[7171])[0], "143.4");
}

// The energy balance closes from the CSV's own columns: work - (ke + pe - the
// first row's) - damped - absorbed is, in the last row, the balance's own
// residual, and the largest over the rows falls by at least 3.5 each time dt
// halves (0.02, 0.01, 0.005 s), as a second-order method's error does: for
// the pulse with each far end, the oscillator into the absorbing end, both
// methods, with and without damping (each of work, damping and outflow is
// taken by a rule of the second order; one of the first, a rectangle where
// a trapezoid belongs, leaves a ratio of 2).
TEST_F(BatchOutputs, CsvEnergyBalanceClosesFromItsColumns) {
  constexpr double to = 30.0;  // a reflected pulse is back at the driven end
  const std::string folder = OutputFolder("csv-balance");
  struct Case {
    int16_t end, drive;
  } cases[] = {{absorbingEnd, pulseDrive}, {fixedEnd, pulseDrive}, {freeEnd, pulseDrive}, {absorbingEnd, oscillatorDrive}};
  for (const Case& c : cases)
  for (int16_t method : {midpointMethod, verletMethod})
  for (Real gamma : {0.0, 0.05}) {
    const std::string context = "far end " + std::to_string(c.end) + ", drive " + std::to_string(c.drive) +
                                ", method " + std::to_string(method) + ", gamma " + std::to_string(gamma);
    double before = 0;
    for (Real step : {0.02, 0.01, 0.005}) {
      SetUp();
      StartDefaultString();
      farEnd = c.end;
      driveKind = c.drive;
      driveFrequency = 0.2;
      solutionMethod = method;
      dampingRate = gamma;
      dt = step;
      displayEvery = 5;
      const std::string path = folder + "/run.csv";
      ASSERT_EQ(Batch(BatchKind::Csv, path, to), 0) << context;
      const CsvColumns csv = ReadCsv(path);
      ASSERT_GT(csv.rows.size(), 100u) << context;
      const std::vector<double> residuals = CsvResiduals(csv);
      const double work = csv.rows.back()[csv.Column("work")];
      ASSERT_GT(work, 0) << context;
      EXPECT_NEAR(residuals.back(), BalanceResidual(), 1e-15 * work) << context << ", dt " << step;
      double largest = 0;
      for (double r : residuals) largest = std::max(largest, std::fabs(r));
      if (before > 0) {
        EXPECT_GE(before / largest, 3.5) << context << ", dt " << step << ": " << largest / work << " of the work";
      }
      before = largest;
    }
  }
}

// The modes' numbers: a header t, e1 ... e<N-1>, a row at t = 0 and one a
// frame, each the model's state projected on its own modes; with a fixed or
// free end, once the pulse has passed the driven end, a row's energies add up
// to the string's. An absorbing end's rows are those of the fixed end's modes.
TEST_F(BatchOutputs, ModesCsvRowsAreTheModeEnergiesAfterEveryFrame) {
  constexpr double to = 40.0;
  const std::string folder = OutputFolder("modes-csv");
  for (int16_t end : {absorbingEnd, fixedEnd, freeEnd}) {
    SetUp();
    StartDefaultString();
    farEnd = end;
    displayEvery = 5;
    const std::string context = "far end " + std::to_string(end);
    const std::string path = folder + "/modes.csv";
    ASSERT_EQ(Batch(BatchKind::ModesCsv, path, to), 0) << context;
    const std::vector<std::string> lines = Lines(FileText(path));
    const size_t frames = static_cast<size_t>(std::floor(to / (displayEvery * dt) + 1e-6));
    ASSERT_EQ(lines.size(), frames + 2) << context << ": the header, t = 0 and a row a frame";
    std::string header = "t";
    for (int k = 1; k < ActiveMassCount(); ++k) header += ",e" + std::to_string(k);
    EXPECT_EQ(lines[0], header) << context;
    InitialState();
    for (size_t k = 0; k <= frames; ++k) {
      if (k > 0) {
        for (int i = 0; i < displayEvery; ++i) AdvanceStep();
      }
      ProjectStringOnModes();
      std::vector<double> row{simTime};
      for (int16_t m = 1; m <= modeEnergies.count; ++m) row.push_back(modeEnergies.energy[m]);
      ASSERT_TRUE(RowEquals(lines[k + 1], row)) << context << ", frame " << k;
    }
    if (end != absorbingEnd) {
      const Real energy = StringEnergy();
      EXPECT_NEAR(modeEnergies.total, energy, 1e-6 * energy) << context << ": the modes hold the string's energy";
    }
  }
}

// ---- Whole or not at all ----

TEST_F(BatchOutputs, AFileThatCannotBeWrittenLeavesNothing) {
  const std::string folder = OutputFolder("atomic");
  std::ofstream(folder + "/a-file") << "a file";
  fs::create_directory(folder + "/a-folder");
  fs::create_directory(folder + "/locked");
  fs::permissions(folder + "/locked", fs::perms::owner_read | fs::perms::owner_exec);
  struct Case {
    const char* what;
    BatchKind kind;
    std::string path;
  };
  std::vector<Case> cases = {
      {"a folder that is not there", BatchKind::Csv, folder + "/missing/run.csv"},
      {"a file in place of the folder", BatchKind::Png, folder + "/a-file/run.png"},
      {"a folder in place of the PNG", BatchKind::Png, folder + "/a-folder"},
      {"a folder in place of the GIF", BatchKind::Gif, folder + "/a-folder"},
      {"a folder in place of the CSV", BatchKind::Csv, folder + "/a-folder"},
  };
  if (access((folder + "/locked").c_str(), W_OK) != 0) {  // root writes there all the same
    cases.push_back({"a folder without write permission", BatchKind::Png, folder + "/locked/run.png"});
  }
  for (const Case& c : cases) {
    SetUp();
    StartDefaultString();
    ::testing::internal::CaptureStderr();
    const int status = Batch(c.kind, c.path, 0.4);
    const std::string error = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1) << c.what;
    EXPECT_EQ(error.rfind("ventaris: cannot write '" + c.path + "': ", 0), 0u) << c.what << ": " << error;
    EXPECT_EQ(FolderNames(folder), (std::vector<std::string>{"a-file", "a-folder", "locked"})) << c.what;
    EXPECT_TRUE(fs::is_empty(folder + "/a-folder")) << c.what;
  }
  fs::permissions(folder + "/locked", fs::perms::owner_all);
}

TEST_F(BatchOutputs, AnExistingFileIsReplacedWhole) {
  const std::string path = OutputFolder("replace") + "/run.csv";
  std::ofstream(path) << "an older file, longer than the header and the first rows put together" << std::string(4000, '.');
  StartDefaultString();
  ASSERT_EQ(Batch(BatchKind::Csv, path, 0.2), 0);
  const std::vector<std::string> lines = Lines(FileText(path));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], Header());
}

TEST_F(BatchOutputs, ARequestThatMakesNoSenseIsRefused) {
  struct Case {
    const char* what;
    BatchRequest request;
  };
  const std::string path = OutputFolder("refused") + "/out";
  const Case cases[] = {
      {"a time before the start", {BatchKind::Csv, path, -0.1}},
      {"no time", {BatchKind::Png, path, std::nan("")}},
      {"a picture narrower than the window's", {BatchKind::Png, path, 1, 639}},
      {"a picture wider than the stretch", {BatchKind::Gif, path, 1, 8193}},
      {"no frames", {BatchKind::Gif, path, 1, 640, 0}},
      {"more frames than a GIF's delays tell", {BatchKind::Gif, path, 1, 640, 101}},
      {"a picture held longer than a GIF's delay tells", {BatchKind::Gif, path, 1, 640, 0.001}},
      {"a rate too small to hold a picture", {BatchKind::Gif, path, 1, 640, 1e-300}},
  };
  for (const Case& c : cases) {
    SetUp();
    StartDefaultString();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunBatch(c.request), 2) << c.what;
    EXPECT_EQ(::testing::internal::GetCapturedStderr().rfind("ventaris: ", 0), 0u) << c.what;
    EXPECT_FALSE(fs::exists(path)) << c.what;
  }
}

// The batch draws on the headless backend only: with no display named and no
// video driver chosen, every kind is written.
TEST_F(BatchOutputs, NeedNoDisplay) {
  const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
  std::optional<std::string> kept[3];
  for (int i = 0; i < 3; ++i) {
    if (const char* v = std::getenv(names[i])) kept[i] = v;
    unsetenv(names[i]);
  }
  const std::string folder = OutputFolder("no-display");
  StartDefaultString();
  EXPECT_EQ(Batch(BatchKind::Png, folder + "/a.png", 1), 0);
  EXPECT_EQ(Batch(BatchKind::Gif, folder + "/a.gif", 1), 0);
  EXPECT_EQ(Batch(BatchKind::Csv, folder + "/a.csv", 1), 0);
  for (int i = 0; i < 3; ++i) {
    if (kept[i]) setenv(names[i], kept[i]->c_str(), 1);
  }
  std::string what;
  EXPECT_TRUE(ReadPalettePng(folder + "/a.png", what)) << what;
  EXPECT_TRUE(ReadGif(folder + "/a.gif", what)) << what;
}

#ifdef VENTARIS_PROGRAM
// The program itself as a teacher runs it, with no display named and no video
// driver chosen: each kind is written (the picture as RunBatch makes it), and
// a path that cannot be written ends with status 1 and the reason.
TEST_F(BatchOutputs, TheProgramWritesWithoutADisplay) {
  const std::string folder = OutputFolder("program");
  struct Case {
    const char* what;
    std::string arguments;
    int status;
  };
  const Case cases[] = {
      {"a picture", "--png " + folder + "/a.png --at 13", 0},
      {"an animation", "--gif " + folder + "/a.gif --to 1", 0},
      {"the numbers", "--csv " + folder + "/a.csv --to 1", 0},
      {"a folder that is not there", "--png " + folder + "/missing/a.png --at 1", 1},
  };
  for (const Case& c : cases) {
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " VENTARIS_PROGRAM
                                " --setup end=fixed " + c.arguments + " 2>" + folder + "/errors";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << c.what;
    EXPECT_EQ(WEXITSTATUS(status), c.status) << c.what << ": " << FileText(folder + "/errors");
  }
  EXPECT_EQ(FileText(folder + "/errors").rfind("ventaris: cannot write '" + folder + "/missing/a.png': ", 0), 0u);
  std::string what;
  EXPECT_TRUE(ReadGif(folder + "/a.gif", what)) << what;
  const std::vector<std::string> csv = Lines(FileText(folder + "/a.csv"));
  EXPECT_EQ(csv.size(), 7u);
  // The points by the numbers the screens give them: 0 the driven end, 30 the far end.
  EXPECT_EQ(csv.at(0).rfind("t,y0,y1,y2,", 0), 0u) << csv.at(0);
  EXPECT_NE(csv.at(0).find(",y29,y30,ke,pe,"), std::string::npos) << csv.at(0);
  const std::optional<Picture> program = ReadPalettePng(folder + "/a.png", what);
  ASSERT_TRUE(program) << what;
  StartDefaultString();
  farEnd = fixedEnd;
  ASSERT_EQ(Batch(BatchKind::Png, folder + "/b.png", 13), 0);
  const std::optional<Picture> here = ReadPalettePng(folder + "/b.png", what);
  ASSERT_TRUE(here) << what;
  EXPECT_TRUE(SamePicture(*program, *here));
}
#endif

// ---- The run in progress ----

// Runs a test body in a folder of its own as the current folder.
class InFolder {
 public:
  explicit InFolder(const std::string& folder) : before_(fs::current_path()) { fs::current_path(folder); }
  ~InFolder() { fs::current_path(before_); }

 private:
  fs::path before_;
};

struct RunSnapshot {
  double time;
  int16_t samples;
  std::vector<double> y, vy, trace1, trace2;
};
RunSnapshot Snapshot() {
  return {simTime, sampleIndex, {posY, posY + pointLast + 1}, {velY, velY + pointLast + 1},
          {trace1.begin(), trace1.end()}, {trace2.begin(), trace2.end()}};
}
bool operator==(const RunSnapshot& a, const RunSnapshot& b) {
  return a.time == b.time && a.samples == b.samples && a.y == b.y && a.vy == b.vy && a.trace1 == b.trace1 &&
         a.trace2 == b.trace2;
}

TEST_F(BatchOutputs, SavedRunFilesTakeTheFirstFreeNames) {
  struct Case {
    const char* what;
    std::vector<std::string> taken;
    std::string stem;
  };
  const Case cases[] = {
      {"an empty folder", {}, "ventaris-1"},
      {"the first picture's name taken", {"ventaris-1.png"}, "ventaris-2"},
      {"the first numbers' and the second picture's names taken", {"ventaris-1.csv", "ventaris-2.png"}, "ventaris-3"},
  };
  for (const Case& c : cases) {
    SetUp();
    const std::string folder = OutputFolder("save");
    InFolder here(folder);
    for (const std::string& name : c.taken) std::ofstream(name) << "taken";
    RunGoFor({{1, "1"}}, 9);
    const Page page = VisiblePage();
    const RunSnapshot before = Snapshot();
    std::string message;
    ASSERT_TRUE(SaveRunFiles(message)) << c.what << ": " << message;
    EXPECT_EQ(message, "Saved " + c.stem + ".png and " + c.stem + ".csv") << c.what;
    EXPECT_TRUE(Snapshot() == before) << c.what << ": the run stands where it stood";
    for (const std::string& name : c.taken) EXPECT_EQ(FileText(name), "taken") << c.what << ": " << name;
    std::string what;
    const std::optional<Picture> png = ReadPalettePng(c.stem + ".png", what);
    ASSERT_TRUE(png) << c.what << ": " << what;
    EXPECT_TRUE(SamePicture(*png, StretchOf(page, 640))) << c.what << ": the visible picture";
    const std::string saved = FileText(c.stem + ".csv");
    ASSERT_EQ(Batch(BatchKind::Csv, "batch.csv", before.time), 0);
    EXPECT_EQ(saved, FileText("batch.csv")) << c.what << ": the numbers a batch run gives";
    std::vector<std::string> names = c.taken;
    for (const char* kind : {".png", ".csv"}) names.push_back(c.stem + kind);
    names.push_back("batch.csv");
    EXPECT_EQ(FolderNames(folder), Sorted(names)) << c.what << ": no temporary file left";
  }
}

// Between two frames (a step taken after Go): the numbers end with a row at the
// present time.
TEST_F(BatchOutputs, SavedNumbersEndAtThePresentTime) {
  InFolder here(OutputFolder("save-between"));
  RunGoFor({}, 4);
  for (int i = 0; i < 2; ++i) AdvanceStep();
  const std::vector<double> present = ModelRow();
  std::string message;
  ASSERT_TRUE(SaveRunFiles(message)) << message;
  const std::vector<std::string> lines = Lines(FileText("ventaris-1.csv"));
  ASSERT_EQ(lines.size(), 1 + 1 + 4 + 1u) << "header, t = 0, a row a frame, the present";
  EXPECT_TRUE(RowEquals(lines.back(), present));
}

// The run made again for its numbers leaves the stability watch as it stood:
// an unstable run stays flagged.
TEST_F(BatchOutputs, SavingAnUnstableRunKeepsItFlagged) {
  InFolder here(OutputFolder("save-unstable"));
  GiveSetup("dt=0.3");
  RunGoFor({}, 60);
  ASSERT_TRUE(MotionUnstable());
  const StabilityWatchRecord before = programString.stability;
  std::string message;
  ASSERT_TRUE(SaveRunFiles(message)) << message;
  const StabilityWatchRecord after = programString.stability;
  EXPECT_TRUE(after.unstable);
  EXPECT_EQ(after.driveIntegral, before.driveIntegral);
  EXPECT_EQ(after.largestDrive, before.largestDrive);
}

// A run whose state was changed other than by its steps cannot be made again:
// nothing is written and the run stands as it was. The message is in the
// language in use.
TEST_F(BatchOutputs, ARunChangedSinceItsStartIsNotSaved) {
  struct Case {
    const char* setup;
    const char* message;
  };
  const Case cases[] = {
      {"lang=en", "Not saved: the run has changed since its start and cannot be repeated"},
      {"lang=de", "Nicht gespeichert: der Lauf änderte sich seit dem Start, nicht wiederholbar"},
      {"lang=es", "No guardado: la ejecución cambió desde su inicio y no puede repetirse"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setup);
    const std::string folder = OutputFolder(std::string("save-changed-") + c.setup);
    InFolder here(folder);
    GiveSetup(c.setup);
    RunGoFor({}, 4);
    posY[5] += 0.001;
    const RunSnapshot before = Snapshot();
    std::string message;
    EXPECT_FALSE(SaveRunFiles(message));
    EXPECT_EQ(message, c.message);
    EXPECT_LE(message.size(), 80u) << "the message line";
    EXPECT_TRUE(Snapshot() == before);
    EXPECT_TRUE(FolderNames(folder).empty());
  }
}

}  // namespace
