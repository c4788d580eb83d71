#pragma once
// Per-point data, spacing, bar width and far-end delay from the parameters.
void DeriveString();
