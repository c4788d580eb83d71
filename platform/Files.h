#pragma once
// What the machine's file system offers beyond the C library's files.

// Renames from to to unless to exists (then false, errno EEXIST); false with
// errno set on any other failure.
bool RenameNoReplace(const char* from, const char* to);
