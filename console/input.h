#pragma once

#include "output.h"

// Standard input, read ahead into a buffer of the console's own: a byte is a
// compare and a load, and only an empty buffer costs a call. The answers
// are read here only (the Windows pause reads the console window itself).
// The byte at end is a NUL, which is neither white space nor a digit: a
// loop over a run of them stops there without a test of end of its own.
struct input_buffer {
    const unsigned char *next; // the first byte not yet taken
    const unsigned char *end;  // the end of the bytes that are there to take
};

extern input_buffer input;

constexpr int end_of_input = -1;

// Writes the dialog so far, then refills the empty buffer; returns its first
// byte, or end_of_input.
int flush_and_refill();

// Whether a read of standard input failed, other than at its end.
bool input_failed();

// Gives the bytes read ahead and not taken back to standard input, when it
// is a file, so that the next program to read it goes on from where this
// one stopped; from then on the input has ended.
void stop_reading();

// The next byte, left where it is for the next look; end_of_input once the
// input has ended, and ever after.
inline int peek_byte()
{
    return input.next != input.end ? *input.next : flush_and_refill();
}

// Takes the byte that peek_byte has just shown.
inline void take_byte()
{
    ++input.next;
}

// White space as scanf skips it in the C locale.
inline bool is_space(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

inline bool is_digit(int c)
{
    return c >= '0' && c <= '9';
}

// Takes the white space ahead; returns the byte after it, not taken. Each
// read of an answer starts here: once the dialog cannot be written, nothing
// more is taken, and what was read ahead is left for the next program.
inline int skip_space()
{
    if (output_failed())
        return end_of_input;
    int c = peek_byte();
    for (; is_space(c); c = peek_byte())
        take_byte();
    return c;
}

// Takes the byte that peek_byte has just shown; returns the one after it.
inline int take_and_peek()
{
    take_byte();
    return peek_byte();
}
