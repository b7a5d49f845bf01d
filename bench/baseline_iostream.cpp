// The peer in C++: each program's dialog written with iostream as a C++
// programmer would write it, chosen by the first argument, the program's
// name. std::cin is tied to std::cout, so a prompt shows before the answer
// is read; the streams keep their default, in step with C's stdio. On the
// benchmark's answers it writes the programs' dialogs byte for byte, which
// bench/run.sh checks; the menus' lines come from the build's table of the
// exercises. Unlike the programs, it reads a real number with a point only.
// It ends with status 2 for a program whose dialog it does not hold.
#include "exercise_table.h"

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <string>
#include <string_view>

namespace {

void invalid_input()
{
    std::cout << "\nErro! Entrada invalida.";
}

template <typename T> bool ask(const char *question, T &answer)
{
    std::cout << question;
    return static_cast<bool>(std::cin >> answer);
}

void power()
{
    int x;
    int y;
    if (!ask("\nInsira um numero positivo para a base: ", x) ||
        !ask("\nInsira um numero positivo para o expoente: ", y))
        return invalid_input();
    if (y < 0) {
        std::cout << "\nErro! O expoente nao pode ser negativo.";
        return;
    }
    std::int64_t p = 1;
    if (x == 0 || x == 1 || x == -1) {
        p = y == 0 ? 1 : (x == -1 && y % 2 == 0 ? 1 : x);
    } else {
        for (int k = 0; k < y; k++) {
            p *= x;
            if (p < INT32_MIN || p > INT32_MAX) {
                std::cout << "\nErro! O resultado nao cabe num inteiro de 32 bits.";
                return;
            }
        }
    }
    std::cout << p;
}

void energy_class(bool menu)
{
    double r;
    if (!ask("\nInsira um numero do valor entre 0 e 1: ", r) || std::isnan(r))
        return invalid_input();
    const char *stop = menu ? "." : "";
    if (r < 0)
        std::cout << "\nErro! Valor nao pode ser abaixo de 0" << stop;
    else if (r <= 0.25)
        std::cout << "\nClasse energetica: A+";
    else if (r <= 0.5)
        std::cout << "\nClasse energetica: A";
    else if (r <= 0.75)
        std::cout << "\nClasse energetica: B";
    else if (r <= 1)
        std::cout << "\nClasse energetica: B-";
    else
        std::cout << "\nErro! Valor nao pode ser acima de 1" << stop;
}

bool ask_number(int &num)
{
    return ask("\nInsira um numero consuante a sua opcao: ", num);
}

// The passes of the counter, as the programs count; false when an answer
// could not be read.
bool parity_passes(bool menu, bool odd)
{
    int num = 0;
    long long res;
    do {
        long long i = 1;
        if (menu) {
            i = num < 1 ? 1 : num + 1LL + (num % 2 != 0 ? 1 : 0);
            if (!ask_number(num))
                return false;
        } else {
            for (; i <= num; i += 2)
                if (!ask_number(num))
                    return false;
            if (odd && !ask_number(num))
                return false;
        }
        res = i + 2;
        std::cout << '\n' << res;
    } while (res == num);
    return true;
}

void parity(bool menu)
{
    int op;
    if (!ask("\nInsira uma das seguintes opcoes 1 para num par ou 2 para num impar: ", op))
        invalid_input();
    else if (op != 1 && op != 2)
        std::cout << (menu ? "\nErro! Por favor escolha 1 ou 2. Obrigado."
                           : "\nErro! Por favor escolha entre 1 e 2. Obrigado.");
    else if (!parity_passes(menu, op == 2))
        invalid_input();
}

void city_temp()
{
    std::string cidade1;
    std::string cidade2;
    float media;
    if (!ask("\nInsira o nome de uma cidade: ", cidade1) ||
        !ask("\nInsira o nome de outra cidade: ", cidade2) ||
        !ask("\nInsira a media da temperatura: ", media))
        return invalid_input();
    if (media < 15.0F)
        media = static_cast<float>(media + media * 0.15);
    else if (media < 20.0F)
        media = static_cast<float>(media + media * 0.1);
    else if (media >= 20.0F)
        media = static_cast<float>(media + media * 0.75);
    else
        std::cout << "\nErro!";
    const float score = media * 5.0F;
    const char *grade = score < 100.0F    ? "suficiente"
                        : score < 150.0F  ? "de bom"
                        : score >= 150.0F ? "de muito bom"
                                          : nullptr;
    if (grade == nullptr)
        std::cout << "\nErro!";
    else
        std::cout << "\nCidade vencedora com " << std::fixed << std::setprecision(1)
                  << static_cast<double>(score) << ": classificacao " << grade;
}

// The exercises' dialogs that the peer holds, by program; each takes
// whether a menu runs it.
struct Dialog {
    std::string_view program;
    void (*run)(bool menu);
};
constexpr Dialog dialogs[] = {
    {"powercalc", [](bool) { power(); }},
    {"energyclass", energy_class},
    {"paritycount", parity},
    {"citytemp", [](bool) { city_temp(); }},
};

const Dialog *dialog_of(std::string_view program)
{
    for (const Dialog &d : dialogs)
        if (d.program == program)
            return &d;
    return nullptr;
}

struct Item {
    int code;
    const char *line;
    const char *welcome;
    std::string_view program;
};
#define MENU_ITEM(program, code, label, welcome, routine)                                          \
    {code, "\n" #code " - " label, "\n" welcome, #program},
constexpr Item items[] = {EXERCISES(MENU_ITEM)};
#undef MENU_ITEM

int menu(bool with_exit)
{
    std::cout << "\n-------MENU-------";
    if (with_exit)
        std::cout << "\n1 - SAIR DO PROGRAMA";
    for (const Item &i : items)
        std::cout << i.line;
    int op;
    if (!ask("\nIntroduza a sua opcao: ", op))
        op = 0;
    for (const Item &i : items) {
        if (i.code == op) {
            const Dialog *d = dialog_of(i.program);
            if (d == nullptr)
                return 2;
            std::cout << i.welcome;
            d->run(true);
            return 0;
        }
    }
    if (with_exit && op != 1)
        std::cout << "\nErro! Opcao invalida.";
    else
        std::cout << "\nA sair do programa. Obrigado por utilizar o meu programa.";
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string_view program = argc > 1 ? argv[1] : "";
    if (const Dialog *d = dialog_of(program))
        d->run(false);
    else if (program == "testmenu" || program == "quickmenu")
        return menu(program == "testmenu");
    else
        return 2;
    return 0;
}
