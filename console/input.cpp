#include "input.h"

#include "output.h"
#include "platform.h"

#include <cstdlib>

namespace {

unsigned char buffer[1 << 16];
bool ended = false;

// Gives the bytes read ahead and not taken back to standard input, so that
// the next program to read it goes on from where this one stopped.
void give_back()
{
    give_back_input(static_cast<std::size_t>(input.end - input.next));
    input.next = input.end;
}

// Once the dialog cannot be shown, nothing more is taken.
void stop()
{
    give_back();
    ended = true;
}

} // namespace

input_buffer input = {buffer, buffer};

int refill()
{
    static bool started = false;
    if (!started) {
        started = true;
        std::atexit(give_back);
        when_output_fails(stop);
    }
    // The program is about to wait for an answer: what it wrote must show.
    if (ended || !flush_output())
        return end_of_input;
    const std::size_t n = read_input(buffer, sizeof buffer);
    ended = n == 0;
    input = {buffer, buffer + n};
    return input.next != input.end ? *input.next : end_of_input;
}
