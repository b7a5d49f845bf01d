#include "console.h"
#include "exercises.h"

#include <cstdlib>

// The greatest common divisor of two whole numbers, by Euclid's remainders,
// of their magnitudes: that of INT32_MIN does not fit an int.
static long long gcd(long long a, long long b)
{
    a = std::llabs(a);
    b = std::llabs(b);
    while (b != 0) {
        const long long r = a % b;
        a = b;
        b = r;
    }
    return a;
}

void programa5(run_mode /*mode*/)
{
    int a;
    int b;
    print("\nInsira o primeiro numero inteiro: ");
    if (!read_int(a))
        return invalid_input();
    print("\nInsira o segundo numero inteiro: ");
    if (!read_int(b))
        return invalid_input();
    print("\nMaximo divisor comum: %lld", gcd(a, b));
}
