#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>

// Reads of one answer from standard input, token by token as scanf reads
// them. Standard output is flushed before each read of standard input (not
// before each answer: those piped ahead are in the buffer already), so that
// the prompt is on the console by the time a read waits. Each returns false
// when no value could be read: at the end of input, on text that is not a
// value of the kind asked for, and for a whole number outside 32 bits. A real
// number may have a decimal comma in place of the point, and is rounded
// once, by the C library, from all the digits typed.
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

// The two halves of print, which checks their formats: text as it stands,
// and a format. They are called through print only.
namespace detail {

// The room left in the console's buffer of output; none until the first
// text has been written, so that the first is written by write_text.
struct output_room {
    char *next;
    char *end;
};
extern output_room room;

void write_text(const char *text, std::size_t size);
void write_formatted(const char *format, ...);

// Text that fits in the room is copied there in line: its size is known
// where print is called, so the copy is a few moves.
inline void put_text(const char *text, std::size_t size)
{
    if (size <= static_cast<std::size_t>(room.end - room.next)) {
        std::memcpy(room.next, text, size);
        room.next += size;
    } else {
        write_text(text, size);
    }
}

} // namespace detail

// Writes to standard output as printf writes format and its arguments. Plain
// text costs a copy, not a pass through printf.
template <typename... Args>
void print(print_format<std::type_identity_t<Args>...> format, Args... args)
{
    if constexpr (sizeof...(Args) == 0)
        detail::put_text(format.text, format.size);
    else
        detail::write_formatted(format.text, args...);
}

// Ends the dialog, the one way out of every program, which main returns
// through: writes what is left of the dialog and what the screen needs after
// it (on Windows, in a console window of the program's own, then waits for
// Enter), gives the answers read ahead and not taken back to a file for the
// next program, and returns the program's status: 0, or 1 if the dialog
// could not be written or its answers could not be read.
int end_dialog();
