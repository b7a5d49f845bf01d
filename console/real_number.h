#pragma once

#include <cstddef>

// The first max_digits significant digits of a real number are kept; see
// real_number.cpp for why that is enough.
constexpr std::size_t max_digits = 800;
constexpr std::size_t real_form_size = max_digits + 32;

// "%f", with a comma for the decimal point too: takes the token ahead, and
// writes the magnitude of the number that its longest start spells to text,
// in a normal form that strtod and strtof read to the same value as all the
// digits typed; negative says its sign. Returns false if no start of the
// token is a number.
bool scan_real(char (&text)[real_form_size], bool &negative);
