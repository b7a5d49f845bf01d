#include "process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

extern char **environ;

namespace {

// Far above what any dialog writes or takes.
const std::size_t output_limit = 16 << 20;
const std::chrono::seconds wall_limit(120);

std::string lf_only(const std::string &s)
{
    std::string r;
    for (std::size_t k = 0; k < s.size(); k++)
        if (!(s[k] == '\r' && k + 1 < s.size() && s[k + 1] == '\n'))
            r += s[k];
    return r;
}

// Starts the program of the build with in, out and err for its standard
// streams, out closed if it is -1.
pid_t spawn(const Build &build, const std::string &program, int in, int out, int err,
            const Setup &setup)
{
    std::vector<std::string> args = build.emulator;
    if (build.windows)
        args.push_back("wine");
    if (build.web)
        args.insert(args.end(), {"node", WEB_RUNNER});
    args.push_back(build.dir + "/" + program + (build.windows ? ".exe" : build.web ? ".js" : ""));
    std::vector<char *> argv = c_strings(args);

    std::vector<std::string> variables;
    for (char **v = environ; *v != nullptr; v++)
        variables.emplace_back(*v);
    if (setup.interrupted) {
        variables.emplace_back("LD_PRELOAD=" INTERRUPTING_HANDLER);
        // AddressSanitizer wants to be the first library loaded.
        variables.emplace_back("ASAN_OPTIONS=verify_asan_link_order=0");
    }
    std::vector<char *> env = c_strings(variables);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in, 0);
    if (out < 0)
        posix_spawn_file_actions_addclose(&actions, 1);
    else
        posix_spawn_file_actions_adddup2(&actions, out, 1);
    if (setup.error_closed)
        posix_spawn_file_actions_addclose(&actions, 2);
    else
        posix_spawn_file_actions_adddup2(&actions, err, 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    if (!setup.sigpipe_ignored)
        sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    if (const int error =
            posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), env.data()))
        ADD_FAILURE() << "cannot start " << args.back() << ": " << args.front() << ": "
                      << std::strerror(error);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// The limit of processor time, as the kernel keeps it: soft and hard alike,
// so that the program is killed at once, by a signal that no handler of
// Wine's, qemu's, node's or a sanitizer's can catch and that dumps no core.
// It is set on the started process, whose CPU time counts from its start;
// posix_spawn has no attribute for it, and the time before prlimit runs is
// counted all the same. What the program starts inherits it: Wine's server
// and services would, were they not held by the harness (build_in).
void limit_cpu(pid_t pid, std::chrono::seconds cpu_limit)
{
    const auto seconds = static_cast<rlim_t>(cpu_limit.count());
    const rlimit limit = {seconds, seconds};
    if (prlimit(pid, RLIMIT_CPU, &limit, nullptr) != 0)
        ADD_FAILURE() << "cannot limit the processor time: " << std::strerror(errno);
}

// The write calls of a program that has ended and is not yet reaped, from
// the line "syscw: N" of /proc/PID/io.
long long write_calls(pid_t pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/io");
    std::string key;
    long long n = -1;
    while (file >> key && key != "syscw:")
        file >> n;
    return file >> n ? n : -1;
}

// Reaps the program if it has ended, counting its writes first.
bool reap(Child &c, Outcome &r, int options)
{
    siginfo_t info{};
    if (waitid(P_PID, static_cast<id_t>(c.pid), &info, WEXITED | WNOWAIT | options) != 0 ||
        info.si_pid != c.pid)
        return false;
    r.writes = write_calls(c.pid);
    while (waitpid(c.pid, &c.status, 0) < 0 && errno == EINTR) {
    }
    c.ended = true;
    return true;
}

// Whether the program must be stopped: it waited past the wall-clock limit,
// or wrote more than any dialog does. The kernel sees to processor time.
bool over_limits(const Child &c, Outcome &r)
{
    r.flooded = r.out.size() + r.err.size() > output_limit;
    return r.flooded || clock_type::now() > c.deadline;
}

