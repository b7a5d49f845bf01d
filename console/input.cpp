#include "input.h"

#include "output.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

unsigned char buffer[1 << 16];
const unsigned char *read_end = buffer; // past a Ctrl-Z too, on Windows
bool ended = false;

#ifdef _WIN32
// A console takes reads of a few KiB only: its buffer comes from a small
// shared heap.
long read_input(unsigned char *into)
{
    return _read(0, into, _isatty(0) ? 4096U : static_cast<unsigned>(sizeof buffer));
}

void seek_back(long long n)
{
    _lseeki64(0, -n, SEEK_CUR);
}

// Binary mode, so that a byte read is a byte of the file and the bytes read
// ahead can be given back exactly. Carriage returns stay: every read takes
// them for the white space they are.
void start_reading()
{
    _setmode(0, _O_BINARY);
}
#else
long read_input(unsigned char *into)
{
    return read(0, into, sizeof buffer);
}

void seek_back(long long n)
{
    lseek(0, static_cast<off_t>(-n), SEEK_CUR);
}

void start_reading() {}
#endif

// Gives the bytes read ahead and not taken back to standard input, when it is
// a file, so that the next program to read it goes on from where this one
// stopped. Elsewhere the seek fails and changes nothing.
void give_back()
{
    if (read_end != input.next)
        seek_back(read_end - input.next);
}

} // namespace

input_buffer input = {buffer, buffer};

int refill()
{
    static bool started = false;
    if (!started) {
        started = true;
        start_reading();
        std::atexit(give_back);
    }
    if (ended)
        return end_of_input;
    // The program is about to wait for an answer: what it wrote must show.
    flush_output();
    const long n = read_input(buffer);
    ended = n <= 0;
    read_end = buffer + (ended ? 0 : n);
    input = {buffer, read_end};
#ifdef _WIN32
    // Ctrl-Z ends the input, as on the Windows console.
    if (const void *z = std::memchr(buffer, 0x1a, static_cast<std::size_t>(read_end - buffer))) {
        input.end = static_cast<const unsigned char *>(z);
        ended = true;
    }
#endif
    return input.next != input.end ? *input.next : end_of_input;
}
