/*
 * Shows the menu without its exit line, then exits with end_dialog's result.
 */
#include "console.h"
#include "menu.h"

int main()
{
    run_menu(/*with_exit=*/false);
    return end_dialog();
}
