#include "console.h"

#include <cstdint>
#include <cstdio>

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

// The C library's own "%lf" and "%f": they take nan, inf, exponents and hex
// floats, and a value beyond the range as an infinity.
bool read_double(double &value)
{
    std::fflush(stdout);
    return std::scanf("%lf", &value) == 1; // NOLINT(cert-err34-c): overflow reads as inf
}

bool read_float(float &value)
{
    std::fflush(stdout);
    return std::scanf("%f", &value) == 1; // NOLINT(cert-err34-c): overflow reads as inf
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
