#include "menu.h"

#include "console.h"
#include "exercises.h"

#include <cstdio>

void run_menu(bool with_exit)
{
    std::printf("\n-------MENU-------");
    if (with_exit)
        std::printf("\n1 - SAIR DO PROGRAMA");
    std::printf("\n10 - TESTAR PROGRAMA 1");
    std::printf("\n100 - TESTAR PROGRAMA 2");
    std::printf("\n1000 - TESTAR PROGRAMA 3");
    std::printf("\n2000 - TESTAR PROGRAMA 4");
    std::printf("\nIntroduza a sua opcao: ");
    int op;
    if (!read_int(op))
        op = 0; // an answer that is not a code is a code that is not offered

    switch (op) {
    case 10:
        std::printf("\nBem-vindo ao programa 1.");
        programa1(run_mode::from_menu);
        break;
    case 100:
        std::printf("\nBem-vindo ao programa 2.");
        programa2(run_mode::from_menu);
        break;
    case 1000:
        std::printf("\nBem-vindo ao programa 3.");
        programa3(run_mode::from_menu);
        break;
    case 2000:
        std::printf("\nBem-vindo ao programa 4.");
        programa4(run_mode::from_menu);
        break;
    default:
        if (with_exit && op != 1)
            std::printf("\nErro! Opcao invalida.");
        else
            std::printf("\nA sair do programa. Obrigado por utilizar o meu programa.");
    }
}
