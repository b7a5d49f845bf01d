// Calls of print that must not compile, one chosen by CASE; with CASE 0
// the calls that must.
#include "console.h"

void calls(const char *name)
{
#if CASE == 1
    print("\nCidade %s", name); // a string
#elif CASE == 2
    print("%5d", 3); // a width
#elif CASE == 3
    print("100%%"); // a percent sign
#elif CASE == 4
    print("%.1f", 2.5F); // a float, which a format of printf's would widen
#elif CASE == 5
    print("%lld", 3); // an int for a long long
#elif CASE == 6
    print("\n%d"); // no argument
#elif CASE == 7
    print("\nTexto", 3); // an argument left over
#elif CASE == 8
    print(name); // text that is not a literal
#else
    (void)name;
    print("\nErro!");
    print("%d\n%lld %.1f", 1, 2LL, 0.5);
#endif
}
