#pragma once
// The string's own frequencies written out for --modes.
#include <cstdio>

// The own frequencies of the string in use (the driven end held, the far end
// fixed or free), in Hz, one a line as "n f" with f in full precision (17
// significant digits, which read back as the same double), on out; returns 0.
// An absorbing end has no standing waves: the message on err, and the usage
// error's code 2. A failed write to out: the reason on err, and 1.
int WriteOwnFrequencies(std::FILE* out, std::FILE* err);
