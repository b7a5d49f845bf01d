/*
 * Reads one real number and prints the class of its band, or an error outside 0 to 1.
 */
#include "console.h"
#include "exercises.h"

#include <cmath>

// A value between two bands, such as 0.255, takes the band above it.
void programa2(run_mode mode)
{
    const bool menu = mode == run_mode::from_menu;
    double r;
    print("\nInsira um numero do valor entre 0 e 1: ");
    // A nan fails every comparison below, so without this test it would be reported as above 1.
    if (!read_double(r) || std::isnan(r))
        return invalid_input();
    // Order matters: 0.5 fails r <= 0.25, then takes A.
    if (r < 0 && menu)
        print("\nErro! Valor nao pode ser abaixo de 0.");
    else if (r < 0)
        print("\nErro! Valor nao pode ser abaixo de 0");
    else if (r <= 0.25)
        print("\nClasse energetica: A+");
    else if (r <= 0.5)
        print("\nClasse energetica: A");
    else if (r <= 0.75)
        print("\nClasse energetica: B");
    else if (r <= 1)
        print("\nClasse energetica: B-");
    else if (menu)
        print("\nErro! Valor nao pode ser acima de 1.");
    else
        print("\nErro! Valor nao pode ser acima de 1");
}
