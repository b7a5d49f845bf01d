#pragma once

#include <random>
#include <string>
#include <vector>

// An input made from a seeded generator: random bytes, a huge word or huge
// numbers, or a stream of answers of every kind, hostile ones among them,
// cut anywhere.
std::string generated_input(std::mt19937 &rng);

// Real numbers that are hard to read alike on every build: band bounds and
// values halfway between two doubles or two floats, long digit strings,
// commas, hex floats, spellings of nan and inf, signs, and broken tokens.
const std::vector<std::string> &hard_reals();

// Values exactly halfway between two doubles, above 0.25, 0.5, 0.75 and 1;
// each rounds to the one below it, whose last bit is 0.
inline const std::string above_quarter =
    "0.2500000000000000277555756156289135105907917022705078125";
inline const std::string above_half = "0.500000000000000055511151231257827021181583404541015625";
inline const std::string above_three_quarters =
    "0.750000000000000055511151231257827021181583404541015625";
inline const std::string above_one = "1.00000000000000011102230246251565404236316680908203125";

// Exactly halfway between two floats, below 15 and below 20; each rounds up.
inline const std::string below_15 = "14.999999523162841796875";
inline const std::string below_20 = "19.99999904632568359375";

// 2^-1075, halfway between 0 and the least double, to all its 752
// significant digits; it rounds to 0.
std::string least_double_halved();
