#include "input.h"

#include "platform.h"

#include <cstring>

namespace {

// One byte more than a read fills, for the NUL at input.end.
unsigned char buffer[(1 << 16) + 1];
bool started = false; // the first bytes of the answers have been read
bool ended = false;
bool failed = false; // standard input could not be read

// The marks that Windows' editors put at the start of a text file: Notepad's
// "UTF-8 com BOM" and PowerShell 5.1's Out-File -Encoding utf8 write UTF-8's,
// PowerShell 5.1's > writes UTF-16's.
constexpr unsigned char utf8_mark[] = {0xef, 0xbb, 0xbf};

bool is_utf16_mark(const unsigned char *bytes)
{
    return (bytes[0] == 0xff && bytes[1] == 0xfe) || (bytes[0] == 0xfe && bytes[1] == 0xff);
}

// Whether the first n bytes could still be the start of a mark, which more
// bytes would tell.
bool may_begin_a_mark(const unsigned char *bytes, std::size_t n)
{
    return (n < sizeof utf8_mark && std::memcmp(bytes, utf8_mark, n) == 0) ||
           (n == 1 && (bytes[0] == 0xff || bytes[0] == 0xfe));
}

// Reads into the buffer: how many bytes, 0 at the end of the input, -1 if
// it cannot be read. The first read goes on while what it has is the start
// of a mark and no more.
std::ptrdiff_t fill_buffer()
{
    std::size_t got = 0;
    for (;;) {
        const std::ptrdiff_t n = read_input(buffer + got, sizeof buffer - 1 - got);
        if (n <= 0)
            return got > 0 ? static_cast<std::ptrdiff_t>(got) : n;
        got += static_cast<std::size_t>(n);
        if (started || !may_begin_a_mark(buffer, got))
            return static_cast<std::ptrdiff_t>(got);
    }
}

void say_input_fails(const char *line, std::size_t n)
{
    failed = true;
    write_error(line, n);
}

// The first n bytes of the answers, just read: a UTF-8 mark before them is
// skipped. UTF-16 answers are not read at all, and the file is left as it
// was, for the next program, which refuses it too.
int begin_answers(std::size_t n)
{
    started = true;
    if (n >= 2 && is_utf16_mark(buffer)) {
        constexpr char line[] =
            "Erro! A entrada esta em UTF-16: guarde o ficheiro em UTF-8 ou ANSI.\n";
        say_input_fails(line, sizeof line - 1);
        give_back_input(n);
        ended = true;
        input.next = input.end;
        return end_of_input;
    }
    if (n >= sizeof utf8_mark && std::memcmp(buffer, utf8_mark, sizeof utf8_mark) == 0) {
        input.next += sizeof utf8_mark;
        if (input.next == input.end)
            return flush_and_refill();
    }
    return *input.next;
}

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
    const std::ptrdiff_t n = fill_buffer();
    if (n < 0) {
        constexpr char line[] = "Erro! A entrada nao pode ser lida.\n";
        say_input_fails(line, sizeof line - 1);
    }
    ended = n <= 0;
    input = {buffer, buffer + (n > 0 ? n : 0)};
    buffer[input.end - buffer] = '\0';
    if (!started && n > 0)
        return begin_answers(static_cast<std::size_t>(n));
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
