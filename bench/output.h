/*
 * The dialog gathered in a buffer of 64 KiB and written in 64 KiB writes,
 * as the programs write it: for the floor and the hand-tuned peer.
 */
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static char out[1 << 16];
static size_t used;

static void flush(void)
{
    for (size_t done = 0; done < used;) {
        const ssize_t n = write(1, out + done, used - done);
        if (n <= 0)
            exit(1);
        done += (size_t)n;
    }
    used = 0;
}

static inline __attribute__((always_inline)) void put(const char *text, size_t n)
{
    if (n > sizeof out - used)
        flush();
    memcpy(out + used, text, n);
    used += n;
}

#define PUT(text) put(text, sizeof text - 1)
