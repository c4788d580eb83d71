// Paints the desktop icon with the program's own drawing: a pulse travelling
// along a string of masses and springs on a dark tile, drawn on the headless
// framebuffer and written as an RGBA PNG of the requested size.
//
//   icon_painter SIZE FILE.png
//
// The page's pixels are not square (640 x 350 shown at 4:3), so a square of the
// screen is a wider-than-tall rectangle of pixels; it is resampled to SIZE x SIZE
// square pixels, with a few samples per pixel for smooth edges. One colour
// index the picture never uses stands for "transparent" around the tile.
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "display/Cartoon.h"
#include "display/ProgramString.h"
#include "model/Pulse.h"
#include "platform/Graphics.h"
#include "platform/Numeric.h"
#include "platform/Palette.h"
#include "platform/headless/Headless.h"
#include "toolkit/Viewports.h"

namespace {

constexpr int transparentIndex = 13;  // magenta: not used by the picture
constexpr int tileColor = 0;
constexpr int frameColor = 1;
constexpr int springColor = 7;
constexpr int leftHalfColor = 9;
constexpr int rightHalfColor = 12;
constexpr int peakColor = 14;
constexpr int16_t iconViewport = 19;  // a table entry the program leaves unused
constexpr int massesShown = 9;
constexpr int samplesPerAxis = 6;  // 36 samples average into one icon pixel

// The region of the page that shows a square of the 4:3 screen, as large as the
// page allows but no more than twice the icon's size.
struct Region {
  int width = 0, height = 0;
};

Region SquareRegion(int size) {
  uint16_t xAsp = 1, yAsp = 1;
  GetAspectRatio(xAsp, yAsp);
  Region r;
  r.height = std::min(screenHeight, 2 * size);
  r.width = RoundHalfAway(static_cast<Real>(r.height) * yAsp / xAsp);
  if (r.width > screenWidth) {
    r.width = screenWidth;
    r.height = RoundHalfAway(static_cast<Real>(r.width) * xAsp / yAsp);
  }
  return r;
}

// World coordinates of the tile: x from 0 to 1 across, y (in mm, as the cartoon
// plots displacements) from -500 to 500 up the tile.
void UseTileScale(const Region& r) {
  viewports[iconViewport] = ViewportRec{0, 0, static_cast<int16_t>(r.width - 1),
                                        static_cast<int16_t>(r.height - 1)};
  SelectViewport(iconViewport);
  DefineScale(iconViewport, 0, 1, -500, 500);
  SelectScale(iconViewport);
}

// The pixel of a point of the tile, x across and y (in m, as the model holds
// displacements) up.
PointType TilePixel(Real x, Real y) {
  int16_t px = 0, py = 0;
  WorldToPixel(x, 1000 * y, px, py);
  return PointType{px, py};
}

// A square with rounded corners, inset from the tile's edges: two crossed bars
// and, in the corners, balls of the cartoon's own kind, so they stay round.
void PaintTile(const Region& r, int color, Real inset) {
  const Real corner = 0.16;
  const Real lo = inset, hi = 1 - inset, bottom = -0.5 + inset, top = 0.5 - inset;
  SetFillStyle(SolidFill, color);
  const PointType a = TilePixel(lo + corner, top), b = TilePixel(hi - corner, bottom);
  Bar(a.x, a.y, b.x, b.y);
  const PointType c = TilePixel(lo, top - corner), d = TilePixel(hi, bottom + corner);
  Bar(c.x, c.y, d.x, d.y);
  const Real ball = (corner - 0.002) * (r.width - 1);
  for (Real x : {lo + corner, hi - corner}) {
    for (Real y : {top - corner, bottom + corner}) DrawMass(x, y, ball, static_cast<int16_t>(color));
  }
}

// A spring as a band of the given width (in tile widths) between two masses.
void PaintSpring(const Region& r, Real x1, Real y1, Real x2, Real y2, Real width) {
  const PointType p1 = TilePixel(x1, y1), p2 = TilePixel(x2, y2);
  const Real px1 = p1.x, py1 = p1.y, px2 = p2.x, py2 = p2.y;
  uint16_t xAsp = 1, yAsp = 1;
  GetAspectRatio(xAsp, yAsp);
  // The band is laid out in units of a pixel's width, in which the screen is
  // square (y scaled by the aspect), and its corners turned back into pixels.
  Real dx = px2 - px1, dy = (py2 - py1) * static_cast<Real>(yAsp) / xAsp;
  Real length = std::max<Real>(1e-9, std::hypot(dx, dy));
  Real half = width * (r.width - 1) / 2;
  Real nx = -dy / length * half, ny = dx / length * half * xAsp / yAsp;
  const PointType band[4] = {
      {RoundHalfAway(px1 + nx), RoundHalfAway(py1 + ny)},
      {RoundHalfAway(px2 + nx), RoundHalfAway(py2 + ny)},
      {RoundHalfAway(px2 - nx), RoundHalfAway(py2 - ny)},
      {RoundHalfAway(px1 - nx), RoundHalfAway(py1 - ny)},
  };
  SetColor(springColor);
  SetFillStyle(SolidFill, springColor);
  FillPoly(4, band);
}

// The string: masses evenly along the tile, lifted by the driven end's Gaussian
// pulse as it was some time ago at each mass (a wave moving right at one tile
// width per time unit), so the bump stands in the middle.
void PaintString(const Region& r) {
  Real xs[massesShown + 1], ys[massesShown + 1];
  const Real amplitude = 0.30;  // tile heights
  const Real duration = 0.15;
  for (int i = 0; i < massesShown; ++i) {
    xs[i] = 0.12 + 0.76 * i / (massesShown - 1);
    ys[i] = Pulse(amplitude, duration, 0.5 + 2 * duration - xs[i]) - 0.12;
  }
  for (int i = 0; i + 1 < massesShown; ++i) PaintSpring(r, xs[i], ys[i], xs[i + 1], ys[i + 1], 0.028);
  const Real ball = 0.04 * (r.width - 1);
  int peak = 0;
  for (int i = 1; i < massesShown; ++i) {
    if (ys[i] > ys[peak]) peak = i;
  }
  for (int i = 0; i < massesShown; ++i) {
    int color = i == peak ? peakColor : (i < massesShown / 2 ? leftHalfColor : rightHalfColor);
    DrawMass(xs[i], ys[i], ball, static_cast<int16_t>(color));
  }
}

void PaintIcon(const Region& r) {
  SetViewPort(0, 0, screenWidth - 1, screenHeight - 1, true);
  SetFillStyle(SolidFill, transparentIndex);
  Bar(0, 0, screenWidth - 1, screenHeight - 1);
  UseTileScale(r);
  PaintTile(r, frameColor, 0.02);
  PaintTile(r, tileColor, 0.045);
  PaintString(r);
}

// Straight RGBA, averaged from premultiplied samples of the region.
std::vector<png_byte> Resample(const Region& r, int size) {
  std::vector<png_byte> rgba(static_cast<size_t>(size) * size * 4);
  const uint8_t* page = PageData(ActivePage());
  for (int oy = 0; oy < size; ++oy) {
    for (int ox = 0; ox < size; ++ox) {
      double sum[4] = {0, 0, 0, 0};
      for (int sy = 0; sy < samplesPerAxis; ++sy) {
        for (int sx = 0; sx < samplesPerAxis; ++sx) {
          int px = static_cast<int>((ox + (sx + 0.5) / samplesPerAxis) * r.width / size);
          int py = static_cast<int>((oy + (sy + 0.5) / samplesPerAxis) * r.height / size);
          int index = page[py * screenWidth + px] & 15;
          if (index == transparentIndex) continue;
          uint32_t rgb = paletteRgb[index];
          sum[0] += (rgb >> 16) & 255;
          sum[1] += (rgb >> 8) & 255;
          sum[2] += rgb & 255;
          sum[3] += 255;
        }
      }
      png_byte* out = &rgba[(static_cast<size_t>(oy) * size + ox) * 4];
      const double alpha = sum[3] / (samplesPerAxis * samplesPerAxis);
      for (int c = 0; c < 3; ++c) {
        out[c] = static_cast<png_byte>(sum[3] > 0 ? std::lround(255 * sum[c] / sum[3]) : 0);
      }
      out[3] = static_cast<png_byte>(std::lround(alpha));
    }
  }
  return rgba;
}

bool WriteRgbaPng(const char* path, int size, const std::vector<png_byte>& rgba) {
  FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  bool ok = info != nullptr;
  // libpng reports errors by longjmp: nothing with a destructor lives in between.
  if (ok && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_IHDR(png, info, size, size, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < size; ++y) png_write_row(png, &rgba[static_cast<size_t>(y) * size * 4]);
    png_write_end(png, nullptr);
  } else {
    ok = false;
  }
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  const int size = argc == 3 ? std::atoi(argv[1]) : 0;
  if (size < 16 || size > 512) {
    std::fprintf(stderr, "usage: icon_painter SIZE FILE.png (SIZE 16 to 512)\n");
    return 2;
  }
  UseHeadlessBackend();
  int16_t driver = VGA, mode = VGAMed;
  InitGraph(driver, mode, "");
  const Region region = SquareRegion(size);
  PaintIcon(region);
  if (!WriteRgbaPng(argv[2], size, Resample(region, size))) {
    std::fprintf(stderr, "icon_painter: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
