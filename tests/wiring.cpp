#include "wiring.h"

#include "process.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// What a wired run gives the program where start's plain pipes will not do,
// and the harness's ends that go with them.
struct Ends {
    int in = -1;        // the program's standard input
    int out = -1;       // its standard output
    int sender = -1;    // the harness's end of the program's input pipe
    int reader = -1;    // what the harness reads the program's output from
    int other_end = -1; // an end of the program's pipe that the harness only holds open
    int thief = -1;     // a second reader of the program's input pipe
    int writer = -1;    // a second writer of its output pipe
};

Ends prepare(const Wiring &wiring, const std::string &input)
{
    using Input = Wiring::Input;
    using Output = Wiring::Output;
    Ends e;
    int ends[2];
    if (wiring.input == Input::file) {
        e.in = file_of(input);
    } else if (wiring.input == Input::directory) {
        e.in = open("/", O_RDONLY | O_CLOEXEC);
    } else if (wiring.input == Input::write_only) {
        e.in = open("/dev/null", O_WRONLY | O_CLOEXEC);
    } else if (wiring.input == Input::write_end) {
        make_pipe(ends);
        e.in = ends[1];
        e.other_end = ends[0];
    } else if (wiring.stolen_wakeups) {
        make_pipe(ends);
        fcntl(ends[0], F_SETFL, O_NONBLOCK);
        fcntl(ends[1], F_SETFL, O_NONBLOCK);
        e.in = ends[0];
        e.sender = ends[1];
        e.thief = dup(ends[0]);
    }
    switch (wiring.output) {
    case Output::terminal:
        e.out = open_terminal(e.reader);
        if (wiring.nonblocking)
            fcntl(e.out, F_SETFL, O_NONBLOCK);
        break;
    case Output::full_device:
        e.out = open("/dev/full", O_WRONLY | O_CLOEXEC);
        break;
    case Output::small_file:
        e.out = file_of("");
        break;
    case Output::reader_gone:
        // Closed before the program starts, so that its first write fails.
        make_pipe(ends);
        close(ends[0]);
        e.out = ends[1];
        break;
    case Output::read_end:
        make_pipe(ends);
        e.out = ends[0];
        e.other_end = ends[1];
        break;
    case Output::shared_pipe:
        make_pipe(ends);
        fcntl(ends[1], F_SETFL, O_NONBLOCK);
        e.out = ends[1];
        e.reader = ends[0];
        e.writer = dup(ends[1]);
        break;
    case Output::pipe:
    case Output::reader_leaves:
    case Output::closed:
        break;
    }
    return e;
}

// Until the pause is over, sends a space that the thief takes back soon
// after, again and again: the program is woken for input that is often gone
// by the time it reads. The thief waits a little longer each time, so that
// it comes between the program's poll and its read now and then, however
// fast the machine.
void send_and_steal(const Ends &e, std::chrono::milliseconds pause)
{
    const auto until = clock_type::now() + pause;
    for (int k = 0; clock_type::now() < until; k++) {
        char space = ' ';
        if (write(e.sender, &space, 1) != 1)
            continue;
        const auto steal_at = clock_type::now() + std::chrono::microseconds(k % 40);
        while (clock_type::now() < steal_at) {
        }
        if (read(e.thief, &space, 1) < 0) {
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

// Fills the program's output pipe with NUL bytes whenever it has room, until
// the program has ended, so that the two race for the room that the
// harness's reads make.
void share_output(int writer, pid_t program)
{
    const char zeros[4096] = {};
    for (;;) {
        siginfo_t info{};
        if (waitid(P_PID, static_cast<id_t>(program), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
            info.si_pid != 0)
            return;
        pollfd room = {writer, POLLOUT, 0};
        if (poll(&room, 1, 5) == 1)
            while (write(writer, zeros, sizeof zeros) > 0) {
            }
    }
}

// The pause before the answers are sent, in which the thief steals, or
// signals come, or nothing happens.
void pause(const Build &build, Child &c, Outcome &r, const Ends &e, const Wiring &wiring)
{
    if (e.thief >= 0) {
        send_and_steal(e, wiring.pause);
    } else if (wiring.interrupted) {
        // The handler is in place once the program has written; it then
        // waits for its answers.
        pump_until_shown(build, c, r, {""}, 1);
        c.interrupted = true;
        for (const auto until = clock_type::now() + wiring.pause; clock_type::now() < until;) {
            signal_child(c, SIGUSR1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    } else {
        std::this_thread::sleep_for(wiring.pause);
    }
}

} // namespace

Outcome run_wired(const std::string &program, const std::string &input, const Wiring &wiring)
{
    const Build &build = tested_build();
    Ends e = prepare(wiring, input);
    rlimit size_limit{};
    getrlimit(RLIMIT_FSIZE, &size_limit);
    if (wiring.output == Wiring::Output::small_file) {
        const rlimit small = {static_cast<rlim_t>(wiring.file_limit), size_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    Outcome r;
    Child c = start(build, program, std::chrono::seconds(5),
                    {.input = e.in,
                     .output = e.out,
                     .output_closed = wiring.output == Wiring::Output::closed,
                     .error_closed = wiring.error_closed,
                     .nonblocking = wiring.nonblocking,
                     .sigpipe_ignored = wiring.sigpipe_ignored,
                     .interrupted = wiring.interrupted});
    setrlimit(RLIMIT_FSIZE, &size_limit);
    if (e.sender >= 0) {
        close_fd(e.in);
        c.in = e.sender;
    }
    if (e.reader >= 0) {
        close_fd(e.out);
        c.out = e.reader;
    }
    std::thread other_writer;
    if (e.writer >= 0 && !c.ended) {
        c.shared_output = true;
        other_writer = std::thread(share_output, e.writer, c.pid);
    }

    pause(build, c, r, e, wiring);
    if (wiring.output == Wiring::Output::reader_leaves)
        close_fd(c.out);
    if (wiring.one_byte_at_a_time) {
        for (const char byte : input) {
            pump_until_shown(build, c, r, {std::string(1, byte)}, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    const bool sent = wiring.input != Wiring::Input::pipe || wiring.one_byte_at_a_time;
    finish(build, c, r, pump_to_the_end(c, r, {sent ? "" : input}));
    if (other_writer.joinable())
        other_writer.join();
    if (wiring.output == Wiring::Output::small_file) {
        lseek(e.out, 0, SEEK_SET);
        Outcome written;
        written.out = rest_of(e.out);
        r.out = shown_output(build, written);
    }
    if (wiring.input == Wiring::Input::file)
        r.left = rest_of(e.in);
    for (int fd : {e.in, e.out, e.other_end, e.thief, e.writer})
        close_fd(fd);
    return r;
}
