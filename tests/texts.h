#pragma once

#include "exercise_table.h"

#include <stdexcept>
#include <string>

// The dialog's texts, as the programs write them.
namespace text {

inline const std::string invalid = "\nErro! Entrada invalida.";

// The line on standard error for answers in UTF-16, which are not read.
inline const std::string utf16_refused =
    "Erro! A entrada esta em UTF-16: guarde o ficheiro em UTF-8 ou ANSI.\n";

inline bool starts_as_utf16(const std::string &input)
{
    return input.starts_with("\xff\xfe") || input.starts_with("\xfe\xff");
}

inline const std::string base = "\nInsira um numero positivo para a base: ";
inline const std::string exponent = "\nInsira um numero positivo para o expoente: ";
inline const std::string power_prompts = base + exponent;

inline const std::string value = "\nInsira um numero do valor entre 0 e 1: ";
inline const std::string energy_class = "\nClasse energetica: ";

inline const std::string choice =
    "\nInsira uma das seguintes opcoes 1 para num par ou 2 para num impar: ";
inline const std::string number = "\nInsira um numero consuante a sua opcao: ";

inline const std::string first_city = "\nInsira o nome de uma cidade: ";
inline const std::string second_city = "\nInsira o nome de outra cidade: ";
inline const std::string temperature = "\nInsira a media da temperatura: ";
inline const std::string city_prompts = first_city + second_city + temperature;
inline const std::string winner = "\nCidade vencedora com ";

inline const std::string too_big = "\nErro! O resultado nao cabe num inteiro de 32 bits.";

// The exercises' lines of the menus, from the build's table of them.
#define MENU_LINE(program, code, label, welcome, routine) "\n" #code " - " label
// Each entry expands to adjacent literals that the compiler joins, so label must itself be a
// string literal; the macro drops program, welcome and routine.
inline const std::string menu_items = EXERCISES(MENU_LINE) "\nIntroduza a sua opcao: ";
#undef MENU_LINE
inline const std::string menu_with_exit = "\n-------MENU-------\n1 - SAIR DO PROGRAMA" + menu_items;
inline const std::string menu_without_exit = "\n-------MENU-------" + menu_items;
inline const std::string goodbye = "\nA sair do programa. Obrigado por utilizar o meu programa.";
inline const std::string invalid_option = "\nErro! Opcao invalida.";

// An exercise's place in the menus, from the build's table of them.
struct MenuItem {
    const char *program;
    int code;
    const char *welcome;
};

#define MENU_ITEM(program, code, label, welcome, routine) {#program, code, welcome},
inline constexpr MenuItem menu_table[] = {EXERCISES(MENU_ITEM)};
#undef MENU_ITEM

inline const MenuItem &menu_item(const std::string &program)
{
    for (const MenuItem &item : menu_table)
        if (item.program == program)
            return item;
    throw std::invalid_argument("no exercise " + program + " in the build's table");
}

// The welcome once a menu runs the exercise.
inline std::string welcome(const std::string &program)
{
    return std::string("\n") + menu_item(program).welcome;
}

} // namespace text
