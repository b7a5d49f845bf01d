/*
 * Runs programa3 as a standalone program and exits with end_dialog's result.
 */
#include "console.h"
#include "exercises.h"

int main()
{
    programa3(run_mode::standalone);
    return end_dialog();
}
