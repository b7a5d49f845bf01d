#pragma once

#include <bit>
#include <cstring>
#include <emmintrin.h>

// Blocks of the runs of digits and of a word's bytes, 32 bytes at a time
// with SSE2, which every x86-64 processor has: each byte of two registers is
// compared on its own, and a mask of one bit a byte, the first byte's the
// least significant, says which are of the run.
namespace runs {

constexpr int block = 32;

inline __m128i sixteen_at(const unsigned char *p)
{
    __m128i bytes;
    std::memcpy(&bytes, p, sizeof bytes);
    return bytes;
}

// A digit plus 0x50 is 0x80 to 0x89, the least ten signed bytes, -128 to
// -119.
inline unsigned digits_of_sixteen(const unsigned char *p)
{
    const __m128i moved = _mm_add_epi8(sixteen_at(p), _mm_set1_epi8(0x50));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(moved, _mm_set1_epi8(-118))));
}

inline unsigned zeros_of_sixteen(const unsigned char *p)
{
    return static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(sixteen_at(p), _mm_set1_epi8('0'))));
}

// A blank, or a byte of 9 to 13, which moved down by 9 is at most 4.
inline unsigned spaces_of_sixteen(const unsigned char *p)
{
    const __m128i bytes = sixteen_at(p);
    const __m128i from_9 = _mm_sub_epi8(bytes, _mm_set1_epi8(9));
    const __m128i controls = _mm_cmpeq_epi8(_mm_min_epu8(from_9, _mm_set1_epi8(4)), from_9);
    const __m128i blanks = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(' '));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(controls, blanks)));
}

inline bool all_digits_at(const unsigned char *p)
{
    return (digits_of_sixteen(p) & digits_of_sixteen(p + 16)) == 0xFFFF;
}

inline bool all_zeros_at(const unsigned char *p)
{
    return (zeros_of_sixteen(p) & zeros_of_sixteen(p + 16)) == 0xFFFF;
}

// The place of the first white space in the block, or block if there is
// none.
inline int first_space_at(const unsigned char *p)
{
    const unsigned spaces = spaces_of_sixteen(p) | spaces_of_sixteen(p + 16) << 16;
    return spaces == 0 ? block : std::countr_zero(spaces);
}

} // namespace runs
