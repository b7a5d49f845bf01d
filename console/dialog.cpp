/*
 * Ends output, then input, and makes one status of both.
 */
#include "console.h"
#include "input.h"
#include "output.h"

int end_dialog()
{
    // Held, so that stop_reading runs even after a failed write.
    const bool written = end_output();
    stop_reading();
    return written && !input_failed() ? 0 : 1;
}
