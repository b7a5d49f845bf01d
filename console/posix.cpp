#include "platform.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>

// A descriptor may be non-blocking, left so by whoever opened it: there a
// call that would wait fails with EAGAIN, and the console waits in poll
// instead. Only a call that has failed costs more than itself.
namespace {

bool must_wait(int fd, short event)
{
    if (errno == EINTR)
        return true;
    if (errno != EAGAIN && errno != EWOULDBLOCK)
        return false;
    pollfd ready = {fd, event, 0};
    return poll(&ready, 1, -1) >= 0 || errno == EINTR;
}

} // namespace

std::size_t read_input(unsigned char *into, std::size_t size)
{
    for (;;) {
        const ssize_t n = read(0, into, size);
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (!must_wait(0, POLLIN))
            return 0;
    }
}

void give_back_input(std::size_t n)
{
    lseek(0, -static_cast<off_t>(n), SEEK_CUR);
}

bool write_output(const char *text, std::size_t n)
{
    while (n > 0) {
        const ssize_t written = write(1, text, n);
        if (written > 0) {
            text += written;
            n -= static_cast<std::size_t>(written);
        } else if (written == 0 || !must_wait(1, POLLOUT)) {
            return false;
        }
    }
    return true;
}

void write_error(const char *line)
{
    const ssize_t n = write(2, line, std::strlen(line));
    (void)n; // there is nowhere left to tell
}

screen_kind find_screen()
{
    return isatty(1) != 0 ? screen_kind::terminal : screen_kind::none;
}

void await_enter() {}
