#include "console.h"
#include "exercises.h"

// The counter and the result are wider than 32 bits, so that they never wrap
// however large the numbers entered.

// The prompt that every number of a pass answers.
static bool ask_number(int &num)
{
    print("\nInsira um numero consuante a sua opcao: ");
    return read_int(num);
}

// The menu copy steps its counter against the number of the previous pass,
// then reads one number per pass.
static void menu_passes()
{
    int num = 0;
    long long res;
    do {
        // The smallest odd number above num, or 1.
        const long long i = num < 1 ? 1 : num + 1LL + (num % 2 != 0 ? 1 : 0);
        if (!ask_number(num))
            return invalid_input();
        res = i + 2;
        print("\n%lld", res);
    } while (res == num);
}

// The stand-alone copy asks for a number at each step of its counter, and
// with the choice of odd numbers once more after it.
static void standalone_passes(bool odd)
{
    int num = 0;
    long long res;
    do {
        long long i = 1;
        for (; i <= num; i += 2) {
            if (!ask_number(num))
                return invalid_input();
        }
        if (odd && !ask_number(num))
            return invalid_input();
        res = i + 2;
        print("\n%lld", res);
    } while (res == num);
}

// As num starts at 0, the first pass asks nothing before it looks at the
// choice, so a wrong choice is answered at once.
void programa3(run_mode mode)
{
    int op;
    print("\nInsira uma das seguintes opcoes 1 para num par ou 2 para num impar: ");
    if (!read_int(op))
        return invalid_input();
    const bool menu = mode == run_mode::from_menu;
    const bool known = op == 1 || op == 2;
    if (!known && menu)
        print("\nErro! Por favor escolha 1 ou 2. Obrigado.");
    else if (!known)
        print("\nErro! Por favor escolha entre 1 e 2. Obrigado.");
    else if (menu)
        menu_passes();
    else
        standalone_passes(op == 2);
}
