#include "output.h"

#include "console.h"
#include "screen.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

// The dialog's text is gathered here and written to standard output a
// buffer at a time, before a read waits for input, and at the end. On
// Windows, standard output stays in text mode: a line feed goes out as CR LF.
namespace {

char buffer[4096];
std::size_t used = 0;

#ifdef _WIN32
long write_some(const char *text, std::size_t n)
{
    return _write(1, text, static_cast<unsigned>(n));
}
#else
long write_some(const char *text, std::size_t n)
{
    return write(1, text, n);
}
#endif

void write_out(const char *text, std::size_t n)
{
    while (n > 0) {
        const long written = write_some(text, n);
        if (written <= 0)
            return; // no one reads any more
        text += written;
        n -= static_cast<std::size_t>(written);
    }
}

void put(const char *text, std::size_t n)
{
    static bool started = false;
    if (!started) {
        started = true;
        look_at_screen();
        std::atexit(end_on_screen);
    }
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
    write_out(buffer, used);
    used = 0;
}

// Literal text is copied as it stands and whole numbers are written here;
// "%.1f" is left to the C library, which rounds the real number exactly.
void print(const char *format, ...) // NOLINT(cert-dcl50-cpp): printf's form, checked as printf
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
        char *end = number;
        if (f[1] == 'd') {
            end = std::to_chars(number, number + sizeof number, va_arg(args, int)).ptr;
            f += 2;
        } else if (f[1] == 'l' && f[2] == 'l' && f[3] == 'd') {
            end = std::to_chars(number, number + sizeof number, va_arg(args, long long)).ptr;
            f += 4;
        } else if (f[1] == '.' && f[2] == '1' && f[3] == 'f') {
            const int n = std::snprintf(number, sizeof number, "%.1f", va_arg(args, double));
            end = number + (n > 0 ? n : 0);
            f += 4;
        } else {
            *end++ = *f++;
        }
        put(number, static_cast<std::size_t>(end - number));
    }
    va_end(args);
}
