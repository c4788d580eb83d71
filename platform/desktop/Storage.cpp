// The desktop has no page: its setup is kept in a file, its files stay where
// they were written (see platform/Storage.h).
#include "platform/Storage.h"

bool RunsInPage() { return false; }
int ReadPageSetup(char*, int) { return -1; }
void WritePageSetup(const char*) {}
void ShowPageNotice(const char*) {}
std::string PageSetupLink(const std::string&) { return ""; }
void NoteFolder() {}
void OfferNewFiles() {}
