// An animated GIF of the page's pictures through giflib: the page's palette,
// the loop extension, a graphics control block and a changed rectangle a
// frame. The desktop's: the browser edition writes no animation.
#include "output/GifMovie.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

#include "output/PictureStretch.h"
#include "platform/Graphics.h"
#include "platform/PageChanges.h"
#include "platform/Palette.h"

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
  StretchedRect(PictureArea(), box, x, y, w, h);
  if (EGifPutImageDesc(movie.gif, x, y, w, h, false, nullptr) != GIF_OK) return false;
  for (int pageRow = box.top; pageRow <= box.bottom; ++pageRow) {
    const StretchedRow s = StretchPageRow(page, pageRow, box.left, box.right);
    for (int r = 0; r < s.count; ++r) {
      // giflib takes the row as writable, but only reads it.
      GifPixelType* row = const_cast<GifPixelType*>(s.rows + r * PictureArea().width + s.x);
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
  const uint32_t* palette = PaletteRgbInUse();
  for (int i = 0; i < 16; ++i) {
    colours[i] = GifColorType{static_cast<GifByteType>(palette[i] >> 16), static_cast<GifByteType>(palette[i] >> 8),
                              static_cast<GifByteType>(palette[i])};
  }
  ColorMapObject* map = GifMakeMapObject(16, colours);
  movie.ok = map != nullptr &&
             EGifPutScreenDesc(movie.gif, PictureArea().width, PictureArea().height, 4, 0, map) == GIF_OK &&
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

