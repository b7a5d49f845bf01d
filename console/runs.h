#pragma once

#include "input.h"

#include <cstdint>
#include <cstring>

// The ends of runs of bytes in the input buffer, found eight bytes at a
// time: a real number's digits and a word may be gigabytes long, and a test
// of one byte at a time costs several instructions a byte. Eight bytes are
// loaded into a 64-bit integer and tested at once with plain integer
// arithmetic, so every build, ARM and WebAssembly too, runs the same code; a
// test says only whether all eight bytes are of the run, so neither the order
// of the bytes in the integer nor the alignment matters. The byte loop after
// it finds where the run ends.
namespace runs {

constexpr std::uint64_t each(std::uint64_t byte)
{
    return byte * 0x0101010101010101;
}

inline std::uint64_t eight_at(const unsigned char *p)
{
    std::uint64_t bytes;
    std::memcpy(&bytes, p, sizeof bytes);
    return bytes;
}

// A digit, 0x30 to 0x39, has a high half of 3, which adding 6 leaves at 3;
// 0x3A to 0x3F carry into it. A byte whose sum would carry into the next one,
// 0xFA or more, already fails the first test.
inline bool all_digits(std::uint64_t bytes)
{
    return (bytes & each(0xF0)) == each(0x30) && ((bytes + each(6)) & each(0xF0)) == each(0x30);
}

// No byte is below 0x21, so none is white space: subtracting 0x21 from the
// lowest byte that is below it sets its high bit, which its complement has
// too; a byte of 0x21 or more borrows nothing, and keeps either its high bit
// or its complement's clear.
inline bool none_below_0x21(std::uint64_t bytes)
{
    return ((bytes - each(0x21)) & ~bytes & each(0x80)) == 0;
}

} // namespace runs

// The end of the run of decimal digits from p, at end at most.
inline const unsigned char *end_of_digits(const unsigned char *p, const unsigned char *end)
{
    while (end - p >= 8 && runs::all_digits(runs::eight_at(p)))
        p += 8;
    while (p != end && is_digit(*p))
        ++p;
    return p;
}

// The end of the run of zeros from p, at end at most.
inline const unsigned char *end_of_zeros(const unsigned char *p, const unsigned char *end)
{
    while (end - p >= 8 && runs::eight_at(p) == runs::each('0'))
        p += 8;
    while (p != end && *p == '0')
        ++p;
    return p;
}

// The end of the word from p, its first white space, at end at most.
inline const unsigned char *end_of_word(const unsigned char *p, const unsigned char *end)
{
    while (end - p >= 8 && runs::none_below_0x21(runs::eight_at(p)))
        p += 8;
    while (p != end && !is_space(*p))
        ++p;
    return p;
}
