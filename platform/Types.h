#pragma once
// Basic types shared by every layer.
#include <array>
#include <cstdint>

// Every non-integer quantity and every world coordinate.
using Real = double;

// Point arrays of curve plotting, trace buffers, the sample axis and the delay
// rings: entries 1..401 are used, entry 0 is unused so indices read as written.
constexpr int realArrayLast = 401;
using RealArray = std::array<Real, realArrayLast + 1>;
