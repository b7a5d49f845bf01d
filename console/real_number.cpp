#include "real_number.h"

#include "input.h"
#include "runs.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

// A real number as scanf's "%f" reads it, with a decimal point or a comma,
// taken from the input into a normal form for strtod and strtof: "0." ("0x."
// for a hex float), the significant digits, and the exponent after "e"
// ("p"); or the words "inf" and "nan". The sign is kept apart.
//
// A value halfway between two doubles has at most 768 significant digits,
// and one between two floats at most 113, so the first max_digits digits lie
// on the same side of each such value as all the digits typed; a last digit
// 1 in place of dropped digits that are not all 0 keeps the value off the
// halfway value itself. Past a decimal exponent of 400 or a binary one of
// 1100 the value is 0 or an infinity, whatever its digits.
//
// The place of the point and the exponent are counted exactly up to 10^18
// each, far beyond what any input can reach (a century at 300 MB/s), so that
// a long run of digits and an exponent that cancels it always meet.
namespace {

constexpr std::int64_t max_count = 1000000000000000000;

// n + step, both within max_count, held within max_count.
std::int64_t add(std::int64_t n, std::int64_t step)
{
    return std::clamp(n + step, -max_count, max_count);
}

bool is_hex_digit(int c)
{
    return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool is_digit_of(int c, bool hex)
{
    return hex ? is_hex_digit(c) : is_digit(c);
}

int lower(int c)
{
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

// Takes the run of digits ahead, or of zeros only; returns its length, and
// sets nonzero if a digit of it is not 0. A run may be gigabytes long: it is
// taken a buffer at a time.
std::int64_t take_run(bool hex, bool zeros_only, bool &nonzero)
{
    std::int64_t n = 0;
    while (peek_byte() != end_of_input) {
        const unsigned char *p = input.next;
        const unsigned char *run_end;
        if (zeros_only) {
            run_end = end_of_zeros(p, input.end);
        } else if (hex) {
            run_end = std::find_if_not(p, input.end, is_hex_digit);
        } else {
            run_end = end_of_digits(p);
        }
        if (!zeros_only && !nonzero)
            nonzero = end_of_zeros(p, run_end) != run_end;
        n = add(n, run_end - p);
        input.next = run_end;
        if (run_end != input.end)
            break;
    }
    return n;
}

// Takes as much of word as the input spells, in either case; returns how much.
std::size_t take_word(int &c, const char *word)
{
    std::size_t n = 0;
    for (; word[n] != '\0' && lower(c) == word[n]; n++)
        c = take_and_peek();
    return n;
}

// "inf", "infinity", "nan" and "nan(" letters, digits, "_" ")", from the first
// letter, c. The longest start that is a word gives the value: returns "inf",
// "nan", or nullptr if there is none.
const char *scan_word(int c)
{
    if (lower(c) == 'i') {
        if (take_word(c, "inf") < 3)
            return nullptr;
        take_word(c, "inity");
        return "inf";
    }
    if (take_word(c, "nan") < 3)
        return nullptr;
    if (c == '(') {
        do
            c = take_and_peek();
        while (is_digit(c) || (lower(c) >= 'a' && lower(c) <= 'z') || c == '_');
        if (c == ')')
            take_byte();
    }
    return "nan";
}

// The digits of a number as they are taken: the first max_digits significant
// ones, whether any dropped after them is not 0, and the power of the base
// by which 0.digits is the value.
struct digits {
    char kept[max_digits + 1];
    std::size_t count = 0;
    bool dropped_nonzero = false;
    std::int64_t scale = 0;
    bool any = false; // a digit of the base was seen
};

// Takes the digits of a number and its one decimal point or comma, from c
// on; returns the byte after them.
int scan_digits(int c, bool hex, digits &d)
{
    for (bool point = false;; c = peek_byte()) {
        if ((c == '.' || c == ',') && !point) {
            point = true;
            take_byte();
            continue;
        }
        if (!is_digit_of(c, hex))
            return c;
        d.any = true;
        if (d.count == 0 && c == '0') {
            const std::int64_t zeros = take_run(hex, true, d.dropped_nonzero);
            if (point)
                d.scale = add(d.scale, -zeros);
            continue;
        }
        std::int64_t n = 1;
        if (d.count < max_digits) {
            d.kept[d.count++] = static_cast<char>(c);
            take_byte();
        } else {
            n = take_run(hex, false, d.dropped_nonzero);
        }
        if (!point)
            d.scale = add(d.scale, n);
    }
}

// Takes the exponent that c starts, "e" ("p" for a hex float), its sign and
// its digits; returns it, 0 if c starts none.
std::int64_t scan_exponent(int c, bool hex)
{
    if (lower(c) != (hex ? 'p' : 'e'))
        return 0;
    c = take_and_peek();
    const bool minus = c == '-';
    if (c == '-' || c == '+')
        c = take_and_peek();
    std::int64_t exponent = 0;
    for (; is_digit(c); c = take_and_peek())
        exponent = exponent >= max_count / 10 ? max_count : exponent * 10 + (c - '0');
    return minus ? -exponent : exponent;
}

// Writes 0.digits times the base to the power of their scale and exponent
// in the normal form; no digit but 0 is the number 0.
void write_normal_form(char (&text)[real_form_size], bool hex, digits &d, std::int64_t exponent)
{
    char *t = text;
    *t++ = '0';
    if (d.count > 0) {
        if (d.dropped_nonzero)
            d.kept[d.count++] = '1';
        if (hex)
            *t++ = 'x';
        *t++ = '.';
        t = std::copy(d.kept, d.kept + d.count, t);
        const std::int64_t bound = hex ? 1100 : 400;
        *t++ = hex ? 'p' : 'e';
        t = std::to_chars(t, text + real_form_size - 1,
                          std::clamp((hex ? 4 * d.scale : d.scale) + exponent, -bound, bound))
                .ptr;
    }
    *t = '\0';
}

} // namespace

bool scan_real(char (&text)[real_form_size], bool &negative)
{
    int c = skip_space();
    negative = c == '-';
    if (c == '-' || c == '+')
        c = take_and_peek();
    if (lower(c) == 'i' || lower(c) == 'n') {
        const char *word = scan_word(c);
        if (word != nullptr)
            std::memcpy(text, word, std::strlen(word) + 1);
        return word != nullptr;
    }
    // A leading 0 is a number, even when an "x" after it has no hex digit.
    bool zero = false;
    bool hex = false;
    if (c == '0') {
        zero = true;
        c = take_and_peek();
        if (lower(c) == 'x') {
            hex = true;
            c = take_and_peek();
        }
    }
    digits d;
    d.any = zero && !hex;
    c = scan_digits(c, hex, d);
    if (!d.any && !zero)
        return false;
    write_normal_form(text, hex, d, d.any ? scan_exponent(c, hex) : 0);
    return true;
}
