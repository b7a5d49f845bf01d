/*
 * The hand-tuned peer: the long dialogs of paritycount, energyclass and
 * citytemp, chosen by the first argument, written for speed on the machine
 * that builds it (-march=native): standard input read(2) into 64 KiB, the
 * dialog written in 64 KiB writes, runs of digits and of a word's bytes
 * scanned 32 bytes at a time with AVX2 where the processor has it, and a
 * whole number's digits taken eight at a time. It reads the benchmark's
 * answers, given ahead, as the programs do, and writes their dialogs byte
 * for byte, which bench/run.sh checks; it flushes only at the end, so it
 * is no program for a person at a terminal. It ends with status 2 for a
 * program whose dialog it does not hold.
 */
#include "output.h"

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#ifdef __AVX2__
#include <immintrin.h>
#endif

static unsigned char in[(1 << 16) + 1]; /* a NUL after the last byte read */
static size_t at, len;

/* The next byte, or -1 at the end of the input. */
static inline __attribute__((always_inline)) int peek(void)
{
    if (at == len) {
        const ssize_t n = read(0, in, sizeof in - 1);
        at = 0;
        len = n > 0 ? (size_t)n : 0;
        in[len] = 0;
        if (len == 0)
            return -1;
    }
    return in[at];
}

static int is_space(int c)
{
    return c == ' ' || (c >= 9 && c <= 13);
}

static int is_digit(int c)
{
    return c >= '0' && c <= '9';
}

static inline __attribute__((always_inline)) int skip_space(void)
{
    int c;
    while (is_space(c = peek()))
        at++;
    return c;
}

/* The end of the run from p whose bytes are digits (digits) or not white
 * space (!digits), before end. */
static const unsigned char *end_of_run(const unsigned char *p, const unsigned char *end, int digits)
{
#ifdef __AVX2__
    const __m256i nine = _mm256_set1_epi8(9), four = _mm256_set1_epi8(4);
    const __m256i zero = _mm256_set1_epi8('0'), blank = _mm256_set1_epi8(' ');
    for (; end - p >= 32; p += 32) {
        __m256i bytes;
        memcpy(&bytes, p, sizeof bytes);
        unsigned stop;
        if (digits) {
            const __m256i d = _mm256_sub_epi8(bytes, zero);
            stop = ~(unsigned)_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_min_epu8(d, nine), d));
        } else {
            const __m256i c = _mm256_sub_epi8(bytes, nine);
            stop = (unsigned)_mm256_movemask_epi8(_mm256_or_si256(
                _mm256_cmpeq_epi8(_mm256_min_epu8(c, four), c), _mm256_cmpeq_epi8(bytes, blank)));
        }
        if (stop != 0)
            return p + __builtin_ctz(stop);
    }
#endif
    while (p != end && (digits ? is_digit(*p) : !is_space(*p)))
        p++;
    return p;
}

/* Takes the run ahead, across refills; keeps its first room bytes in kept
 * and returns how many it kept; *more says whether a byte after those was
 * not '0'. */
static size_t take_run(int digits, char *kept, size_t room, int *more)
{
    size_t n = 0;
    while (peek() != -1) {
        const unsigned char *p = in + at, *e = end_of_run(p, in + len, digits);
        size_t k = (size_t)(e - p) < room - n ? (size_t)(e - p) : room - n;
        memcpy(kept + n, p, k);
        n += k;
        for (const unsigned char *q = p + k; more != NULL && !*more && q != e; q++)
            *more = *q != '0';
        at = (size_t)(e - in);
        if (at != len)
            break;
    }
    return n;
}

static inline __attribute__((always_inline)) int read_int(int *value)
{
    int c = skip_space();
    const int negative = c == '-';
    if (c == '-' || c == '+') {
        at++;
        c = peek();
    }
    if (!is_digit(c))
        return 0;
    const uint64_t limit = negative ? 2147483648u : 2147483647u;
    uint64_t m = 0;
    for (;;) {
        const unsigned char *p = in + at;
        while (in + len - p >= 8) {
            uint64_t v;
            memcpy(&v, p, 8);
            if ((v & 0xF0F0F0F0F0F0F0F0) != 0x3030303030303030 ||
                ((v + 0x0606060606060606) & 0xF0F0F0F0F0F0F0F0) != 0x3030303030303030)
                break;
            v -= 0x3030303030303030;
            v = v * 10 + (v >> 8);
            v = ((v & 0x000000FF000000FF) * (100 + (1000000ULL << 32)) +
                 ((v >> 16) & 0x000000FF000000FF) * (1 + (10000ULL << 32))) >>
                32;
            if (m <= limit)
                m = m * 100000000 + v;
            p += 8;
        }
        for (; is_digit(*p); p++)
            if (m <= limit)
                m = m * 10 + (unsigned)(*p - '0');
        at = (size_t)(p - in);
        if (at != len || !is_digit(peek()))
            break;
    }
    if (m > limit)
        return 0;
    *value = negative ? (int)-(int64_t)m : (int)m;
    return 1;
}

