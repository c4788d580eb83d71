#pragma once
// In the browser, files the program writes go into its in-memory folder; the
// page offers the new ones as downloads. On the desktop the files stay where
// they were written and both calls do nothing.

// Notes the files the current folder holds now.
void NoteFolder();
// Offers every file written since NoteFolder as a download, and removes it
// from the in-memory folder.
void OfferNewFiles();
