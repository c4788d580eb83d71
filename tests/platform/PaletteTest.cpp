// The projector palette: every line, dot and text colour stands out on the
// white background (WCAG contrast at least 4.5:1), the boxes' text on their
// fill too, and the colours drawn together stay apart as people with the
// common colour-vision deficiencies see them.
#include "platform/Palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

double Linear(uint32_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

struct LinearRgb {
  double r, g, b;
};

LinearRgb ToLinear(uint32_t rgb) { return {Linear(rgb >> 16 & 0xFF), Linear(rgb >> 8 & 0xFF), Linear(rgb & 0xFF)}; }

double Luminance(const LinearRgb& c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }

double Contrast(uint32_t a, uint32_t b) {
  const double la = Luminance(ToLinear(a)), lb = Luminance(ToLinear(b));
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string Hex(uint32_t rgb) {
  char text[16];
  std::snprintf(text, sizeof text, "%06X", rgb);
  return text;
}

TEST(ProjectorPalette, EveryForegroundColourStandsOutOnWhite) {
  ASSERT_EQ(projectorPaletteRgb[0], 0xFFFFFFu) << "the background is white";
  for (int i = 1; i < 16; ++i) {
    if (i == fillColourIndex) continue;
    EXPECT_GE(Contrast(projectorPaletteRgb[i], 0xFFFFFF), 4.5) << "index " << i << " " << Hex(projectorPaletteRgb[i]);
  }
  // The menu bar, the message line and the boxes: text 15 on fill 1, and the
  // highlighted item, fill 1 on 15.
  EXPECT_GE(Contrast(projectorPaletteRgb[15], projectorPaletteRgb[fillColourIndex]), 4.5);
  EXPECT_LT(Contrast(projectorPaletteRgb[fillColourIndex], 0xFFFFFF), 2) << "the fill is a light tint";
}

// Colour-vision deficiencies as full dichromacy (the matrices of Machado,
// Oliveira and Fernandes, 2009, severity 1, on linear RGB), then the distance
// of two colours in CIELAB (D65).
using Matrix = double[3][3];
constexpr Matrix normalVision = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
constexpr Matrix protanopia = {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}};
constexpr Matrix deuteranopia = {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}};
constexpr Matrix tritanopia = {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}};

struct Lab {
  double l, a, b;
};

Lab SeenAs(uint32_t rgb, const Matrix& m) {
  const LinearRgb c = ToLinear(rgb);
  auto row = [&](int i) { return std::clamp(m[i][0] * c.r + m[i][1] * c.g + m[i][2] * c.b, 0.0, 1.0); };
  const double r = row(0), g = row(1), b = row(2);
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.9505;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.089;
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Distance(uint32_t p, uint32_t q, const Matrix& m) {
  const Lab a = SeenAs(p, m), b = SeenAs(q, m);
  return std::hypot(a.l - b.l, a.a - b.a, a.b - b.b);
}

TEST(ProjectorPalette, ColoursDrawnTogetherStayApartForEveryVision) {
  struct Group {
    const char* picture;
    std::vector<int> indices;
  };
  const Group groups[] = {
      {"cartoon: springs, the halves' balls, the followed masses", {7, 9, 12, 14}},
      {"energy graph: kinetic, potential, the total", {14, 9, 15}},
      {"mode energies: kinetic, potential, mode, continuous string, drive, frame", {14, 9, 15, 8, 12, 7}},
      {"energy balance: work, string, damped, absorbed", {15, 14, 9, 10}},
      {"resonance curve: the two masses, own frequencies, the drive, frame", {14, 11, 8, 12, 7}},
  };
  const struct {
    const char* name;
    const Matrix& m;
  } visions[] = {{"normal", normalVision}, {"protanopia", protanopia}, {"deuteranopia", deuteranopia}, {"tritanopia", tritanopia}};
  // About five times a just noticeable difference: apart at a glance.
  constexpr double apart = 10;
  for (const Group& g : groups)
    for (size_t i = 0; i < g.indices.size(); ++i)
      for (size_t j = i + 1; j < g.indices.size(); ++j)
        for (const auto& v : visions)
          EXPECT_GE(Distance(projectorPaletteRgb[g.indices[i]], projectorPaletteRgb[g.indices[j]], v.m), apart)
              << g.picture << ": indices " << g.indices[i] << " and " << g.indices[j] << " under " << v.name;
}

}  // namespace
