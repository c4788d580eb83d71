#pragma once
// What the program says on standard error and on the message line when
// something is refused or fails, in the language in use. A reason is composed
// in English where it arises (the setup's checks, the file writer, the run's
// limits) and put into words where it is shown: the parts it is made of are
// looked up one by one, and what the user gave (a path, a setup's pair, an
// option's value) is kept as it is.
#include <cstdio>
#include <string>

// A reason in the language in use; in English as it is.
std::string ReasonInWords(const std::string& english);

// The path and the cause of the file writer's "cannot write 'PATH': WHY";
// false for any other reason.
bool CannotWriteParts(const std::string& reason, std::string& path, std::string& why);

// "ventaris: " and the reason in words, a line of its own on err.
void Complain(std::FILE* err, const std::string& english);

// The C library's reason for an error number in the language in use: a
// table's words where it has them, else "system error N" in the language with
// the C library's own (English) text beside it.
std::string SystemReason(int errorNumber);