/* A real number written with a point, as the benchmark writes them: its
 * first 800 digits and a 1 for any nonzero one after them, which rounds
 * as all of them do. */
static int read_real(char *text)
{
    int c = skip_space(), more = 0;
    size_t n = 0;
    if (c == '-' || c == '+') {
        text[n++] = (char)c;
        at++;
    }
    n += take_run(1, text + n, 800, &more);
    if (peek() == '.') {
        text[n++] = '.';
        at++;
        n += take_run(1, text + n, 1600 - n, &more);
    }
    if (more)
        text[n++] = '1';
    text[n] = 0;
    return n > 0 && is_digit(text[n - 1]);
}

static void invalid_input(void)
{
    PUT("\nErro! Entrada invalida.");
}

static void parity(void)
{
    int op, num = 0;
    PUT("\nInsira uma das seguintes opcoes 1 para num par ou 2 para num impar: ");
    if (!read_int(&op)) {
        invalid_input();
        return;
    }
    if (op != 1 && op != 2) {
        PUT("\nErro! Por favor escolha entre 1 e 2. Obrigado.");
        return;
    }
    long long res;
    do {
        long long i = 1;
        for (; i <= num; i += 2) {
            PUT("\nInsira um numero consuante a sua opcao: ");
            if (!read_int(&num)) {
                invalid_input();
                return;
            }
        }
        if (op == 2) {
            PUT("\nInsira um numero consuante a sua opcao: ");
            if (!read_int(&num)) {
                invalid_input();
                return;
            }
        }
        res = i + 2;
        char line[24];
        const int n = snprintf(line, sizeof line, "\n%lld", res);
        put(line, (size_t)n);
    } while (res == num);
}

static void energy_class(void)
{
    char text[1602];
    PUT("\nInsira um numero do valor entre 0 e 1: ");
    if (!read_real(text)) {
        invalid_input();
        return;
    }
    const double r = strtod(text, NULL);
    if (r < 0)
        PUT("\nErro! Valor nao pode ser abaixo de 0");
    else if (r <= 0.25)
        PUT("\nClasse energetica: A+");
    else if (r <= 0.5)
        PUT("\nClasse energetica: A");
    else if (r <= 0.75)
        PUT("\nClasse energetica: B");
    else if (r <= 1)
        PUT("\nClasse energetica: B-");
    else
        PUT("\nErro! Valor nao pode ser acima de 1");
}

static int skip_word(void)
{
    char kept[253];
    if (skip_space() == -1)
        return 0;
    take_run(0, kept, sizeof kept, NULL);
    return 1;
}

static void city_temp(void)
{
    char text[1602];
    PUT("\nInsira o nome de uma cidade: ");
    if (!skip_word()) {
        invalid_input();
        return;
    }
    PUT("\nInsira o nome de outra cidade: ");
    if (!skip_word()) {
        invalid_input();
        return;
    }
    PUT("\nInsira a media da temperatura: ");
    if (!read_real(text)) {
        invalid_input();
        return;
    }
    float media = strtof(text, NULL);
    if (media < 15.0F)
        media = (float)(media + media * 0.15);
    else if (media < 20.0F)
        media = (float)(media + media * 0.1);
    else
        media = (float)(media + media * 0.75);
    const float score = media * 5.0F;
    char line[80];
    const char *rating = score < 100.0F   ? "classificacao suficiente"
                         : score < 150.0F ? "classificacao de bom"
                                          : "classificacao de muito bom";
    const int n =
        snprintf(line, sizeof line, "\nCidade vencedora com %.1f: %s", (double)score, rating);
    put(line, (size_t)n);
}

int main(int argc, char **argv)
{
    const char *program = argc > 1 ? argv[1] : "";
    if (strcmp(program, "paritycount") == 0)
        parity();
    else if (strcmp(program, "energyclass") == 0)
        energy_class();
    else if (strcmp(program, "citytemp") == 0)
        city_temp();
    else
        return 2;
    flush();
    return 0;
}
