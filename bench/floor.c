/*
 * The floor, the least a program can do for the same work: reads standard
 * input to its end in 64 KiB reads, and writes paritycount's dialog of the
 * first argument's number of answers given ahead (bench/run.sh's
 * counter_answers) in 64 KiB writes. It parses nothing.
 */
#include "output.h"

#include <stdlib.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    static char answers_read[1 << 16];
    while (read(0, answers_read, sizeof answers_read) > 0) {
    }
    const long answers = argc > 1 ? atol(argv[1]) : 0;
    PUT("\nInsira uma das seguintes opcoes 1 para num par ou 2 para num impar: ");
    PUT("\nInsira um numero consuante a sua opcao: ");
    PUT("\n3");
    for (long k = 0; k < answers; k++)
        PUT("\nInsira um numero consuante a sua opcao: ");
    PUT("\nErro! Entrada invalida.");
    flush();
    return 0;
}
