#include "console.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// White space as scanf skips it in the C locale.
static bool is_space(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

static bool is_digit(int c)
{
    return c >= '0' && c <= '9';
}

static int skip_space()
{
    int c = std::getchar();
    while (is_space(c))
        c = std::getchar();
    return c;
}

// Leaves c, the byte that ended a token, for the next read.
static void put_back(int c)
{
    if (c != EOF)
        std::ungetc(c, stdin);
}

// "%d": an optional sign and the longest run of decimal digits. Unlike scanf,
// which has no defined result for it, a number that does not fit is refused;
// its digits are consumed all the same.
bool read_int(int &value)
{
    std::fflush(stdout);
    int c = skip_space();
    const bool negative = c == '-';
    if (c == '-' || c == '+')
        c = std::getchar();
    if (!is_digit(c)) {
        put_back(c);
        return false;
    }
    const std::int64_t limit = negative ? 2147483648 : 2147483647;
    std::int64_t magnitude = 0;
    for (; is_digit(c); c = std::getchar())
        if (magnitude <= limit)
            magnitude = magnitude * 10 + (c - '0');
    put_back(c);
    if (magnitude > limit)
        return false;
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

// A real number is handed to the C library in a normal form of bounded length:
// a sign, "0." ("0x." for a hex float), the significant digits, and the
// exponent after "e" ("p"). A value halfway between two doubles has at most 768
// significant digits, and one between two floats at most 113, so the first
// max_digits digits lie on the same side of each such value as all the digits
// typed; a last digit 1 in place of dropped digits that are not all 0 keeps the
// value off the halfway value itself. Past a decimal exponent of 400 or a
// binary one of 1100 the value is 0 or an infinity, whatever its digits.
constexpr std::size_t max_digits = 800;
constexpr std::size_t text_size = max_digits + 32;
constexpr std::int64_t max_count = 1000000000; // bounds the counts on endless input

static bool is_hex_digit(int c)
{
    return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

static int lower(int c)
{
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

static void count_up(std::int64_t &n, int step)
{
    if (n > -max_count && n < max_count)
        n += step;
}

// Takes as much of word as the input spells, in either case; returns how much.
static std::size_t take_word(int &c, const char *word)
{
    std::size_t n = 0;
    for (; word[n] != '\0' && lower(c) == word[n]; n++)
        c = std::getchar();
    return n;
}

// "inf", "infinity", "nan" and "nan(" letters, digits, "_" ")", from the first
// letter, c. The longest start that is a word gives the value: returns "inf",
// "nan", or nullptr if there is none.
static const char *scan_word(int &c)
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
            c = std::getchar();
        while (is_digit(c) || (lower(c) >= 'a' && lower(c) <= 'z') || c == '_');
        if (c == ')')
            c = std::getchar();
    }
    return "nan";
}

// "%f" with a comma for the decimal point too: takes the token, and writes the
// number that its longest start spells to text in the normal form above.
// Returns false if no start of the token is a number.
static bool scan_real(char *text)
{
    int c = skip_space();
    char *t = text;
    if (c == '-')
        *t++ = '-';
    if (c == '-' || c == '+')
        c = std::getchar();
    if (lower(c) == 'i' || lower(c) == 'n') {
        const char *word = scan_word(c);
        put_back(c);
        if (word != nullptr)
            std::memcpy(t, word, std::strlen(word) + 1);
        return word != nullptr;
    }

    bool number = false; // a start of the token is a number
    bool hex = false;
    if (c == '0') {
        number = true;
        c = std::getchar();
        if (lower(c) == 'x') {
            hex = true;
            c = std::getchar();
        }
    }
    char digits[max_digits + 1];
    std::size_t count = 0;
    bool dropped = false; // digits past max_digits that are not all 0
    bool point = false;
    bool mantissa = number && !hex; // a digit of the base
    std::int64_t scale = 0;         // the value is 0.digits times the base to this power
    for (;; c = std::getchar()) {
        if ((c == '.' || c == ',') && !point) {
            point = true;
            continue;
        }
        if (!(hex ? is_hex_digit(c) : is_digit(c)))
            break;
        mantissa = true;
        if (count == 0 && c == '0') {
            if (point)
                count_up(scale, -1);
            continue;
        }
        if (count < max_digits)
            digits[count++] = static_cast<char>(c);
        else
            dropped = dropped || c != '0';
        if (!point)
            count_up(scale, 1);
    }

    std::int64_t exponent = 0;
    if (mantissa && lower(c) == (hex ? 'p' : 'e')) {
        c = std::getchar();
        const bool minus = c == '-';
        if (c == '-' || c == '+')
            c = std::getchar();
        for (; is_digit(c); c = std::getchar())
            if (exponent < max_count)
                exponent = exponent * 10 + (c - '0');
        if (minus)
            exponent = -exponent;
    }
    put_back(c);
    if (!mantissa && !number)
        return false;
    *t++ = '0';
    if (count > 0) {
        if (dropped)
            digits[count++] = '1';
        if (hex)
            *t++ = 'x';
        *t++ = '.';
        t = std::copy(digits, digits + count, t);
        const std::int64_t bound = hex ? 1100 : 400;
        *t++ = hex ? 'p' : 'e';
        t = std::to_chars(t, text + text_size - 1,
                          std::clamp((hex ? 4 * scale : scale) + exponent, -bound, bound))
                .ptr;
    }
    *t = '\0';
    return true;
}

bool read_double(double &value)
{
    std::fflush(stdout);
    char text[text_size];
    if (!scan_real(text))
        return false;
    value = std::strtod(text, nullptr);
    return true;
}

bool read_float(float &value)
{
    std::fflush(stdout);
    char text[text_size];
    if (!scan_real(text))
        return false;
    value = std::strtof(text, nullptr);
    return true;
}

// "%s", except that a word too long for its array is cut, not overflowed, and
// its tail is not left behind as the next answer.
bool read_word(char *word, std::size_t size)
{
    std::fflush(stdout);
    int c = skip_space();
    if (c == EOF)
        return false;
    std::size_t n = 0;
    for (; c != EOF && !is_space(c); c = std::getchar())
        if (n + 1 < size)
            word[n++] = static_cast<char>(c);
    word[n] = '\0';
    put_back(c);
    return true;
}

void invalid_input()
{
    std::printf("\nErro! Entrada invalida.");
}
