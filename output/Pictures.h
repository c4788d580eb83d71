#pragma once
// The files the batch outputs write: each one under a temporary name in its
// folder, renamed when it is whole; pictures of a page stretched to 4:3 as the
// window stretches it, in the page's 16 colours (a palette PNG, a GIF with one
// colour map); and the run's numbers as comma-separated rows.
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/PageStretch.h"

// ---- Files written whole or not at all ----

// A file being written: open under a temporary name beside path.
struct OutputFile {
  std::string path;
  std::string temporaryPath;
  FILE* stream = nullptr;
};

// Creates the temporary file beside path. On failure fills error (which names
// path and says why) and returns false.
bool OpenOutput(OutputFile& file, const std::string& path, std::string& error);
// Puts everything written on the disk and closes the temporary file. On any
// failure, also of an earlier write, the temporary file is removed, error is
// filled and false returned.
bool CloseOutput(OutputFile& file, std::string& error);
// Gives the closed temporary file the name path; replace false never puts it
// over an existing file (EEXIST in errorNumber). On failure the temporary file
// stays, for another name or AbandonOutput.
bool NameOutput(OutputFile& file, const std::string& path, bool replace, int& errorNumber);
// Closes the file if it is open and removes the temporary file.
void AbandonOutput(OutputFile& file);
// The reason a file could not be written, naming it: "cannot write 'path': ...".
std::string CannotWrite(const std::string& path, int errorNumber);

// ---- Pictures ----

// The pictures' widths; the height is three quarters of the width, as the
// window shows the page on a 4:3 area.
constexpr int minPictureWidth = 640;
constexpr int maxPictureWidth = maxStretchWidth;
int PictureHeight(int width);

// The size of the pictures that follow.
void SetPictureWidth(int width);

// A PNG of the page in its 16 colours (a 4-bit palette image), through
// libpng; in the browser, which has no libpng, WriteStoredPicturePng.
bool WritePicturePng(FILE* stream, const uint8_t* page);
// The same picture with its image data stored in the file uncompressed.
bool WriteStoredPicturePng(FILE* stream, const uint8_t* page);

// An animated GIF of one 16-entry colour map (the page's palette) that loops
// for ever. Each frame is the rectangle of the picture that changed since the
// frame before (the first, the whole picture), laid over what stands and shown
// for delay hundredths of a second. A failure is kept until the close. Not in
// the browser edition.
bool OpenGifMovie(FILE* stream);
void AddGifFrame(const uint8_t* page, int delay);
// Writes the end of the movie; false when any part of it failed.
bool CloseGifMovie();

// ---- Numbers ----

// The header of the run's numbers: t, y1 ... y<N+1>, ke, pe, work, damped, absorbed.
void WriteCsvHeader(FILE* stream);
// One row of the model's present state: the time (s), the displacement of
// every point (mm), the kinetic energy of points 2..N+1 and the potential
// energy of springs 1..N (J), each as the shortest text that reads back as the
// same double; then the energy balance so far (J): the work the driven end
// has done, the energy damping has taken and the energy an absorbing end has
// carried out (EnergyBalance.h).
void WriteCsvRow(FILE* stream);
// The energies of the string's own modes: the header t, e1 ... e<N-1>, and one
// row of the present state (s, then J) projected on the modes of
// UpdateModeBasis, which the caller has made current.
void WriteModesCsvHeader(FILE* stream);
void WriteModesCsvRow(FILE* stream);