// Appends what the pipe holds; closes it at its end. Returns whether anything
// came.
bool read_some(int &fd, std::string &into)
{
    char buf[65536];
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n > 0)
        into.append(buf, static_cast<std::size_t>(n));
    else if (n == 0 || (errno != EINTR && errno != EAGAIN))
        close_fd(fd);
    return n > 0;
}

// Appends what the program's output holds, without the NUL bytes of another
// writer that shares it. Returns whether anything came.
bool read_output(Child &c, Outcome &r)
{
    const std::size_t before = r.out.size();
    if (!read_some(c.out, r.out))
        return false;
    if (c.shared_output)
        r.out.erase(
            std::remove(r.out.begin() + static_cast<std::ptrdiff_t>(before), r.out.end(), '\0'),
            r.out.end());
    return true;
}

// Takes what is left in the pipes of a program that has ended. Processes it
// started (Wine's) may hold the pipes open, so their end is not waited for.
void drain(Child &c, Outcome &r)
{
    for (int *fd : {&c.out, &c.err}) {
        if (*fd >= 0)
            fcntl(*fd, F_SETFL, O_NONBLOCK);
        while (*fd >= 0 && (fd == &c.out ? read_output(c, r) : read_some(c.err, r.err))) {
        }
        close_fd(*fd);
    }
}

// One round of the exchange with the program: collects what it writes, and
// sends it what it can take of input from sent on. Returns false if the
// program goes over its limits.
bool exchange(Child &c, Outcome &r, const Stream &input, std::uint64_t &sent)
{
    const std::uint64_t size = input.size();
    pollfd fds[3] = {{c.out, POLLIN, 0}, {c.err, POLLIN, 0}, {-1, POLLOUT, 0}};
    if (c.in >= 0 && sent < size)
        fds[2].fd = c.in;
    if (over_limits(c, r))
        return false;
    if (c.interrupted)
        signal_child(c, SIGUSR1);
    // Looks for the program's end, and at its limits, now and then.
    if (poll(fds, 3, c.interrupted ? 1 : 20) < 0 && errno != EINTR)
        return false;
    if (fds[0].revents != 0)
        read_output(c, r);
    if (fds[1].revents != 0)
        read_some(c.err, r.err);
    // A full pipe takes up to its size; so do the writes that follow.
    while (fds[2].fd >= 0 && fds[2].revents != 0 && sent < size) {
        const std::string_view piece = input.from(sent);
        const ssize_t n = write(c.in, piece.data(), piece.size());
        if (n > 0)
            sent += static_cast<std::uint64_t>(n);
        else if (errno != EAGAIN && errno != EINTR)
            sent = size; // the program closed its input: the rest is not read
        if (n <= 0)
            break;
    }
    return true;
}

} // namespace

