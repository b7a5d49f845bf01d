#pragma once

#include <cstddef>

// The calls that differ from one platform to another, one file a platform
// (posix.cpp, windows.cpp, web.cpp), chosen by the build. Standard input and output
// are the console's only streams; standard error has a line for each that
// fails.

// Reads up to size bytes of standard input, waiting until some are there;
// returns how many, 0 once the input has ended, or -1 if it cannot be read.
std::ptrdiff_t read_input(unsigned char *into, std::size_t size);

// Gives the last n bytes read back to standard input, when it is a file, so
// that the next program to read it goes on from where this one stopped.
// Elsewhere it changes nothing.
void give_back_input(std::size_t n);

// Writes the n bytes to standard output, waiting whenever it is full;
// returns false if they cannot be written.
bool write_output(const char *text, std::size_t n);

// Writes the n bytes of line to standard error, waiting whenever it is full,
// as far as it can be written.
void write_error(const char *line, std::size_t n);

// Where the dialog is shown: not to a person (a pipe, a file), on a
// terminal, or in a Windows console window of the program's own, which
// closes when the program ends.
enum class screen_kind { none, terminal, window_of_its_own };
screen_kind find_screen();

// Discards what was typed ahead, then waits until Enter is pressed.
void await_enter();
