// The batch outputs' files.
//
//   Files     a temporary file beside the target, flushed to the disk and renamed
//   Pictures  the window's stretch of a page, row by row, as colour indices
//   PNG       a 4-bit palette image through libpng (desktop), or with its
//             image data stored uncompressed (the browser, which has no libpng)
//   GIF       an animation through giflib (desktop): the page's palette, the
//             loop extension, a graphics control block and a changed rectangle
//             a frame
//   Numbers   one CSV row of the model's state, shortest round-trip decimals
#include "shell/BatchOutput.h"

#include <fcntl.h>
#include <unistd.h>
#ifndef __EMSCRIPTEN__
#include <gif_lib.h>
#include <png.h>
#endif

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <vector>

#include "model/EnergyBalance.h"
#include "model/Guards.h"
#include "model/ModeEnergies.h"
#include "model/ModelState.h"
#include "model/Samples.h"
#include "platform/Graphics.h"
#include "platform/PageChanges.h"
#include "platform/Palette.h"

// ---- Files ----

namespace {

// Temporary names taken so far by this process; with the process id they make
// names no other writer uses at the same time.
int temporaryCount = 0;

// Linux renames without replacing the target in one call where the file system
// allows; elsewhere a hard link does the same (it fails on an existing name),
// and the temporary name is removed after. The browser's in-memory folder has
// only the program writing in it: a look before the rename is enough there.
bool RenameNoReplace(const char* from, const char* to) {
#ifdef __EMSCRIPTEN__
  if (access(to, F_OK) == 0) {
    errno = EEXIST;
    return false;
  }
  return std::rename(from, to) == 0;
#else
  if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  if (link(from, to) != 0) return false;
  unlink(from);
  return true;
#endif
}

}  // namespace

std::string CannotWrite(const std::string& path, int errorNumber) {
  return "cannot write '" + path + "': " + std::strerror(errorNumber);
}

bool OpenOutput(OutputFile& file, const std::string& path, std::string& error) {
  file = OutputFile{path, {}, nullptr};
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.empty()) {
    error = CannotWrite(path, EISDIR);
    return false;
  }
  for (;;) {
    // A hidden name in the same folder, so that the rename stays on one file system.
    std::string temporary = folder + "." + name + "." + std::to_string(getpid()) + "-" +
                            std::to_string(++temporaryCount) + ".tmp";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      error = CannotWrite(path, errno);
      return false;
    }
    file.stream = fdopen(fd, "wb");
    if (file.stream == nullptr) {
      error = CannotWrite(path, errno);
      close(fd);
      unlink(temporary.c_str());
      return false;
    }
    file.temporaryPath = std::move(temporary);
    return true;
  }
}

bool CloseOutput(OutputFile& file, std::string& error) {
  int errorNumber = 0;
  if (std::fflush(file.stream) != 0 || std::ferror(file.stream)) errorNumber = errno != 0 ? errno : EIO;
  // On the disk before the name: a crash then leaves the old file or the whole new one.
  if (errorNumber == 0 && fsync(fileno(file.stream)) != 0 && errno != EINVAL) errorNumber = errno;
  if (std::fclose(file.stream) != 0 && errorNumber == 0) errorNumber = errno;
  file.stream = nullptr;
  if (errorNumber == 0) return true;
  error = CannotWrite(file.path, errorNumber);
  AbandonOutput(file);
  return false;
}

bool NameOutput(OutputFile& file, const std::string& path, bool replace, int& errorNumber) {
  const bool named = replace ? std::rename(file.temporaryPath.c_str(), path.c_str()) == 0
                             : RenameNoReplace(file.temporaryPath.c_str(), path.c_str());
  errorNumber = named ? 0 : errno;
  if (named) file.temporaryPath.clear();
  return named;
}

void AbandonOutput(OutputFile& file) {
  if (file.stream != nullptr) std::fclose(file.stream);
  file.stream = nullptr;
  if (!file.temporaryPath.empty()) unlink(file.temporaryPath.c_str());
  file.temporaryPath.clear();
}

// ---- Pictures ----