std::vector<char *> c_strings(std::vector<std::string> &strings)
{
    std::vector<char *> pointers;
    for (std::string &s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

pid_t start_aside(std::vector<std::string> args, int input)
{
    std::vector<char *> argv = c_strings(args);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (input < 0)
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    else
        posix_spawn_file_actions_adddup2(&actions, input, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

void signal_child(const Child &c, int signal)
{
    if (c.pid > 0 && !c.ended)
        kill(c.pid, signal);
}

void close_fd(int &fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

void make_pipe(int (&ends)[2])
{
    if (pipe2(ends, O_CLOEXEC) != 0)
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
}

Child start(const Build &build, const std::string &program, std::chrono::seconds cpu_limit,
            const Setup &setup)
{
    static const bool ignore_signals = [] {
        // A program may end before it reads all input; a file may be allowed
        // to grow only so far.
        std::signal(SIGPIPE, SIG_IGN);
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)ignore_signals;

    const bool input_pipe = setup.input < 0;
    const bool output_pipe = setup.output < 0 && !setup.output_closed;
    int in[2] = {setup.input, -1};
    int out[2] = {-1, setup.output};
    int err[2];
    if (input_pipe)
        make_pipe(in);
    if (output_pipe)
        make_pipe(out);
    make_pipe(err);
    if (setup.nonblocking) {
        if (input_pipe)
            fcntl(in[0], F_SETFL, O_NONBLOCK);
        if (output_pipe)
            fcntl(out[1], F_SETFL, O_NONBLOCK);
    }
    Child c;
    c.pid = spawn(build, program, in[0], out[1], err[1], setup);
    if (c.pid > 0)
        limit_cpu(c.pid, cpu_limit);
    else
        c.ended = true; // there is nothing to signal or wait for
    if (input_pipe) {
        close(in[0]);
        c.in = in[1];
        fcntl(c.in, F_SETFL, O_NONBLOCK);
    }
    if (output_pipe) {
        close(out[1]);
        c.out = out[0];
    }
    close(err[1]);
    c.err = err[0];
    c.deadline = clock_type::now() + wall_limit + 10 * cpu_limit;
    return c;
}

int open_terminal(int &master, bool idle)
{
    master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    int terminal = -1;
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0 ||
        (terminal = open(ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC)) < 0)
        ADD_FAILURE() << "no pseudo-terminal: " << std::strerror(errno);
    termios mode{};
    tcgetattr(terminal, &mode);
    mode.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHOE | ECHOK | ECHONL | ECHOCTL);
    mode.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    if (idle) {
        mode.c_lflag &= ~static_cast<tcflag_t>(ICANON);
        mode.c_cc[VMIN] = 0;
        mode.c_cc[VTIME] = 0;
    }
    tcsetattr(terminal, TCSANOW, &mode);
    fcntl(master, F_SETFL, O_NONBLOCK);
    return terminal;
}

Child start_on_terminal(const Build &build, const std::string &program,
                        std::chrono::seconds cpu_limit, bool idle)
{
    int master = -1;
    const int terminal = open_terminal(master, idle);
    Child c = start(build, program, cpu_limit, {.input = terminal, .output = terminal});
    close(terminal);
    c.out = master;
    c.in = dup(master);
    return c;
}

int file_of(const std::string &input)
{
    std::string path = std::filesystem::temp_directory_path() / "dialog-XXXXXX";
    const int fd = mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0 || write(fd, input.data(), input.size()) != static_cast<ssize_t>(input.size()) ||
        lseek(fd, 0, SEEK_SET) != 0)
        ADD_FAILURE() << "cannot make a file: " << std::strerror(errno);
    unlink(path.c_str());
    return fd;
}

std::string rest_of(int fd)
{
    std::string rest;
    char buf[65536];
    off_t at = lseek(fd, 0, SEEK_CUR);
    for (ssize_t n; (n = pread(fd, buf, sizeof buf, at)) > 0; at += n)
        rest.append(buf, static_cast<std::size_t>(n));
    return rest;
}

std::string shown_output(const Build &build, const Outcome &r)
{
    return build.windows ? lf_only(r.out) : r.out;
}

bool pump_until_shown(const Build &build, Child &c, Outcome &r, const Stream &input,
                      std::size_t shown)
{
    for (std::uint64_t sent = 0;;) {
        if (sent == input.size() && (shown_output(build, r).size() >= shown || c.out < 0))
            return true;
        if (!exchange(c, r, input, sent))
            return false;
    }
}

bool pump_to_the_end(Child &c, Outcome &r, const Stream &input)
{
    for (std::uint64_t sent = 0;;) {
        if (sent == input.size()) {
            close_fd(c.in);
            if (!c.ended && reap(c, r, WNOHANG))
                drain(c, r);
            if (c.out < 0 && c.err < 0)
                return true;
        }
        if (!exchange(c, r, input, sent))
            return false;
    }
}

void finish(const Build &build, Child &c, Outcome &r, bool in_time)
{
    close_fd(c.in);
    close_fd(c.out);
    close_fd(c.err);
    if (!c.ended) {
        if (!in_time)
            signal_child(c, SIGKILL);
        while (!reap(c, r, 0) && errno == EINTR) {
        }
    }
    // A program killed by the kernel has taken all its processor time.
    r.signal = WIFSIGNALED(c.status) ? WTERMSIG(c.status) : 0;
    r.finished = c.pid > 0 && in_time && r.signal != SIGKILL;
    r.exited = WIFEXITED(c.status);
    r.status = r.exited ? WEXITSTATUS(c.status) : -1;
    r.out = shown_output(build, r);
    if (build.windows)
        r.err = lf_only(r.err);
}
