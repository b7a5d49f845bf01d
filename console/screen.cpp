#include "screen.h"

#include "console.h"
#include "output.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

bool end_the_line = false;

#ifdef _WIN32
bool wait_for_enter = false;

bool is_console(DWORD handle)
{
    DWORD mode;
    return GetConsoleMode(GetStdHandle(handle), &mode) != 0;
}

// Counts 1 also in a Linux terminal under Wine, and with no console at all;
// only a console has a mode.
bool console_of_its_own()
{
    DWORD processes[2];
    return GetConsoleProcessList(processes, 2) == 1 && is_console(STD_INPUT_HANDLE) &&
           is_console(STD_OUTPUT_HANDLE);
}

// Reads from the console itself, which still waits for a line after Ctrl-Z
// has ended the dialog's input.
void await_enter()
{
    char line[256];
    DWORD n;
    while (ReadConsoleA(GetStdHandle(STD_INPUT_HANDLE), line, sizeof line, &n, nullptr) != 0 &&
           n > 0 && line[n - 1] != '\n') {
    }
}
#endif

} // namespace

void look_at_screen()
{
#ifdef _WIN32
    wait_for_enter = console_of_its_own();
    end_the_line = !wait_for_enter && is_console(STD_OUTPUT_HANDLE);
#else
    end_the_line = isatty(1) != 0;
#endif
}

void end_on_screen()
{
    if (end_the_line)
        print("\n");
#ifdef _WIN32
    if (wait_for_enter) {
        print("\nPrima Enter para fechar esta janela.");
        flush_output();
        await_enter();
    }
#endif
    flush_output();
}
