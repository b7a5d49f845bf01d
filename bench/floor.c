/*
 * The floor of paritycount's long dialog: writes the dialog of the first
 * argument's number of answers given ahead (bench/run.sh's counter_answers)
 * in 64 KiB writes, and does nothing else: no reading, no parsing.
 */
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static char buffer[1 << 16];
static size_t used;

static void flush(void)
{
    for (size_t done = 0; done < used;) {
        const ssize_t n = write(1, buffer + done, used - done);
        if (n <= 0)
            exit(1);
        done += (size_t)n;
    }
    used = 0;
}

static void put(const char *text, size_t n)
{
    if (n > sizeof buffer - used)
        flush();
    memcpy(buffer + used, text, n);
    used += n;
}

#define PUT(text) put(text, sizeof text - 1)

int main(int argc, char **argv)
{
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
