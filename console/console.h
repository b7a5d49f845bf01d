#pragma once

#include <cstddef>

// Reads of one answer from standard input, token by token as scanf reads
// them. Standard output is flushed before a read waits for input, so that the
// prompt is on the console by then. Each returns false when no value could be
// read: at the end of input, on text that is not a value of the kind asked
// for, and for a whole number outside 32 bits. A real number may have a
// decimal comma in place of the point, and is rounded once, by the C library,
// from all the digits typed.
bool read_int(int &value);
bool read_double(double &value);
bool read_float(float &value);

// Reads one word, consumed whole; the first size - 1 bytes are kept.
bool read_word(char *word, std::size_t size);

// Writes to standard output as printf writes format and its arguments, for
// the conversions that the dialogs use: "%d", "%lld" and "%.1f". Plain text
// costs a copy, not a pass through printf.
//
// The compiler checks each call's arguments against its format: MinGW's
// headers name the C99 printf that its programs are built with.
#ifdef __MINGW_PRINTF_FORMAT
#define PRINT_FORMAT __MINGW_PRINTF_FORMAT
#else
#define PRINT_FORMAT printf
#endif
__attribute__((format(PRINT_FORMAT, 1, 2))) void print(const char *format, ...);

// Tells the user that an answer could not be read.
void invalid_input();
