// PNG files of the page's pictures (see Png.h).
//
//   Bits      deflate's bit order: values from the low bit up, Huffman codes
//             from their high bit
//   Deflate   repeats (LZ77) over a 32 KiB window, written in the fixed codes
//   PNG       the chunks, each with its CRC-32
#include "output/Png.h"

#include <algorithm>
#include <array>

#include "platform/Graphics.h"
#include "platform/Palette.h"

// ---- Bits ----

namespace {

struct BitWriter {
  std::vector<uint8_t>& out;
  uint64_t bits = 0;
  int count = 0;

  void Put(uint32_t value, int length) {
    bits |= static_cast<uint64_t>(value) << count;
    count += length;
    while (count >= 8) {
      out.push_back(static_cast<uint8_t>(bits));
      bits >>= 8;
      count -= 8;
    }
  }
  // A Huffman code goes out from its first (highest) bit.
  void PutCode(uint32_t code, int length) {
    uint32_t reversed = 0;
    for (int i = 0; i < length; ++i, code >>= 1) reversed = reversed << 1 | (code & 1);
    Put(reversed, length);
  }
  void Flush() {
    if (count > 0) out.push_back(static_cast<uint8_t>(bits));
    bits = 0;
    count = 0;
  }
};

// ---- Deflate ----

// The fixed literal/length codes: 0-143 in 8 bits from 0x30, 144-255 in 9 bits
// from 0x190, 256-279 in 7 bits from 0, 280-287 in 8 bits from 0xC0.
void PutSymbol(BitWriter& w, int symbol) {
  if (symbol < 144) {
    w.PutCode(0x30 + symbol, 8);
  } else if (symbol < 256) {
    w.PutCode(0x190 + symbol - 144, 9);
  } else if (symbol < 280) {
    w.PutCode(symbol - 256, 7);
  } else {
    w.PutCode(0xC0 + symbol - 280, 8);
  }
}

constexpr uint16_t lengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                     31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr uint8_t lengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr uint16_t distanceBase[30] = {1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                                       33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                                       1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr uint8_t distanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                       6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// A repeat of length bytes (3 to 258) from distance bytes back (1 to 32768):
// the length's code and extra bits, the distance's 5-bit code and extra bits.
void PutRepeat(BitWriter& w, int length, int distance) {
  int l = 28;
  while (lengthBase[l] > length) --l;
  PutSymbol(w, 257 + l);
  w.Put(static_cast<uint32_t>(length - lengthBase[l]), lengthExtra[l]);
  int d = 29;
  while (distanceBase[d] > distance) --d;
  w.PutCode(static_cast<uint32_t>(d), 5);
  w.Put(static_cast<uint32_t>(distance - distanceBase[d]), distanceExtra[d]);
}

constexpr int windowSize = 32768;
constexpr int shortestRepeat = 3, longestRepeat = 258;
constexpr int hashBits = 15;
constexpr int chainLimit = 48;  // earlier places tried for a longer repeat

// The places seen so far, by a hash of their first three bytes: the latest
// in head, each one's predecessor of the same hash in previous.
struct RepeatFinder {
  const std::vector<uint8_t>& data;
  std::vector<int32_t> head = std::vector<int32_t>(size_t{1} << hashBits, -1);
  std::vector<int32_t> previous = std::vector<int32_t>(windowSize, -1);

  uint32_t Hash(size_t at) const {
    return (uint32_t{data[at]} << 10 ^ uint32_t{data[at + 1]} << 5 ^ data[at + 2]) & ((1u << hashBits) - 1);
  }
  void Note(size_t at) {
    if (at + shortestRepeat > data.size()) return;
    const uint32_t h = Hash(at);
    previous[at % windowSize] = head[h];
    head[h] = static_cast<int32_t>(at);
  }
  // The longest repeat of the bytes at at within the window (length 0: none).
  void Longest(size_t at, int& length, int& distance) const {
    length = 0;
    if (at + shortestRepeat > data.size()) return;
    const int most = static_cast<int>(std::min<size_t>(longestRepeat, data.size() - at));
    int32_t candidate = head[Hash(at)];
    for (int tries = 0; candidate >= 0 && at - candidate <= windowSize && tries < chainLimit; ++tries) {
      int n = 0;
      while (n < most && data[candidate + n] == data[at + n]) ++n;
      if (n > length) {
        length = n;
        distance = static_cast<int>(at - candidate);
        if (n == most) break;
      }
      candidate = previous[candidate % windowSize];
    }
  }
};

uint32_t Adler32(const std::vector<uint8_t>& data) {
  uint32_t a = 1, b = 0;
  for (size_t i = 0; i < data.size();) {
    // 5552 bytes keep the sums below 2^32 before they are reduced.
    const size_t end = std::min(data.size(), i + 5552);
    for (; i < end; ++i) {
      a += data[i];
      b += a;
    }
    a %= 65521;
    b %= 65521;
  }
  return b << 16 | a;
}

}  // namespace

std::vector<uint8_t> Deflated(const std::vector<uint8_t>& data) {
  std::vector<uint8_t> out{0x78, 0x01};  // deflate, a 32 KiB window, the check bits
  BitWriter w{out};
  w.Put(1, 1);  // the last block
  w.Put(1, 2);  // of the fixed codes
  RepeatFinder finder{data};
  for (size_t at = 0; at < data.size();) {
    int length = 0, distance = 0;
    finder.Longest(at, length, distance);
    if (length < shortestRepeat) {
      PutSymbol(w, data[at]);
      finder.Note(at++);
      continue;
    }
    PutRepeat(w, length, distance);
    for (const size_t end = at + static_cast<size_t>(length); at < end;) finder.Note(at++);
  }
  PutSymbol(w, 256);  // the block's end
  w.Flush();
  const uint32_t adler = Adler32(data);
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(adler >> shift));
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
