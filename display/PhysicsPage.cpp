// The page of the string's physics: labels only, laid out in the input
// screens' cells below the top strip, built afresh for the string in use each
// time it is shown.
#include "display/PhysicsPage.h"

#include <cstdio>

#include "display/ProgramString.h"
#include "model/Guards.h"
#include "model/ModelState.h"
#include "model/OwnFrequencies.h"
#include "model/StringPhysics.h"
#include "platform/TextEncoding.h"
#include "toolkit/InputDrawing.h"
#include "toolkit/InputTemplates.h"
#include "toolkit/Screen.h"
#include "toolkit/Words.h"

namespace {

InputScreen physicsScreen;

constexpr int16_t pageLines = 16;
constexpr int16_t frequencyLines = 3;  // lines 14..16
constexpr int16_t frequenciesPerLine = 5;
constexpr int quantityColumn = 42;     // where the left half's numbers start
constexpr int halfColumnWidth = 20;

// Four significant figures.
std::string Figures(Real x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", x);
  return text;
}

// A quantity of each half: its name and formula, then the left and the right
// half's value with the unit, in columns.
// Columns are counted in characters, which a language's letters may take more
// bytes than one for.
void PadTo(std::string& text, size_t column) {
  const size_t glyphs = GlyphCount(text);
  if (glyphs < column) text.append(column - glyphs, ' ');
}

std::string HalfLine(const char* name, Real left, Real right, const char* unit) {
  std::string line = std::string("    ") + Tr(name);
  PadTo(line, quantityColumn);
  std::string leftText = Figures(left) + " " + unit;
  leftText.resize(halfColumnWidth, ' ');
  return "\"" + line + leftText + Figures(right) + " " + unit + "\"";
}

void WriteHalves() {
  const HalfPhysics& l = stringPhysics.left;
  const HalfPhysics& r = stringPhysics.right;
  std::string header = Tr("EACH HALF:");
  PadTo(header, quantityColumn);
  templateLines[3] = "\"" + header + Tr("left half           right half") + "\"";
  templateLines[4] = HalfLine("tension  T = K h", l.tension, r.tension, "N");
  templateLines[5] = HalfLine("mass per length  mu = m / h", l.massPerLength, r.massPerLength, "kg/m");
  templateLines[6] = HalfLine("wave speed  v = sqrt(T / mu)", l.waveSpeed, r.waveSpeed, "m/s");
  templateLines[7] = HalfLine("impedance  Z = sqrt(K m)", l.impedance, r.impedance, "kg/s");
  templateLines[8] = HalfLine("highest frequency  sqrt(K / m) / pi", l.highestFrequency, r.highestFrequency, "Hz");
}

void WriteJunction() {
  templateLines[10] = Tr("\"AT THE JUNCTION:   reflected    r = (Z1 - Z2) / (Z1 + Z2) = ") +
                      Figures(stringPhysics.reflection) + "\"";
  templateLines[11] = Tr("\"                   transmitted  t = 2 Z1 / (Z1 + Z2) = ") +
                      Figures(stringPhysics.transmission) + "\"";
}

// The first own frequencies, five a line as "n: f". An absorbing end has no
// standing waves, and a string of one mass no point that moves.
void WriteOwnFrequencies() {
  if (!FarEndReflects()) {
    templateLines[13] = Tr("\"OWN FREQUENCIES: none, there is no standing wave with an absorbing end\"");
    return;
  }
  UpdateOwnFrequencies(springConstant, farEnd);
  if (ownModes.count < 1) {
    templateLines[13] = Tr("\"OWN FREQUENCIES: none, no point of the string moves freely\"");
    return;
  }
  templateLines[13] = std::string(Tr("\"OWN FREQUENCIES (Hz), the driven end held, the far end ")) +
                      Tr(farEnd == freeEnd ? "free" : "fixed") + ":\"";
  for (int16_t line = 0; line < frequencyLines; ++line) {
    std::string text = "  ";
    for (int16_t k = 1; k <= frequenciesPerLine; ++k) {
      int16_t mode = static_cast<int16_t>(line * frequenciesPerLine + k);
      if (mode > ownModes.count) break;
      char entry[32];
      std::snprintf(entry, sizeof entry, "%4d: %-9s", mode, Figures(ownModes.frequency[mode]).c_str());
      text += entry;
    }
    templateLines[14 + line] = "\"" + text + "\"";
  }
}

}  // namespace

int16_t BuildPhysicsPage() {
  ComputeStringPhysics(springConstant);
  for (int16_t i = 1; i <= pageLines; ++i) templateLines[i].clear();
  templateLines[1] = Tr("\"VENTARIS:          THE STRING IN NUMBERS\"");
  WriteHalves();
  WriteJunction();
  WriteOwnFrequencies();
  return pageLines;
}

void ShowPhysicsPage() {
  ParseInputScreen(physicsScreen, BuildPhysicsPage());
  ClearScreen();
  DefineInputPort(0.0, 1.0, 0.0, 0.92);  // below the top strip
  ShowMessage(Tr("Press any key to return to the data screen"));
  DrawDateBox();
  DrawInputScreen(physicsScreen);
  WaitKey();
  ShowMessage("");
}
