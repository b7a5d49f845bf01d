#include "input.h"

#include "output.h"
#include "platform.h"

namespace {

unsigned char buffer[1 << 16];
bool ended = false;

} // namespace

input_buffer input = {buffer, buffer};

int refill()
{
    // The program is about to wait for an answer: what it wrote must show.
    if (ended || !flush_output())
        return end_of_input;
    const std::size_t n = read_input(buffer, sizeof buffer);
    ended = n == 0;
    input = {buffer, buffer + n};
    return n != 0 ? *input.next : end_of_input;
}

void stop_reading()
{
    give_back_input(static_cast<std::size_t>(input.end - input.next));
    input.next = input.end;
    ended = true;
}
