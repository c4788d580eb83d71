// Writes a page as an RGB PNG through libpng, the palette applied on the way.
#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/Graphics.h"
#include "platform/Palette.h"
#include "platform/headless/Headless.h"

bool WritePagePng(int page, const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  bool ok = info != nullptr;
  std::vector<png_byte> row(screenWidth * 3);
  // libpng reports errors by longjmp; nothing with a destructor is created
  // between here and the end of the writing.
  if (ok && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_IHDR(png, info, screenWidth, screenHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const uint8_t* pixels = PageData(page);
    for (int y = 0; y < screenHeight; ++y) {
      for (int x = 0; x < screenWidth; ++x) {
        uint32_t rgb = paletteRgb[pixels[y * screenWidth + x] & 15];
        row[x * 3] = static_cast<png_byte>(rgb >> 16);
        row[x * 3 + 1] = static_cast<png_byte>(rgb >> 8);
        row[x * 3 + 2] = static_cast<png_byte>(rgb);
      }
      png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
  } else {
    ok = false;
  }
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
  return ok;
}
