#include "platform.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <io.h>

// Standard input is read in binary mode, so that a byte read is a byte of
// the file and the bytes read ahead can be given back exactly; carriage
// returns stay, and every read takes them for the white space they are.
// Standard output stays in text mode: a line feed goes out as CR LF.
namespace {

bool binary_input = false; // standard input is in binary mode
bool ctrl_z = false;       // the input has ended at a Ctrl-Z, as on the Windows console
std::size_t beyond = 0;    // the bytes read after it

// Whether the standard stream that id names (STD_INPUT_HANDLE,
// STD_OUTPUT_HANDLE) is a console.
bool std_handle_is_console(DWORD id)
{
    DWORD mode;
    return GetConsoleMode(GetStdHandle(id), &mode) != 0;
}

bool write_all(int fd, const char *text, std::size_t n)
{
    while (n > 0) {
        const int written = _write(fd, text, static_cast<unsigned>(n));
        if (written <= 0)
            return false;
        text += written;
        n -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

std::ptrdiff_t read_input(unsigned char *into, std::size_t size)
{
    if (!binary_input) {
        binary_input = true;
        _setmode(0, _O_BINARY);
    }
    if (ctrl_z)
        return 0;
    // A console takes reads of a few KiB only: its buffer comes from a small
    // shared heap.
    if (_isatty(0) && size > 4096)
        size = 4096;
    const int n = _read(0, into, static_cast<unsigned>(size));
    if (n <= 0)
        return n;
    const std::size_t got = static_cast<std::size_t>(n);
    if (const void *z = std::memchr(into, 0x1a, got)) {
        ctrl_z = true;
        const std::size_t before =
            static_cast<std::size_t>(static_cast<const unsigned char *>(z) - into);
        beyond = got - before;
        return static_cast<std::ptrdiff_t>(before);
    }
    return n;
}

void give_back_input(std::size_t n)
{
    _lseeki64(0, -static_cast<long long>(n + beyond), SEEK_CUR);
    beyond = 0;
}

bool write_output(const char *text, std::size_t n)
{
    return write_all(1, text, n);
}

void write_error(const char *line, std::size_t n)
{
    write_all(2, line, n);
}

// GetConsoleProcessList counts 1 also in a Linux terminal under Wine, and
// with no console at all; only a console has a mode.
screen_kind find_screen()
{
    DWORD processes[2];
    const bool console_out = std_handle_is_console(STD_OUTPUT_HANDLE);
    if (GetConsoleProcessList(processes, 2) == 1 && std_handle_is_console(STD_INPUT_HANDLE) &&
        console_out)
        return screen_kind::window_of_its_own;
    return console_out ? screen_kind::terminal : screen_kind::none;
}

// Reads from the console itself, which still waits for a line after Ctrl-Z
// has ended the dialog's input. What was typed ahead of the question, a
// second Enter after the last answer, is thrown away first.
void await_enter()
{
    const HANDLE console = GetStdHandle(STD_INPUT_HANDLE);
    FlushConsoleInputBuffer(console);
    char line[256];
    DWORD n;
    while (ReadConsoleA(console, line, sizeof line, &n, nullptr) != 0 && n > 0 &&
           line[n - 1] != '\n') {
    }
}
