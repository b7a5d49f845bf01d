/*
 * The peer in C: each program's dialog written with stdio as a C programmer
 * would write it (prompt, flush, scanf, answer), chosen by the first
 * argument, the program's name; the menus' lines come from the build's
 * table of the exercises. On the benchmark's answers it writes the
 * programs' dialogs byte for byte, which bench/run.sh checks. Unlike the
 * programs, it reads a real number with a point only, and takes a whole
 * number outside 32 bits as scanf leaves it. It ends with status 2 for a
 * program whose dialog it does not hold.
 */
#include "exercise_table.h"

#include <limits.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

static void prompt(const char *text)
{
    printf("%s", text);
    fflush(stdout);
}

static void invalid_input(void)
{
    printf("\nErro! Entrada invalida.");
}

static void power(int menu)
{
    (void)menu;
    int x, y;
    prompt("\nInsira um numero positivo para a base: ");
    if (scanf("%d", &x) != 1) {
        invalid_input();
        return;
    }
    prompt("\nInsira um numero positivo para o expoente: ");
    if (scanf("%d", &y) != 1) {
        invalid_input();
        return;
    }
    if (y < 0) {
        printf("\nErro! O expoente nao pode ser negativo.");
        return;
    }
    long long p = 1;
    if (x == 0 || x == 1 || x == -1) {
        p = y == 0 ? 1 : (x == -1 && y % 2 == 0 ? 1 : x);
    } else {
        for (int k = 0; k < y; k++) {
            p *= x;
            if (p < INT_MIN || p > INT_MAX) {
                printf("\nErro! O resultado nao cabe num inteiro de 32 bits.");
                return;
            }
        }
    }
    printf("%d", (int)p);
}

static void energy_class(int menu)
{
    double r;
    prompt("\nInsira um numero do valor entre 0 e 1: ");
    if (scanf("%lf", &r) != 1 || isnan(r))
        invalid_input();
    else if (r < 0)
        printf(menu ? "\nErro! Valor nao pode ser abaixo de 0."
                    : "\nErro! Valor nao pode ser abaixo de 0");
    else if (r <= 0.25)
        printf("\nClasse energetica: A+");
    else if (r <= 0.5)
        printf("\nClasse energetica: A");
    else if (r <= 0.75)
        printf("\nClasse energetica: B");
    else if (r <= 1)
        printf("\nClasse energetica: B-");
    else
        printf(menu ? "\nErro! Valor nao pode ser acima de 1."
                    : "\nErro! Valor nao pode ser acima de 1");
}

static int ask_number(int *num)
{
    prompt("\nInsira um numero consuante a sua opcao: ");
    return scanf("%d", num) == 1;
}

/* The passes of the counter, as the programs count; 0 when an answer could
 * not be read. */
static int parity_passes(int menu, int odd)
{
    int num = 0;
    long long res;
    do {
        long long i = 1;
        if (menu) {
            i = num < 1 ? 1 : num + 1LL + (num % 2 != 0 ? 1 : 0);
            if (!ask_number(&num))
                return 0;
        } else {
            for (; i <= num; i += 2)
                if (!ask_number(&num))
                    return 0;
            if (odd && !ask_number(&num))
                return 0;
        }
        res = i + 2;
        printf("\n%lld", res);
    } while (res == num);
    return 1;
}

static void parity(int menu)
{
    int op;
    prompt("\nInsira uma das seguintes opcoes 1 para num par ou 2 para num impar: ");
    if (scanf("%d", &op) != 1)
        invalid_input();
    else if (op != 1 && op != 2)
        printf(menu ? "\nErro! Por favor escolha 1 ou 2. Obrigado."
                    : "\nErro! Por favor escolha entre 1 e 2. Obrigado.");
    else if (!parity_passes(menu, op == 2))
        invalid_input();
}

/* A name longer than the array is cut, and the rest of it skipped. */
static int read_name(const char *question, char *name)
{
    prompt(question);
    return scanf("%253s%*[^ \t\n\v\f\r]", name) == 1;
}

static void city_temp(int menu)
{
    (void)menu;
    char cidade1[254], cidade2[254];
    float media;
    if (!read_name("\nInsira o nome de uma cidade: ", cidade1) ||
        !read_name("\nInsira o nome de outra cidade: ", cidade2)) {
        invalid_input();
        return;
    }
    prompt("\nInsira a media da temperatura: ");
    if (scanf("%f", &media) != 1) {
        invalid_input();
        return;
    }
    if (media < 15.0F)
        media = (float)(media + media * 0.15);
    else if (media < 20.0F)
        media = (float)(media + media * 0.1);
    else if (media >= 20.0F)
        media = (float)(media + media * 0.75);
    else
        printf("\nErro!");
    const float score = media * 5.0F;
    if (score < 100.0F)
        printf("\nCidade vencedora com %.1f: classificacao suficiente", (double)score);
    else if (score < 150.0F)
        printf("\nCidade vencedora com %.1f: classificacao de bom", (double)score);
    else if (score >= 150.0F)
        printf("\nCidade vencedora com %.1f: classificacao de muito bom", (double)score);
    else
        printf("\nErro!");
}

/* The exercises' dialogs that the peer holds, by program; each takes
 * whether a menu runs it. */
static const struct {
    const char *program;
    void (*dialog)(int menu);
} dialogs[] = {
    {"powercalc", power},
    {"energyclass", energy_class},
    {"paritycount", parity},
    {"citytemp", city_temp},
};

static void (*dialog_of(const char *program))(int)
{
    for (size_t k = 0; k < sizeof dialogs / sizeof dialogs[0]; k++)
        if (strcmp(dialogs[k].program, program) == 0)
            return dialogs[k].dialog;
    return NULL;
}

static const struct {
    int code;
    const char *line;
    const char *welcome;
    const char *program;
} items[] = {
#define MENU_ITEM(program, code, label, welcome, routine)                                          \
    {code, "\n" #code " - " label, "\n" welcome, #program},
    EXERCISES(MENU_ITEM)
#undef MENU_ITEM
};

static int menu(int with_exit)
{
    int op;
    printf("\n-------MENU-------");
    if (with_exit)
        printf("\n1 - SAIR DO PROGRAMA");
    for (size_t k = 0; k < sizeof items / sizeof items[0]; k++)
        fputs(items[k].line, stdout);
    prompt("\nIntroduza a sua opcao: ");
    if (scanf("%d", &op) != 1)
        op = 0;
    for (size_t k = 0; k < sizeof items / sizeof items[0]; k++) {
        if (items[k].code == op) {
            void (*dialog)(int) = dialog_of(items[k].program);
            if (dialog == NULL)
                return 2;
            fputs(items[k].welcome, stdout);
            dialog(1);
            return 0;
        }
    }
    if (with_exit && op != 1)
        printf("\nErro! Opcao invalida.");
    else
        printf("\nA sair do programa. Obrigado por utilizar o meu programa.");
    return 0;
}

int main(int argc, char **argv)
{
    const char *program = argc > 1 ? argv[1] : "";
    void (*dialog)(int) = dialog_of(program);
    if (dialog != NULL)
        dialog(0);
    else if (strcmp(program, "testmenu") == 0 || strcmp(program, "quickmenu") == 0)
        return menu(program[0] == 't');
    else
        return 2;
    return 0;
}