namespace {

constexpr int maxPictureHeight = maxPictureWidth * 3 / 4;
// Picture rows a page row can become: the rows start at ceil(r * height / 350).
constexpr int maxRowsPerPageRow = maxPictureHeight / screenHeight + 2;
constexpr uint32_t colourIndex[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// The stretch of the whole picture, and a copy of it whose rows all start at 0
// but for the page row being stretched, whose picture rows start at 0 and end at
// their count: StretchRect then writes that page row's picture rows into rows
// 0.. of the small buffers below, whatever the picture's height.
struct PictureWork {
  StretchArea area;
  StretchArea rowArea;
  uint32_t wide[maxRowsPerPageRow * maxPictureWidth];  // an index in each 32-bit pixel
  uint8_t narrow[maxRowsPerPageRow * maxPictureWidth];
};
PictureWork picture;

// One page row's picture rows of page columns left..right, as bytes: rows holds
// count rows of picture.area.width entries; the columns start at entry x.
struct StretchedRow {
  const uint8_t* rows = nullptr;
  int firstRow = 0, count = 0, x = 0, width = 0;
};

StretchedRow StretchPageRow(const uint8_t* page, int pageRow, int left, int right) {
  StretchedRow out;
  const PageRect rect{left, pageRow, right, pageRow};
  int y = 0;
  StretchedRect(picture.area, rect, out.x, y, out.width, out.count);
  out.firstRow = y;
  if (out.count <= 0 || out.width <= 0) {
    out.count = 0;
    return out;
  }
  const int pitch = picture.area.width;
  picture.rowArea.rowStart[pageRow] = 0;
  picture.rowArea.rowStart[pageRow + 1] = out.count;
  StretchRect(picture.rowArea, page, colourIndex, rect, picture.wide, pitch);
  picture.rowArea.rowStart[pageRow + 1] = 0;
  for (int r = 0; r < out.count; ++r) {
    const uint32_t* from = picture.wide + r * pitch + out.x;
    uint8_t* to = picture.narrow + r * pitch + out.x;
    for (int i = 0; i < out.width; ++i) to[i] = static_cast<uint8_t>(from[i]);
  }
  out.rows = picture.narrow;
  return out;
}

}  // namespace

int PictureHeight(int width) { return width * 3 / 4; }

void SetPictureWidth(int width) {
  width = std::clamp(width, minPictureWidth, maxPictureWidth);
  SetStretchArea(picture.area, width, PictureHeight(width));
  picture.rowArea = picture.area;
  std::fill(std::begin(picture.rowArea.rowStart), std::end(picture.rowArea.rowStart), 0);
}

// ---- PNG ----

namespace {

// A PNG chunk: its length, type and data, then the CRC-32 of type and data
// (the polynomial 0xEDB88320, bit by bit: a picture is written seldom).
void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  auto put32 = [&out](uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
  };
  put32(static_cast<uint32_t>(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  uint32_t crc = 0xFFFFFFFF;
  for (size_t i = start; i < out.size(); ++i) {
    crc ^= out[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  put32(~crc);
}

// The rows of the picture as PNG image data before compression: a filter byte
// of 0 (none) and two pixels a byte, the left one in the high half.
std::vector<uint8_t> RawImageData(const uint8_t* page) {
  const int width = picture.area.width;
  const size_t rowBytes = static_cast<size_t>(width + 1) / 2;
  std::vector<uint8_t> raw;
  raw.reserve((rowBytes + 1) * static_cast<size_t>(picture.area.height));
  for (int pageRow = 0; pageRow < screenHeight; ++pageRow) {
    const StretchedRow s = StretchPageRow(page, pageRow, 0, screenWidth - 1);
    for (int r = 0; r < s.count; ++r) {
      const uint8_t* row = s.rows + r * width;
      raw.push_back(0);
      for (int x = 0; x < width; x += 2) {
        raw.push_back(static_cast<uint8_t>(row[x] << 4 | (x + 1 < width ? row[x + 1] : 0)));
      }
    }
  }
  return raw;
}

// A zlib stream of stored deflate blocks (at most 65535 bytes each, the last
// one marked final) and the Adler-32 of the data.
std::vector<uint8_t> StoredZlib(const std::vector<uint8_t>& raw) {
  std::vector<uint8_t> out{0x78, 0x01};
  constexpr size_t blockLimit = 65535;
  size_t at = 0;
  do {
    const size_t length = std::min(blockLimit, raw.size() - at);
    out.push_back(at + length == raw.size() ? 1 : 0);
    const uint16_t len = static_cast<uint16_t>(length);
    for (uint16_t v : {len, static_cast<uint16_t>(~len)}) {
      out.push_back(static_cast<uint8_t>(v));
      out.push_back(static_cast<uint8_t>(v >> 8));
    }
    out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
               raw.begin() + static_cast<std::ptrdiff_t>(at + length));
    at += length;
  } while (at < raw.size());
  uint32_t a = 1, b = 0;
  for (uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  const uint32_t adler = b << 16 | a;
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(adler >> shift));
  return out;
}

}  // namespace

bool WriteStoredPicturePng(FILE* stream, const uint8_t* page) {
  std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  for (uint32_t v : {static_cast<uint32_t>(picture.area.width), static_cast<uint32_t>(picture.area.height)}) {
    for (int shift = 24; shift >= 0; shift -= 8) header.push_back(static_cast<uint8_t>(v >> shift));
  }
  header.insert(header.end(), {4, 3, 0, 0, 0});  // 4 bits, palette; deflate, no filter choice, not interlaced
  PutChunk(out, "IHDR", header);
  std::vector<uint8_t> colours;
  for (uint32_t rgb : paletteRgb) {
    colours.insert(colours.end(), {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                                   static_cast<uint8_t>(rgb)});
  }
  PutChunk(out, "PLTE", colours);
  PutChunk(out, "IDAT", StoredZlib(RawImageData(page)));
  PutChunk(out, "IEND", {});
  return std::fwrite(out.data(), 1, out.size(), stream) == out.size();
}

#ifdef __EMSCRIPTEN__

bool WritePicturePng(FILE* stream, const uint8_t* page) { return WriteStoredPicturePng(stream, page); }

#else

bool WritePicturePng(FILE* stream, const uint8_t* page) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  bool ok = info != nullptr;
  // libpng reports errors by longjmp; nothing with a destructor is made between
  // here and the end of the writing.
  if (ok && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, stream);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.area.width),
                 static_cast<png_uint_32>(picture.area.height), 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color colours[16];
    for (int i = 0; i < 16; ++i) {
      colours[i] = png_color{static_cast<png_byte>(paletteRgb[i] >> 16), static_cast<png_byte>(paletteRgb[i] >> 8),
                             static_cast<png_byte>(paletteRgb[i])};
    }
    png_set_PLTE(png, info, colours, 16);
    png_write_info(png, info);
    png_set_packing(png);  // a byte a pixel in, two pixels a byte out
    for (int pageRow = 0; pageRow < screenHeight; ++pageRow) {
      const StretchedRow s = StretchPageRow(page, pageRow, 0, screenWidth - 1);
      for (int r = 0; r < s.count; ++r) png_write_row(png, s.rows + r * picture.area.width);
    }
    png_write_end(png, nullptr);
  } else {
    ok = false;
  }
  png_destroy_write_struct(&png, &info);
  return ok;
}

