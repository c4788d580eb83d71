// A page written as PNG holds the palette colours of its indices.
#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "platform/Graphics.h"
#include "platform/headless/Headless.h"

namespace {

TEST(PagePng, WritesThePaletteExpandedToRgb) {
  UseHeadlessBackend();
  int16_t driver = VGA, mode = VGAMed;
  InitGraph(driver, mode, "");
  SetActivePage(1);
  PutPixel(0, 0, 14);
  PutPixel(639, 349, 6);
  PutPixel(320, 175, 9);
  const std::string path = std::string(VENTARIS_TEST_OUTPUT) + "/page_png_test.png";
  ASSERT_TRUE(WritePagePng(1, path));
  // A folder that does not exist must come back as a false result.
  EXPECT_FALSE(WritePagePng(1, std::string(VENTARIS_TEST_OUTPUT) + "/no/such/folder/x.png"));

  // libpng's simplified reader needs a zeroed image with its version set before the read begins.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str())) << image.message;
  EXPECT_EQ(image.width, 640u);
  EXPECT_EQ(image.height, 350u);
  // The format is chosen after the header is read, which fills it in, and before PNG_IMAGE_SIZE,
  // which depends on it.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) << image.message;
  // Packs three bytes as 0xRRGGBB; pixel (1, 0) starts at byte 3, pixel (0, 1) at byte 1920.
  auto at = [&](int x, int y) {
    size_t i = (static_cast<size_t>(y) * 640 + static_cast<size_t>(x)) * 3;
    return (rgb[i] << 16) | (rgb[i + 1] << 8) | rgb[i + 2];
  };
  EXPECT_EQ(at(0, 0), 0xFFFF55);
  EXPECT_EQ(at(639, 349), 0xAA5500);
  EXPECT_EQ(at(320, 175), 0x5555FF);
  EXPECT_EQ(at(1, 0), 0x000000);
}

}  // namespace
