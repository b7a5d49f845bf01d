#include "platform.h"

#include <poll.h>
#include <unistd.h>

// A descriptor may be non-blocking, left so by whoever opened it, and then a
// call that would wait fails instead. So a call that fails is made once more
// when poll says that the descriptor is ready: a failure again then is one
// for good. Only a call that has failed costs more than itself, and errno is
// not needed to tell the two apart.
namespace {

bool ready(int fd, short event)
{
    pollfd wait_for = {fd, event, 0};
    return poll(&wait_for, 1, -1) == 1 && (wait_for.revents & POLLNVAL) == 0;
}

} // namespace

std::size_t read_input(unsigned char *into, std::size_t size)
{
    ssize_t n = read(0, into, size);
    if (n < 0 && ready(0, POLLIN))
        n = read(0, into, size);
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

void give_back_input(std::size_t n)
{
    lseek(0, -static_cast<off_t>(n), SEEK_CUR);
}

bool write_output(const char *text, std::size_t n)
{
    bool waited = false;
    while (n > 0) {
        const ssize_t written = write(1, text, n);
        if (written > 0) {
            text += written;
            n -= static_cast<std::size_t>(written);
            waited = false;
        } else if (waited || written == 0 || !ready(1, POLLOUT)) {
            return false;
        } else {
            waited = true;
        }
    }
    return true;
}

void write_error(const char *line, std::size_t n)
{
    const ssize_t written = write(2, line, n);
    (void)written; // there is nowhere left to tell
}

screen_kind find_screen()
{
    return isatty(1) != 0 ? screen_kind::terminal : screen_kind::none;
}

void await_enter() {}