#endif

// ---- GIF ----

#ifndef __EMSCRIPTEN__

namespace {

struct GifWork {
  GifFileType* gif = nullptr;
  bool ok = false;
  bool first = true;
  uint8_t shown[screenWidth * screenHeight];  // the page the last frame showed
  PageChanges changes;
};
GifWork movie;

int WriteGifBytes(GifFileType* gif, const GifByteType* bytes, int length) {
  return static_cast<int>(std::fwrite(bytes, 1, static_cast<size_t>(length), static_cast<FILE*>(gif->UserData)));
}

// The application extension that makes viewers play the movie again and again
// (a loop count of 0).
bool PutLoopExtension() {
  static const GifByteType name[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  static const GifByteType loopForEver[] = {1, 0, 0};
  return EGifPutExtensionLeader(movie.gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(movie.gif, sizeof name, name) == GIF_OK &&
         EGifPutExtensionBlock(movie.gif, sizeof loopForEver, loopForEver) == GIF_OK &&
         EGifPutExtensionTrailer(movie.gif) == GIF_OK;
}

bool PutDelay(int delay) {
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;  // the next frame is laid over this one
  control.UserInputFlag = false;
  control.DelayTime = delay;
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  const size_t length = EGifGCBToExtension(&control, extension);
  return EGifPutExtension(movie.gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) == GIF_OK;
}

// The page rectangle that covers every pixel changed since the last frame;
// empty (right < left) when none changed.
PageRect ChangedRect(const uint8_t* page) {
  if (movie.first) return PageRect{0, 0, screenWidth - 1, screenHeight - 1};
  FindPageChanges(page, movie.shown, movie.changes);
  PageRect box;
  for (int i = 0; i < movie.changes.count; ++i) {
    const PageRect& r = movie.changes.rects[i];
    if (i == 0) box = r;
    box.left = std::min(box.left, r.left);
    box.top = std::min(box.top, r.top);
    box.right = std::max(box.right, r.right);
    box.bottom = std::max(box.bottom, r.bottom);
  }
  return box;
}

// A frame changes nothing: one pixel written as it stands carries the delay.
bool PutUnchangedPixel(const uint8_t* page) {
  GifPixelType pixel = page[0];  // picture pixel (0, 0) shows page pixel (0, 0)
  return EGifPutImageDesc(movie.gif, 0, 0, 1, 1, false, nullptr) == GIF_OK &&
         EGifPutLine(movie.gif, &pixel, 1) == GIF_OK;
}

bool PutRect(const uint8_t* page, const PageRect& box) {
  int x = 0, y = 0, w = 0, h = 0;
  StretchedRect(picture.area, box, x, y, w, h);
  if (EGifPutImageDesc(movie.gif, x, y, w, h, false, nullptr) != GIF_OK) return false;
  for (int pageRow = box.top; pageRow <= box.bottom; ++pageRow) {
    const StretchedRow s = StretchPageRow(page, pageRow, box.left, box.right);
    for (int r = 0; r < s.count; ++r) {
      // giflib takes the row as writable, but only reads it.
      GifPixelType* row = const_cast<GifPixelType*>(s.rows + r * picture.area.width + s.x);
      if (EGifPutLine(movie.gif, row, s.width) != GIF_OK) return false;
    }
  }
  return true;
}

}  // namespace

bool OpenGifMovie(FILE* stream) {
  int error = 0;
  movie.gif = EGifOpen(stream, WriteGifBytes, &error);
  movie.first = true;
  movie.ok = movie.gif != nullptr;
  if (!movie.ok) return false;
  EGifSetGifVersion(movie.gif, true);  // GIF89a: delays and the loop
  GifColorType colours[16];
  for (int i = 0; i < 16; ++i) {
    colours[i] = GifColorType{static_cast<GifByteType>(paletteRgb[i] >> 16),
                              static_cast<GifByteType>(paletteRgb[i] >> 8), static_cast<GifByteType>(paletteRgb[i])};
  }
  ColorMapObject* map = GifMakeMapObject(16, colours);
  movie.ok = map != nullptr &&
             EGifPutScreenDesc(movie.gif, picture.area.width, picture.area.height, 4, 0, map) == GIF_OK &&
             PutLoopExtension();
  GifFreeMapObject(map);  // the screen description keeps a copy
  return movie.ok;
}

void AddGifFrame(const uint8_t* page, int delay) {
  if (!movie.ok) return;
  const PageRect box = ChangedRect(page);
  movie.ok = PutDelay(delay) && (box.right < box.left ? PutUnchangedPixel(page) : PutRect(page, box));
  std::memcpy(movie.shown, page, sizeof movie.shown);
  movie.first = false;
}

bool CloseGifMovie() {
  int error = 0;
  const bool closed = movie.gif != nullptr && EGifCloseFile(movie.gif, &error) == GIF_OK;
  movie.gif = nullptr;
  return movie.ok && closed;
}

#endif

// ---- Numbers ----

namespace {

// The longest text of a double is 24 characters ("-2.2250738585072014e-308");
// a comma or a line end follows each.
constexpr int numberRoom = 25;
constexpr int rowNumbers = pointLast + 6;  // t, y1 ... y51, ke, pe, work, damped, absorbed

// The shortest text that reads back as the same double; where the library
// cannot make it (the browser's), 17 significant digits, which always do.
char* PutNumber(char* out, Real value, char after) {
#if defined(__cpp_lib_to_chars)
  out = std::to_chars(out, out + numberRoom - 1, value).ptr;
#else
  out += std::snprintf(out, numberRoom, "%.17g", value);
#endif
  *out++ = after;
  return out;
}

}  // namespace

// The points are named by their numbers on the screens: y0 the driven end,
// y1 ... yN the masses, yN the far end.
void WriteCsvHeader(FILE* stream) {
  std::fputs("t", stream);
  for (int k = 0; k <= ActiveMassCount(); ++k) std::fprintf(stream, ",y%d", k);
  std::fputs(",ke,pe,work,damped,absorbed\n", stream);
}

void WriteCsvRow(FILE* stream) {
  char row[rowNumbers * numberRoom];
  const int16_t n = ActiveMassCount();
  Real kinetic = 0, potential = 0;
  for (int16_t i = 2; i <= n + 1; ++i) kinetic += KineticEnergy(i);
  for (int16_t i = 1; i <= n; ++i) potential += SpringEnergy(i);
  char* out = PutNumber(row, simTime, ',');
  for (int16_t i = 1; i <= n + 1; ++i) out = PutNumber(out, 1000 * posY[i], ',');
  out = PutNumber(out, kinetic, ',');
  out = PutNumber(out, potential, ',');
  out = PutNumber(out, energyBalance.work, ',');
  out = PutNumber(out, energyBalance.damped, ',');
  out = PutNumber(out, energyBalance.absorbed, '\n');
  std::fwrite(row, 1, static_cast<size_t>(out - row), stream);
}

void WriteModesCsvHeader(FILE* stream) {
  std::fputs("t", stream);
  for (int k = 1; k <= ownModes.count; ++k) std::fprintf(stream, ",e%d", k);
  std::fputs("\n", stream);
}

void WriteModesCsvRow(FILE* stream) {
  char row[(maxModes + 1) * numberRoom];
  ProjectStringOnModes();
  char* out = PutNumber(row, simTime, modeEnergies.count > 0 ? ',' : '\n');
  for (int16_t k = 1; k <= modeEnergies.count; ++k)
    out = PutNumber(out, modeEnergies.energy[k], k < modeEnergies.count ? ',' : '\n');
  std::fwrite(row, 1, static_cast<size_t>(out - row), stream);
}
