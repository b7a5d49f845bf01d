#include "menu.h"

#include "console.h"
#include "exercises.h"

void run_menu(bool with_exit)
{
    print("\n-------MENU-------");
    if (with_exit)
        print("\n1 - SAIR DO PROGRAMA");
    print("\n10 - TESTAR PROGRAMA 1");
    print("\n100 - TESTAR PROGRAMA 2");
    print("\n1000 - TESTAR PROGRAMA 3");
    print("\n2000 - TESTAR PROGRAMA 4");
    print("\nIntroduza a sua opcao: ");
    int op;
    if (!read_int(op))
        op = 0; // an answer that is not a code is a code that is not offered

    switch (op) {
    case 10:
        print("\nBem-vindo ao programa 1.");
        programa1(run_mode::from_menu);
        break;
    case 100:
        print("\nBem-vindo ao programa 2.");
        programa2(run_mode::from_menu);
        break;
    case 1000:
        print("\nBem-vindo ao programa 3.");
        programa3(run_mode::from_menu);
        break;
    case 2000:
        print("\nBem-vindo ao programa 4.");
        programa4(run_mode::from_menu);
        break;
    default:
        if (with_exit && op != 1)
            print("\nErro! Opcao invalida.");
        else
            print("\nA sair do programa. Obrigado por utilizar o meu programa.");
    }
}
