#pragma once
// The options screen: plot type, followed masses and quantities, frame interval, method.
#include <cstdint>
#include <string>

#include "toolkit/InputTemplates.h"

extern InputScreen optionsScreen;

void BuildOptionsTemplate();
void RunOptionsScreen();

// The fields in template order: 1 plot type, 2 mass number of graph 1, 3 its
// curve type, 4 mass number of graph 2, 5 its curve type, 6 display every,
// 7 solution method, 8 far end.
//
// The points of a string of N masses are numbered 0 to N: 0 is the driven
// end, N the far end (the last mass); number k is point index k + 1.
constexpr int16_t optionsFieldCount = 8;
constexpr int16_t followedMassField1 = 2;
constexpr int16_t followedMassField2 = 4;
constexpr int16_t displayEveryField = 6;
constexpr int16_t methodField = 7;
constexpr int16_t farEndField = 8;
// Field values as the screen reads them (rounded), indexed by field; entry 0 unused.
using OptionValues = int32_t[optionsFieldCount + 1];

// The message for a value outside what field k takes, or "". (An absorbing far
// end also needs a time step the delay ring can serve; that depends on the
// string and is checked with it.)
// A followed mass is one of the string in use.
std::string OptionRangeRefusal(int16_t k, int32_t value);
// The message for a followed mass that is not one of a string of `masses`, or "".
std::string FollowedMassRefusal(int32_t mass, int16_t masses);
// Stores field values as the options in use, as accepting the screen does.
void StoreOptions(const OptionValues& values);
// The options in use as the fields' values (mass numbers, not point indexes).
void OptionsInUse(OptionValues& values);
// Writes the options in use into the screen's fields (or field k), each
// within its width.
void ShowOptionsInUse();
void ShowOptionInUse(int16_t k);
