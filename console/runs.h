#pragma once

#include "input.h"
#include "run_blocks.h"

// The ends of runs of bytes in the input buffer: a real number's digits and
// a word may be gigabytes long, and a test of one byte at a time costs
// several instructions a byte. The runs are found a block at a time, as the
// build's processor does it best (arch/: 32 bytes with SSE2 on x86-64,
// eight in plain integer arithmetic elsewhere); the byte loop after the
// blocks finds where a run ends in the last bytes before end.

// The end of the run of decimal digits from p, which stops at the NUL at
// input.end, or earlier.
inline const unsigned char *end_of_digits(const unsigned char *p)
{
    while (input.end - p >= runs::block && runs::all_digits_at(p))
        p += runs::block;
    while (is_digit(*p))
        ++p;
    return p;
}

// The end of the run of zeros from p, at end at most.
inline const unsigned char *end_of_zeros(const unsigned char *p, const unsigned char *end)
{
    while (end - p >= runs::block && runs::all_zeros_at(p))
        p += runs::block;
    while (p != end && *p == '0')
        ++p;
    return p;
}

// The end of the word from p, its first white space, at end at most. A byte
// below 0x21 that is not white space, NUL or a control, is a byte of the word
// as any other, and costs no more.
inline const unsigned char *end_of_word(const unsigned char *p, const unsigned char *end)
{
    while (end - p >= runs::block) {
        const int n = runs::first_space_at(p);
        p += n;
        if (n != runs::block)
            return p;
    }
    while (p != end && !is_space(*p))
        ++p;
    return p;
}
