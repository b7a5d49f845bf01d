#include "console.h"
#include "input.h"
#include "real_number.h"

#include <cstdint>
#include <cstdlib>
#include <type_traits>

// "%d": an optional sign and the longest run of decimal digits. Unlike scanf,
// which has no defined result for it, a number that does not fit is refused;
// its digits are consumed all the same.
bool read_int(int &value)
{
    int c = skip_space();
    const bool negative = c == '-';
    if (c == '-' || c == '+')
        c = take_and_peek();
    if (!is_digit(c))
        return false;
    const std::int64_t limit = negative ? 2147483648 : 2147483647;
    std::int64_t magnitude = 0;
    for (; is_digit(c); c = take_and_peek())
        if (magnitude <= limit)
            magnitude = magnitude * 10 + (c - '0');
    if (magnitude > limit)
        return false;
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

// The magnitude is converted and the sign applied after: rounding to nearest
// is the same on either side of 0, and some C libraries read a negative value
// that rounds to 0 or to the least subnormal, or a negative nan, as positive.
namespace {

template <typename Real> bool read_real(Real &value)
{
    char text[real_form_size];
    bool negative;
    if (!scan_real(text, negative))
        return false;
    if constexpr (std::is_same_v<Real, float>)
        value = std::strtof(text, nullptr);
    else
        value = std::strtod(text, nullptr);
    if (negative)
        value = -value;
    return true;
}

} // namespace

bool read_double(double &value)
{
    return read_real(value);
}

bool read_float(float &value)
{
    return read_real(value);
}

// "%s", except that a word too long for its array is cut, not overflowed, and
// its tail is not left behind as the next answer.
bool read_word(char *word, std::size_t size)
{
    int c = skip_space();
    if (c == end_of_input)
        return false;
    std::size_t n = 0;
    for (; c != end_of_input && !is_space(c); c = take_and_peek())
        if (n + 1 < size)
            word[n++] = static_cast<char>(c);
    word[n] = '\0';
    return true;
}

void invalid_input()
{
    print("\nErro! Entrada invalida.");
}
