#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

// Eight bytes of the input loaded into a 64-bit integer and tested at once
// with plain integer arithmetic, so every build, ARM and WebAssembly too,
// runs the same code. A test that says whether all eight bytes are of a
// kind needs neither the order of the bytes in the integer nor the
// alignment; where the first byte of a kind, or a value, is wanted, the
// order is the machine's, which std::endian names.
namespace swar {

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
// least significant byte that is below it sets its high bit, which its
// complement has too; a byte of 0x21 or more borrows nothing, and keeps
// either its high bit or its complement's clear.
inline bool none_below_0x21(std::uint64_t bytes)
{
    return ((bytes - each(0x21)) & ~bytes & each(0x80)) == 0;
}

// 0x80 in each byte that is white space, and 0 in every other: each byte
// is tested on its own, as its low seven bits plus a constant stay within
// the byte. 0x09 to 0x0D have low bits of 9 or more and less than 14, 0x20
// is the byte that 0x20 turns to 0, and neither has its high bit.
inline std::uint64_t spaces(std::uint64_t bytes)
{
    const std::uint64_t low = bytes & each(0x7F);
    const std::uint64_t from_9 = low + each(0x80 - 9);
    const std::uint64_t from_14 = low + each(0x80 - 14);
    const std::uint64_t not_blank = ((bytes ^ each(0x20)) & each(0x7F)) + each(0x7F);
    return ((from_9 & ~from_14) | ~not_blank) & ~bytes & each(0x80);
}

// The place in memory, 0 to 7, of the first byte that marks has 0x80 in;
// marks is not 0.
inline int first_marked(std::uint64_t marks)
{
    if constexpr (std::endian::native == std::endian::big)
        return std::countl_zero(marks) / 8;
    else
        return std::countr_zero(marks) / 8;
}

constexpr std::uint64_t byte_swapped(std::uint64_t x)
{
    x = (x & 0x00FF00FF00FF00FF) << 8 | (x >> 8 & 0x00FF00FF00FF00FF);
    x = (x & 0x0000FFFF0000FFFF) << 16 | (x >> 16 & 0x0000FFFF0000FFFF);
    return x << 32 | x >> 32;
}

// The value of eight digits, the first in memory the most significant: the
// digits' values are added in pairs, then the pairs in fours, then the two
// fours, each step a multiply, in place of eight.
inline std::uint32_t value_of_digits(std::uint64_t bytes)
{
    if constexpr (std::endian::native == std::endian::big)
        bytes = byte_swapped(bytes); // the first digit in the least significant byte
    bytes -= each('0');
    bytes = bytes * 10 + (bytes >> 8); // each even byte: two digits
    constexpr std::uint64_t pairs = 0x000000FF000000FF;
    bytes = ((bytes & pairs) * (100 + (1000000ULL << 32)) +
             ((bytes >> 16) & pairs) * (1 + (10000ULL << 32))) >>
            32;
    return static_cast<std::uint32_t>(bytes);
}

} // namespace swar
