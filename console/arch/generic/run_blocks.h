#pragma once

#include "swar.h"

// Blocks of the runs of digits and of a word's bytes, eight bytes at a time
// in plain integer arithmetic (swar.h).
namespace runs {

constexpr int block = 8;

inline bool all_digits_at(const unsigned char *p)
{
    return swar::all_digits(swar::eight_at(p));
}

inline bool all_zeros_at(const unsigned char *p)
{
    return swar::eight_at(p) == swar::each('0');
}

// The place of the first white space in the block, or block if there is
// none. Most blocks of a word have no byte below 0x21, which the first test
// says at little cost; a block with one is looked at byte by byte, all eight
// at once, so that a word with other bytes below 0x21 costs little more.
inline int first_space_at(const unsigned char *p)
{
    const std::uint64_t bytes = swar::eight_at(p);
    if (swar::none_below_0x21(bytes))
        return block;
    const std::uint64_t spaces = swar::spaces(bytes);
    return spaces == 0 ? block : swar::first_marked(spaces);
}

} // namespace runs
