#include "input.h"

#include "output.h"
#include "platform.h"

namespace {

// One byte more than a read fills, a NUL after the last byte read, which is
// neither white space nor a digit: a loop over a run of them ends there
// without a test of the end of its own.
unsigned char buffer[(1 << 16) + 1];
bool ended = false;
bool failed = false; // standard input could not be read

} // namespace

input_buffer input = {buffer, buffer};

// A read that fails ends the input as its end does, and is said once, on
// standard error, as a write that fails is: a dialog whose answers could not
// be read must not pass for one whose answers ran out.
int flush_and_refill()
{
    // The program is about to wait for an answer: what it wrote must show.
    if (ended || !flush_output())
        return end_of_input;
    const std::ptrdiff_t n = read_input(buffer, sizeof buffer - 1);
    if (n < 0) {
        failed = true;
        constexpr char line[] = "Erro! A entrada nao pode ser lida.\n";
        write_error(line, sizeof line - 1);
    }
    ended = n <= 0;
    input = {buffer, buffer + (n > 0 ? n : 0)};
    buffer[input.end - buffer] = '\0';
    return n > 0 ? *input.next : end_of_input;
}

bool input_failed()
{
    return failed;
}

void stop_reading()
{
    give_back_input(static_cast<std::size_t>(input.end - input.next));
    input.next = input.end;
    ended = true;
}
