#pragma once
// The 16-colour palettes as 0xRRGGBB, applied only when a page is shown or
// written out; pages hold the indices, so a change of palette changes no page.
//
// The standard palette is the display's own: light lines on black. The
// projector palette maps the same indices to dark lines on white, for a lit
// room and for paper: index 0, the background, is white; index 1, the fill of
// the menu bar, the message line and the boxes (whose text is index 15), is a
// light tint; every other index is a line, dot or text colour with a contrast
// of at least 4.5:1 against white, and the colours that share a picture (the
// two halves of the string, the energies, the balance's terms) stay apart for
// the common colour-vision deficiencies (blue against orange and magenta, no
// red against green).
#include <cstdint>

constexpr uint32_t paletteRgb[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

constexpr uint32_t projectorPaletteRgb[16] = {
    0xFFFFFF, 0xC0D2EA, 0x117733, 0x00677A, 0x9E1B1B, 0x7B2A8C, 0x7A4B00, 0x333333,
    0x737373, 0x0060B0, 0x00805A, 0x00708A, 0xD0206A, 0xA0207F, 0x9A5F00, 0x000000,
};

// The index that fills boxes and bars (and draws the faint trace of earlier
// shapes): a light tint in the projector palette, not a line colour.
constexpr int fillColourIndex = 1;

enum class PaletteChoice { standard, projector };

// The palette the display and the written pictures use from now on.
void SetPalette(PaletteChoice choice);
PaletteChoice PaletteInUse();
// The 16 colours of the palette in use.
const uint32_t* PaletteRgbInUse();
// Counts the changes of palette: a display that keeps a copy of what it shows
// must show the whole page again when this has changed.
uint32_t PaletteVersion();
