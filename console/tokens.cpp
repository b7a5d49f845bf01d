#include "console.h"
#include "input.h"
#include "real_number.h"
#include "runs.h"
#include "swar.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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
    const std::uint64_t limit = negative ? 2147483648 : 2147483647;
    std::uint64_t magnitude = 0;
    // The digits that the buffer holds, as end_of_digits finds them: eight
    // at a time while eight are there, then one at a time up to the NUL
    // after the buffer's data. The magnitude stops growing once it is past
    // the limit, well within 64 bits.
    const unsigned char *p = input.next;
    for (;;) {
        while (input.end - p >= 8) {
            const std::uint64_t bytes = swar::eight_at(p);
            if (!swar::all_digits(bytes))
                break;
            if (magnitude <= limit)
                magnitude = magnitude * 100000000 + swar::value_of_digits(bytes);
            p += 8;
        }
        for (unsigned d; (d = *p - unsigned{'0'}) <= 9; ++p)
            if (magnitude <= limit)
                magnitude = magnitude * 10 + d;
        input.next = p;
        if (p != input.end || !is_digit(flush_and_refill()))
            break;
        p = input.next;
    }
    if (magnitude > limit)
        return false;
    value = negative ? static_cast<int>(-static_cast<std::int64_t>(magnitude))
                     : static_cast<int>(magnitude);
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
    do {
        const unsigned char *p = input.next;
        const unsigned char *word_end = end_of_word(p, input.end);
        const std::size_t kept = std::min(static_cast<std::size_t>(word_end - p), size - 1 - n);
        std::memcpy(word + n, p, kept);
        n += kept;
        input.next = word_end;
    } while (input.next == input.end && peek_byte() != end_of_input);
    word[n] = '\0';
    return true;
}
