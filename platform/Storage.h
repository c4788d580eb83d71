#pragma once
// What the machine offers the program beyond its files and its screen. In a
// web page: the page's local storage keeps the setup between visits, the page
// offers the files the program writes (in its in-memory folder) as downloads,
// a link to the page carries a setup, and the page shows notices. On the
// desktop none of these exist: the setup is kept in a file, the files stay
// where they were written, and the calls below do nothing.
#include <string>

// Whether the program runs in a web page.
bool RunsInPage();

// The setup the page keeps, into text (at most size bytes with its end):
// 0 read; -1 none kept (always on the desktop); -2 longer than size.
int ReadPageSetup(char* text, int size);
void WritePageSetup(const char* text);
// A notice shown by the page beside the program.
void ShowPageNotice(const char* text);
// The page's address with the setup as its query; "" on the desktop.
std::string PageSetupLink(const std::string& setup);

// Notes the files the current folder holds now.
void NoteFolder();
// Offers every file written since NoteFolder as a download, and removes it
// from the in-memory folder.
void OfferNewFiles();
