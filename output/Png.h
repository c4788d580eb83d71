#pragma once
// The one PNG writer of the program, the same on the desktop, in the browser
// and in the tests: a 4-bit palette image in the page's 16 colours, its image
// data compressed by stb's zlib compressor (header-only, so the browser's
// build has it too).
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The PNG of a width x height picture whose rows are given as PNG image data
// before compression: each a filter byte of 0, then two pixels a byte, the
// left one in the high half. false when the stream refused a write.
bool WritePalettePng(FILE* stream, int width, int height, const std::vector<uint8_t>& raw);

// A page as it stands in the framebuffer, 640 x 350 and not stretched (the
// tests' pictures of a screen); false when the file could not be written.
bool WritePagePng(int page, const std::string& path);

// A zlib stream of data (deflate with its repeats and Huffman codes, then the
// Adler-32 of the data); empty when memory ran out.
std::vector<uint8_t> Deflated(const std::vector<uint8_t>& data);
