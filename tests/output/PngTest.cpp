// The program's one PNG writer: its deflate streams inflate (by zlib) to the
// data given, whatever the data's repeats; a page written as PNG holds the
// palette colours of its indices, read back by libpng.
#include "output/Png.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <random>
#include <string>
#include <vector>

#include "platform/Graphics.h"
#include "platform/headless/Headless.h"

namespace {

// The buffer has one byte more than expected, so a stream that decodes one byte too long shows up
// as a longer result, and empty data still gets a real buffer. uncompress takes length as the
// capacity and hands back the bytes written, to which the result is then cut.
std::vector<uint8_t> Inflated(const std::vector<uint8_t>& stream, size_t size, int& status) {
  std::vector<uint8_t> out(size + 1);
  uLongf length = out.size();
  status = uncompress(out.data(), &length, stream.data(), stream.size());
  out.resize(length);
  return out;
}

TEST(Png, DeflatedDataInflatesToItself) {
  // A fixed seed, so each run packs the same bytes.
  std::mt19937 random(25);
  auto noise = [&random](size_t n, int values) {
    std::vector<uint8_t> data(n);
    for (uint8_t& b : data) b = static_cast<uint8_t>(random() % values);
    return data;
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> data;
  };
  // Deflate's longest single repeat is 258 bytes, hence runs of 258 and 259.
  std::vector<Case> cases = {
      {"nothing", {}},
      {"one byte", {0x42}},
      {"two bytes", {0xFF, 0x00}},
      {"a run of 258", std::vector<uint8_t>(258, 7)},
      {"a run of 259", std::vector<uint8_t>(259, 7)},
      {"a long run", std::vector<uint8_t>(1000000, 0)},
      {"every byte value", {}},
      {"noise", noise(200000, 256)},
      {"few values", noise(200000, 3)},
  };
  for (int i = 0; i < 256; ++i) cases[6].data.push_back(static_cast<uint8_t>(i));
  // A block repeated exactly 32768 bytes later, the farthest a repeat may reach,
  // and again 32769 bytes later, just beyond.
  std::vector<uint8_t> far = noise(32768, 256);
  const std::vector<uint8_t> block = noise(300, 256);
  far.insert(far.begin(), block.begin(), block.end());
  // Block and noise make 33068 bytes; cutting to 32768 puts the next copy exactly 32768 after the
  // first.
  far.resize(32768);
  far.insert(far.end(), block.begin(), block.end());
  far.push_back(1);
  far.insert(far.end(), block.begin(), block.end());
  cases.push_back({"repeats at the window's edge", far});
  for (const Case& c : cases) {
    int status = 0;
    const std::vector<uint8_t> stream = Deflated(c.data);
    // This call also sets the status checked next, so it must come first.
    EXPECT_EQ(Inflated(stream, c.data.size(), status), c.data) << c.what;
    EXPECT_EQ(status, Z_OK) << c.what;
  }
  // Inflating correctly would not show this, since deflate may also store data unpacked.
  EXPECT_LT(Deflated(cases[5].data).size(), 1000000 / 100) << "a long run is packed to less than a hundredth";
}

TEST(Png, APageHoldsThePaletteColoursOfItsIndices) {
  UseHeadlessBackend();
  int16_t driver = VGA, mode = VGAMed;
  InitGraph(driver, mode, "");
  SetActivePage(1);
  PutPixel(0, 0, 14);
  PutPixel(639, 349, 6);
  PutPixel(320, 175, 9);
  const std::string path = std::string(VENTARIS_TEST_OUTPUT) + "/page_png_test.png";
  ASSERT_TRUE(WritePagePng(1, path));
  EXPECT_FALSE(WritePagePng(1, std::string(VENTARIS_TEST_OUTPUT) + "/no/such/folder/x.png"));

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str())) << image.message;
  EXPECT_EQ(image.width, 640u);
  EXPECT_EQ(image.height, 350u);
  // Set between the two read calls: libpng converts to three bytes a pixel, and PNG_IMAGE_SIZE
  // depends on the format.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) << image.message;
  // Packs a pixel as 0xRRGGBB; (639, 349) starts at byte 671997, the last three of 672000.
  auto at = [&](int x, int y) {
    size_t i = (static_cast<size_t>(y) * 640 + static_cast<size_t>(x)) * 3;
    return (rgb[i] << 16) | (rgb[i + 1] << 8) | rgb[i + 2];
  };
  EXPECT_EQ(at(0, 0), 0xFFFF55);
  EXPECT_EQ(at(639, 349), 0xAA5500);
  EXPECT_EQ(at(320, 175), 0x5555FF);
  // A neighbour of a drawn pixel, itself never drawn, stays black.
  EXPECT_EQ(at(1, 0), 0x000000);
}

}  // namespace
