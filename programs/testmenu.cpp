/*
 * Shows the menu with its exit line, then exits with end_dialog's result.
 */
#include "console.h"
#include "menu.h"

int main()
{
    run_menu(/*with_exit=*/true);
    return end_dialog();
}
