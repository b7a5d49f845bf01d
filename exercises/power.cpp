#include "console.h"
#include "exercises.h"

#include <cstdint>

// Sets res to x to the power y, for y >= 0, or returns false if the power
// lies outside 32 bits. Bases -1, 0 and 1 take no steps; any other base
// leaves the range within 32 of them.
static bool power(int x, int y, int &res)
{
    if (x == 0 || x == 1 || x == -1) {
        res = y == 0 ? 1 : (x == -1 && y % 2 == 0 ? 1 : x);
        return true;
    }
    std::int64_t p = 1;
    for (int k = 0; k < y; k++) {
        p *= x;
        if (p < INT32_MIN || p > INT32_MAX)
            return false;
    }
    res = static_cast<int>(p);
    return true;
}

void programa1(run_mode /*mode*/)
{
    int x;
    int y;
    int res;
    print("\nInsira um numero positivo para a base: ");
    if (!read_int(x))
        return invalid_input();
    print("\nInsira um numero positivo para o expoente: ");
    if (!read_int(y))
        return invalid_input();
    if (y < 0)
        print("\nErro! O expoente nao pode ser negativo.");
    else if (!power(x, y, res))
        print("\nErro! O resultado nao cabe num inteiro de 32 bits.");
    else
        print("%d", res);
}
