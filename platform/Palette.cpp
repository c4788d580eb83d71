/*
 * Keeps the chosen palette and a change count; choosing the palette already in use leaves the
 * count alone, so version comparisons see no change.
 */
#include "platform/Palette.h"

namespace {

PaletteChoice choice = PaletteChoice::standard;
uint32_t version = 0;

}  // namespace

void SetPalette(PaletteChoice newChoice) {
  if (newChoice == choice) return;
  choice = newChoice;
  ++version;
}

PaletteChoice PaletteInUse() { return choice; }

const uint32_t* PaletteRgbInUse() { return choice == PaletteChoice::projector ? projectorPaletteRgb : paletteRgb; }

uint32_t PaletteVersion() { return version; }
