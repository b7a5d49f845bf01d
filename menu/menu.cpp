#include "menu.h"

#include "console.h"
#include "exercises.h"

namespace {

// A line of the menu: its code, what the menu says of it, the welcome once
// it is chosen, and the exercise that it runs.
struct item {
    int code;
    print_format<> line;
    print_format<> welcome;
    void (*routine)(run_mode);
};

#define MENU_ITEM(program, code, label, welcome, routine)                                          \
    {code, "\n" #code " - " label, "\n" welcome, routine},
constexpr item items[] = {EXERCISES(MENU_ITEM)};
#undef MENU_ITEM

} // namespace

void run_menu(bool with_exit)
{
    print("\n-------MENU-------");
    if (with_exit)
        print("\n1 - SAIR DO PROGRAMA");
    for (const item &i : items)
        print(i.line);
    print("\nIntroduza a sua opcao: ");
    int op;
    if (!read_int(op))
        op = 0; // an answer that is not a code is a code that is not offered

    for (const item &i : items) {
        if (i.code == op) {
            print(i.welcome);
            return i.routine(run_mode::from_menu);
        }
    }
    if (with_exit && op != 1)
        print("\nErro! Opcao invalida.");
    else
        print("\nA sair do programa. Obrigado por utilizar o meu programa.");
}
