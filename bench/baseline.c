/*
 * The yardstick of the benchmark: each program's typical dialog written as
 * plain C with stdio (prompt, flush, scanf, answer), chosen by the first
 * argument. "prompts" and "chain" answer any number of numbers, as the long
 * parity dialogs do: a prompt per number, and for "chain" a result too.
 * "bytes" is the reference for reading: it counts the bytes of its input with
 * getchar_unlocked, a compare and a load each.
 */
#include <stdio.h>
#include <string.h>

static void prompt(const char *text)
{
    printf("%s", text);
    fflush(stdout);
}

static void power(void)
{
    int x, y;
    unsigned res = 1;
    prompt("\nInsira um numero positivo para a base: ");
    if (scanf("%d", &x) != 1)
        return;
    prompt("\nInsira um numero positivo para o expoente: ");
    if (scanf("%d", &y) != 1)
        return;
    for (int k = 0; k < y && k < 32; k++)
        res *= (unsigned)x;
    printf("%d", (int)res);
}

static void menu(int with_exit)
{
    int op;
    printf("\n-------MENU-------");
    if (with_exit)
        printf("\n1 - SAIR DO PROGRAMA");
    printf("\n10 - TESTAR PROGRAMA 1");
    printf("\n100 - TESTAR PROGRAMA 2");
    printf("\n1000 - TESTAR PROGRAMA 3");
    printf("\n2000 - TESTAR PROGRAMA 4");
    prompt("\nIntroduza a sua opcao: ");
    if (scanf("%d", &op) == 1 && op == 10) {
        printf("\nBem-vindo ao programa 1.");
        power();
    }
}

int main(int argc, char **argv)
{
    const char *dialog = argc > 1 ? argv[1] : "";
    if (strcmp(dialog, "powercalc") == 0) {
        power();
    } else if (strcmp(dialog, "energyclass") == 0) {
        double r;
        prompt("\nInsira um numero do valor entre 0 e 1: ");
        if (scanf("%lf", &r) == 1)
            printf(r <= 0.5 ? "\nClasse energetica: A" : "\nClasse energetica: B");
    } else if (strcmp(dialog, "paritycount") == 0) {
        int op, num;
        prompt("\nInsira uma das seguintes opcoes 1 para num par ou 2 para num impar: ");
        if (scanf("%d", &op) == 1) {
            prompt("\nInsira um numero consuante a sua opcao: ");
            if (scanf("%d", &num) == 1)
                printf("\n%d", 3);
        }
    } else if (strcmp(dialog, "citytemp") == 0) {
        char cidade1[254], cidade2[254];
        float media;
        prompt("\nInsira o nome de uma cidade: ");
        if (scanf("%253s", cidade1) != 1)
            return 0;
        prompt("\nInsira o nome de outra cidade: ");
        if (scanf("%253s", cidade2) != 1)
            return 0;
        prompt("\nInsira a media da temperatura: ");
        if (scanf("%f", &media) != 1)
            return 0;
        media = (float)(media + media * 0.15);
        printf("\nCidade vencedora com %.1f: classificacao suficiente", (double)(media * 5));
    } else if (strcmp(dialog, "testmenu") == 0 || strcmp(dialog, "quickmenu") == 0) {
        menu(dialog[0] == 't');
    } else if (strcmp(dialog, "bytes") == 0) {
        long n = 0;
        while (getchar_unlocked() != EOF)
            n++;
        printf("%ld", n);
    } else if (strcmp(dialog, "prompts") == 0 || strcmp(dialog, "chain") == 0) {
        int num;
        for (;;) {
            prompt("\nInsira um numero consuante a sua opcao: ");
            if (scanf("%d", &num) != 1)
                break;
            if (dialog[0] == 'c')
                printf("\n%d", num + 4);
        }
    }
    return 0;
}
