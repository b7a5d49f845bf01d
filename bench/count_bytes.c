/*
 * The floor of reading a long answer: counts the bytes of standard input
 * with getchar_unlocked, a compare and a load each, and writes how many.
 */
#include <stdio.h>

int main(void)
{
    long n = 0;
    while (getchar_unlocked() != EOF)
        n++;
    printf("%ld", n);
    return 0;
}
