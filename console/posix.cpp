#include "platform.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

// A call is made again when a signal interrupted it, and when the descriptor
// is non-blocking and not ready, once poll says that it is; any other
// failure is final.
namespace {

// Waits until fd is ready for event, hung up or in error, which the call
// made again then tells apart: a pipe whose reader has gone is in error, and
// the write made again ends the program by SIGPIPE, as a blocking write
// does. False if poll itself fails.
bool wait_until_ready(int fd, short event)
{
    pollfd wait_for = {fd, event, 0};
    int n;
    while ((n = poll(&wait_for, 1, -1)) < 0 && errno == EINTR) {
    }
    return n == 1;
}

// Whether a call that failed may be made again, once fd is ready for event.
bool try_again(int fd, short event)
{
    if (errno == EINTR)
        return true;
    return (errno == EAGAIN || errno == EWOULDBLOCK) && wait_until_ready(fd, event);
}

bool write_all(int fd, const char *text, std::size_t n)
{
    while (n > 0) {
        const ssize_t written = write(fd, text, n);
        if (written > 0) {
            text += written;
            n -= static_cast<std::size_t>(written);
        } else if (written == 0 || !try_again(fd, POLLOUT)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::ptrdiff_t read_input(unsigned char *into, std::size_t size)
{
    for (;;) {
        const ssize_t n = read(0, into, size);
        if (n >= 0 || !try_again(0, POLLIN))
            return n;
    }
}

void give_back_input(std::size_t n)
{
    lseek(0, -static_cast<off_t>(n), SEEK_CUR);
}

bool write_output(const char *text, std::size_t n)
{
    return write_all(1, text, n);
}

void write_error(const char *line, std::size_t n)
{
    write_all(2, line, n);
}

screen_kind find_screen()
{
    return isatty(1) != 0 ? screen_kind::terminal : screen_kind::none;
}

void await_enter() {}
