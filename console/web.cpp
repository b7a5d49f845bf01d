#include "platform.h"

#include <emscripten.h>

// The console is the host, Module.host: the page's terminal in a browser,
// the tests' runner under node; web/run_program.js says what it does. A
// read waits for the host without holding up the page: Asyncify unwinds
// the program and winds it back when the answers are there.
namespace {

// Waits for the next answers and copies up to size bytes of them to into;
// returns how many, 0 at the end of the input, -1 if the host cannot read
// them.
EM_ASYNC_JS(int, host_read, (unsigned char *into, int size), {
    const bytes = await Module.host.read(size);
    if (bytes == null)
        return -1;
    HEAPU8.set(bytes, into);
    return bytes.length;
});

// Returns 0 if the host could not take the text.
EM_JS(int, host_write, (const char *text, int n),
      { return Module.host.write(HEAPU8.slice(text, text + n)) ? 1 : 0; });

EM_JS(void, host_error, (const char *text, int n),
      { Module.host.error(HEAPU8.slice(text, text + n)); });

EM_JS(int, host_is_terminal, (), { return Module.host.isTerminal ? 1 : 0; });

} // namespace

std::ptrdiff_t read_input(unsigned char *into, std::size_t size)
{
    return host_read(into, static_cast<int>(size));
}

// The host has no file to seek in.
void give_back_input(std::size_t /*n*/) {}

bool write_output(const char *text, std::size_t n)
{
    return host_write(text, static_cast<int>(n)) != 0;
}

void write_error(const char *line, std::size_t n)
{
    host_error(line, static_cast<int>(n));
}

screen_kind find_screen()
{
    return host_is_terminal() != 0 ? screen_kind::terminal : screen_kind::none;
}

void await_enter() {}
