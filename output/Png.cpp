// PNG files of the page's pictures (see Png.h).
//
//   Deflate   the image data as a zlib stream, by stb's compressor
//   PNG       the chunks, each with its CRC-32
#include "output/Png.h"

#include <array>

// Only the compressor of stb's image writer is used: no file access of its
// own, and its functions kept to this file.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

#include "platform/Graphics.h"
#include "platform/Palette.h"

// ---- Deflate ----

std::vector<uint8_t> Deflated(const std::vector<uint8_t>& data) {
  // Nothing to pack: one empty final block of the fixed codes, and the
  // Adler-32 of no data, 1 (stb leaves that block unfinished).
  if (data.empty()) return {0x78, 0x01, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01};
  int length = 0;
  // stb's compressor takes its input as writable but only reads it; its
  // quality is the length of the hash chains it tries (8, as its PNGs use).
  unsigned char* packed =
      stbi_zlib_compress(const_cast<unsigned char*>(data.data()), static_cast<int>(data.size()), &length, 8);
  if (packed == nullptr) return {};
  std::vector<uint8_t> out(packed, packed + length);
  STBIW_FREE(packed);
  return out;
}

// ---- PNG ----

namespace {

constexpr std::array<uint32_t, 256> CrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int bit = 0; bit < 8; ++bit) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
    table[n] = c;
  }
  return table;
}
constexpr std::array<uint32_t, 256> crcTable = CrcTable();

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// A chunk: its length, type and data, then the CRC-32 of type and data.
void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  Put32(out, static_cast<uint32_t>(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  uint32_t crc = 0xFFFFFFFF;
  for (size_t i = start; i < out.size(); ++i) crc = crcTable[(crc ^ out[i]) & 0xFF] ^ (crc >> 8);
  Put32(out, ~crc);
}

}  // namespace

bool WritePalettePng(FILE* stream, int width, int height, const std::vector<uint8_t>& raw) {
  std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  Put32(header, static_cast<uint32_t>(width));
  Put32(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {4, 3, 0, 0, 0});  // 4 bits, palette; deflate, filters by row, not interlaced
  PutChunk(out, "IHDR", header);
  std::vector<uint8_t> colours;
  for (uint32_t rgb : paletteRgb) {
    colours.insert(colours.end(), {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                                   static_cast<uint8_t>(rgb)});
  }
  PutChunk(out, "PLTE", colours);
  PutChunk(out, "IDAT", Deflated(raw));
  PutChunk(out, "IEND", {});
  return std::fwrite(out.data(), 1, out.size(), stream) == out.size();
}

bool WritePagePng(int page, const std::string& path) {
  const uint8_t* pixels = PageData(page);
  std::vector<uint8_t> raw;
  raw.reserve((screenWidth / 2 + 1) * screenHeight);
  for (int y = 0; y < screenHeight; ++y) {
    raw.push_back(0);
    const uint8_t* row = pixels + y * screenWidth;
    for (int x = 0; x < screenWidth; x += 2) raw.push_back(static_cast<uint8_t>((row[x] & 15) << 4 | (row[x + 1] & 15)));
  }
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = WritePalettePng(file, screenWidth, screenHeight, raw);
  return std::fclose(file) == 0 && written;
}
