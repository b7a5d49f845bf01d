#include "output.h"

#include "console.h"
#include "platform.h"
#include "screen.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The dialog's text is gathered here and written to standard output a
// buffer at a time, before a read waits for input, and at the end.
namespace {

char buffer[4096];
std::size_t used = 0;
bool started = false;
bool ending = false; // the program is running its exit handlers
screen_ending on_screen;

// Output that cannot be written ends the program, with status 1 and a line
// on standard error: a dialog cut short must not pass for a whole one. The
// input read ahead is given back by the exit handlers, which ran already if
// the program was ending.
void write_out(const char *text, std::size_t n)
{
    if (write_output(text, n))
        return;
    write_error("Erro! A saida nao pode ser escrita.\n");
    if (ending)
        std::_Exit(1);
    ending = true;
    std::exit(1);
}

void put(const char *text, std::size_t n);

void end_output()
{
    if (ending)
        return; // after a failed write, nothing more is tried
    ending = true;
    put(on_screen.text, std::strlen(on_screen.text));
    flush_output();
    if (on_screen.wait_for_enter)
        await_enter();
}

void start()
{
    started = true;
    on_screen = look_at_screen();
    std::atexit(end_output);
}

void put(const char *text, std::size_t n)
{
    if (!started)
        start();
    if (n > sizeof buffer - used)
        flush_output();
    if (n > sizeof buffer) {
        write_out(text, n);
        return;
    }
    std::memcpy(buffer + used, text, n);
    used += n;
}

} // namespace

void flush_output()
{
    if (!started)
        start();
    write_out(buffer, used);
    used = 0;
}

// Literal text is copied as it stands and whole numbers are written here;
// "%.1f" is left to the C library, which rounds the real number exactly.
// The format has been checked when the program was compiled.
void write_formatted(const char *format, ...) // NOLINT(cert-dcl50-cpp): print's checked form
{
    va_list args;
    va_start(args, format);
    for (const char *f = format; *f != '\0';) {
        const std::size_t run = std::strcspn(f, "%");
        put(f, run);
        f += run;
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
