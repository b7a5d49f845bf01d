#include "output.h"

#include "console.h"
#include "platform.h"
#include "screen.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstring>

// The dialog's text is gathered here and written to standard output a
// buffer at a time, before each read of standard input, and at the end.
namespace {

char buffer[1 << 16];
bool ending_known = false; // on_screen holds how the dialog ends on the screen
bool failed = false;       // standard output could not be written
screen_ending on_screen;

// Output that cannot be written stops the dialog: a dialog cut short must
// not pass for a whole one. That is said once, on standard error; from then
// on nothing is written and nothing more is read (input.h), and the program
// ends with status 1.
bool write_or_stop(const char *text, std::size_t n)
{
    if (failed)
        return false;
    if (write_output(text, n))
        return true;
    failed = true;
    constexpr char line[] = "Erro! A saida nao pode ser escrita.\n";
    write_error(line, sizeof line - 1);
    return false;
}

// The screen is looked at before the first text shows; from then on the
// buffer has room.
void find_ending()
{
    ending_known = true;
    on_screen = look_at_screen();
    detail::room.end = buffer + sizeof buffer;
}

void put(const char *text, std::size_t n)
{
    if (!ending_known)
        find_ending();
    if (n > static_cast<std::size_t>(detail::room.end - detail::room.next))
        flush_output();
    if (n > sizeof buffer) {
        write_or_stop(text, n);
        return;
    }
    std::memcpy(detail::room.next, text, n);
    detail::room.next += n;
}

} // namespace

detail::output_room detail::room = {buffer, buffer};

bool flush_output()
{
    const bool written =
        write_or_stop(buffer, static_cast<std::size_t>(detail::room.next - buffer));
    detail::room.next = buffer;
    return written;
}

bool output_failed()
{
    return failed;
}

bool end_output()
{
    if (!ending_known)
        find_ending();
    put(on_screen.text.data(), on_screen.text.size());
    if (flush_output() && on_screen.wait_for_enter)
        await_enter();
    return !failed;
}

namespace detail {

void write_text(const char *text, std::size_t size)
{
    put(text, size);
}

// Literal text is copied as it stands and whole numbers are written here;
// "%.1f" is left to the C library, which rounds the real number exactly.
// The format has been checked when the program was compiled.
void write_formatted(const char *format, ...) // NOLINT(cert-dcl50-cpp): print's checked form
{
    va_list args;
    va_start(args, format);
    for (const char *f = format; *f != '\0';) {
        const char *run = f; // a few bytes: the dialog's formats are short
        while (*f != '\0' && *f != '%')
            f++;
        put(run, static_cast<std::size_t>(f - run));
        if (*f == '\0')
            break;
        char number[400]; // any double with one decimal
        char *end;
        if (f[1] == 'd') {
            end = std::to_chars(number, number + sizeof number, va_arg(args, int)).ptr;
            f += 2;
        } else if (f[1] == 'l') {
            end = std::to_chars(number, number + sizeof number, va_arg(args, long long)).ptr;
            f += 4;
        } else {
            const int n = std::snprintf(number, sizeof number, "%.1f", va_arg(args, double));
            end = number + (n > 0 ? n : 0);
            f += 4;
        }
        put(number, static_cast<std::size_t>(end - number));
    }
    va_end(args);
}

} // namespace detail
