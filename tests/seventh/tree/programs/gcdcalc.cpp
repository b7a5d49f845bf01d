/*
 * Runs the common divisor dialog once; end_dialog gives the exit status.
 */
#include "console.h"
#include "exercises.h"

int main()
{
    programa5(run_mode::standalone);
    return end_dialog();
}
