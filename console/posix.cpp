#include "platform.h"

#include <cerrno>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

// A call is made again when a signal interrupted it, and when the descriptor
// is non-blocking and not ready, once poll says that it is; any other
// failure is final.
namespace {

// Waits until poll has news of fd for event; returns what it found, or 0 if
// poll itself failed.
short poll_for(int fd, short event)
{
    pollfd wait_for = {fd, event, 0};
    int n;
    while ((n = poll(&wait_for, 1, -1)) < 0 && errno == EINTR) {
    }
    return n == 1 ? wait_for.revents : short{0};
}

// Waits until fd is ready for event, hung up or in error, which the call
// made again then tells apart: a pipe whose reader has gone is in error, and
// the write made again ends the program by SIGPIPE, as a blocking write
// does. False if poll itself fails.
bool wait_until_ready(int fd, short event)
{
    return poll_for(fd, event) != 0;
}

// Whether a call that failed may be made again, once fd is ready for event.
bool try_again(int fd, short event)
{
    if (errno == EINTR)
        return true;
    return (errno == EAGAIN || errno == EWOULDBLOCK) && wait_until_ready(fd, event);
}

// Whether a read of fd that returns 0 may mean only that nothing has been
// typed yet: a terminal left by another program in non-canonical mode with
// VMIN 0 returns at once, or after VTIME, with nothing. There Ctrl-D is a byte
// like any other, and the input ends only when the terminal hangs up.
bool idle_terminal(int fd)
{
    termios mode;
    return tcgetattr(fd, &mode) == 0 && (mode.c_lflag & ICANON) == 0 && mode.c_cc[VMIN] == 0;
}

// Waits until something is typed on the idle terminal fd; false if it hangs
// up or fails instead.
bool typed_on(int fd)
{
    return poll_for(fd, POLLIN) == POLLIN;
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
        if (n > 0)
            return n;
        if (n == 0 ? !(idle_terminal(0) && typed_on(0)) : !try_again(0, POLLIN))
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
