#pragma once

#include <cstddef>
#include <type_traits>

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

// A format that print writes: text, and the conversions "%d" of an int,
// "%lld" of a long long and "%.1f" of a double, each taking the next
// argument. It is checked when the program is compiled: any other
// conversion, or an argument of another type or one too many or too few,
// stops the build where the call stands.
template <typename... Args> struct print_format {
    const char *text;
    std::size_t size;

    template <std::size_t N>
    consteval print_format(const char (&format)[N]) : text(format), size(N - 1)
    {
        const char conversions[] = {conversion_of<Args>()..., '\0'};
        const char *next = conversions;
        for (const char *f = format; *f != '\0'; f++) {
            if (*f != '%')
                continue;
            const char c = starts(f + 1, "d")     ? 'd'
                           : starts(f + 1, "lld") ? 'l'
                           : starts(f + 1, ".1f") ? 'f'
                                                  : '\0';
            if (c == '\0')
                a_conversion_that_print_does_not_write();
            if (c != *next)
                an_argument_that_does_not_fit_its_conversion();
            next++;
        }
        if (*next != '\0')
            an_argument_that_does_not_fit_its_conversion();
    }

  private:
    // Not constexpr: a call of one in a format's check stops the build, and
    // the compiler's message names it.
    static void a_conversion_that_print_does_not_write();
    static void an_argument_that_does_not_fit_its_conversion();

    template <typename T> static constexpr char conversion_of()
    {
        return std::is_same_v<T, int>         ? 'd'
               : std::is_same_v<T, long long> ? 'l'
               : std::is_same_v<T, double>    ? 'f'
                                              : '?';
    }

    static constexpr bool starts(const char *s, const char *prefix)
    {
        for (; *prefix != '\0'; s++, prefix++)
            if (*s != *prefix)
                return false;
        return true;
    }
};

// The two halves of print: text as it stands, and a checked format.
void write_text(const char *text, std::size_t size);
void write_formatted(const char *format, ...);

// Writes to standard output as printf writes format and its arguments. Plain
// text costs a copy, not a pass through printf.
template <typename... Args>
void print(print_format<std::type_identity_t<Args>...> format, Args... args)
{
    if constexpr (sizeof...(Args) == 0)
        write_text(format.text, format.size);
    else
        write_formatted(format.text, args...);
}

// Tells the user that an answer could not be read.
void invalid_input();
