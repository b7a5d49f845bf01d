/*
 * Runs programa1 as a standalone program and exits with end_dialog's result.
 */
#include "console.h"
#include "exercises.h"

int main()
{
    programa1(run_mode::standalone);
    return end_dialog();
}
