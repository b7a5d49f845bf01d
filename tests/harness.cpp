#include "harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace {

using clock_type = std::chrono::steady_clock;

// Far above what any dialog writes or takes.
const std::size_t output_limit = 16 << 20;
const std::chrono::seconds wall_limit(120);
const std::size_t fill_block = 1 << 16;

bool holds(const std::string &dir, const std::string &program)
{
    return access((dir + "/" + program).c_str(), F_OK) == 0;
}

std::string lf_only(const std::string &s)
{
    std::string r;
    for (std::size_t k = 0; k < s.size(); k++)
        if (!(s[k] == '\r' && k + 1 < s.size() && s[k + 1] == '\n'))
            r += s[k];
    return r;
}

// A started program with its three pipes.
struct Child {
    pid_t pid = -1;
    int in = -1;
    int out = -1;
    int err = -1;
    std::chrono::milliseconds cpu_limit{};
    clock_type::time_point deadline; // for a program that waits on nothing
    bool ended = false;              // reaped, with its status
    int status = 0;
};

void close_fd(int &fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

// What a program gets in place of the pipes of a plain run.
struct Streams {
    int input = -1;  // a descriptor for its standard input
    int output = -1; // for its standard output
    bool closed_output = false;
    bool nonblocking = false; // the program's ends of its pipes
    bool sigpipe_ignored = false;
};

// Starts the program with pipes for its standard streams, but where streams
// names another descriptor.
Child start(const Build &build, const std::string &program, std::chrono::milliseconds cpu_limit,
            const Streams &streams = {})
{
    static const bool ignore_signals = [] {
        // A program may end before it reads all input; a file may be allowed
        // to grow only so far.
        std::signal(SIGPIPE, SIG_IGN);
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)ignore_signals;

    std::vector<std::string> args;
    if (build.windows)
        args.push_back("wine");
    if (build.web)
        args.insert(args.end(), {"node", WEB_RUNNER});
    args.push_back(build.dir + "/" + program + (build.windows ? ".exe" : build.web ? ".js" : ""));
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    const bool output_pipe = streams.output < 0 && !streams.closed_output;
    int in[2] = {streams.input, -1};
    int out[2] = {-1, streams.output};
    int err[2];
    if ((streams.input < 0 && pipe2(in, O_CLOEXEC) != 0) ||
        (output_pipe && pipe2(out, O_CLOEXEC) != 0) || pipe2(err, O_CLOEXEC) != 0)
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
    if (streams.nonblocking) {
        if (streams.input < 0)
            fcntl(in[0], F_SETFL, O_NONBLOCK);
        if (output_pipe)
            fcntl(out[1], F_SETFL, O_NONBLOCK);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    if (streams.closed_output)
        posix_spawn_file_actions_addclose(&actions, 1);
    else
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    // The program gets SIGPIPE as a shell leaves it, unless told otherwise.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    if (!streams.sigpipe_ignored)
        sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    Child c;
    if (posix_spawnp(&c.pid, argv[0], &actions, &attributes, argv.data(), environ) != 0)
        ADD_FAILURE() << "cannot start " << args.back();
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (streams.input < 0) {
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
    c.cpu_limit = cpu_limit;
    c.deadline = clock_type::now() + wall_limit + 10 * cpu_limit;
    return c;
}

// A new pseudo-terminal in line mode as a person types, without echo and
// without CR before LF on output, so that it shows what the program writes
// and nothing else. Returns the program's end; master is the harness's,
// non-blocking.
int open_terminal(int &master)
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
    tcsetattr(terminal, TCSANOW, &mode);
    fcntl(master, F_SETFL, O_NONBLOCK);
    return terminal;
}

// Starts the program on a new pseudo-terminal, its input and output. Its
// input is the terminal's, so closing c.in ends nothing: Ctrl-D does.
Child start_on_terminal(const Build &build, const std::string &program,
                        std::chrono::milliseconds cpu_limit)
{
    int master = -1;
    const int terminal = open_terminal(master);
    Child c = start(build, program, cpu_limit, {.input = terminal, .output = terminal});
    close(terminal);
    c.out = master;
    c.in = dup(master);
    return c;
}

// A file that holds input, unlinked, open at its start.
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

// What the file holds from the place it is open at on, which stays.
std::string rest_of(int fd)
{
    std::string rest;
    char buf[65536];
    off_t at = lseek(fd, 0, SEEK_CUR);
    for (ssize_t n; (n = pread(fd, buf, sizeof buf, at)) > 0; at += n)
        rest.append(buf, static_cast<std::size_t>(n));
    return rest;
}

const std::size_t to_the_end = std::string::npos;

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

// The processor time that a started program has taken so far: the user and
// system times, fields 14 and 15 of /proc/PID/stat, after the name in (...).
std::chrono::milliseconds cpu_time(pid_t pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    std::istringstream fields(stat.substr(std::min(stat.rfind(')') + 1, stat.size())));
    std::string skipped;
    for (int k = 3; k < 14; k++)
        fields >> skipped;
    long long user = 0;
    long long system = 0;
    fields >> user >> system;
    return std::chrono::milliseconds((user + system) * 1000 / sysconf(_SC_CLK_TCK));
}

// Whether the program must be stopped: it took more processor time than it
// may, waited past the wall-clock limit, or wrote more than any dialog does.
bool over_limits(const Child &c, Outcome &r)
{
    r.flooded = r.out.size() + r.err.size() > output_limit;
    return r.flooded || clock_type::now() > c.deadline ||
           (!c.ended && cpu_time(c.pid) > c.cpu_limit);
}

// The output so far, as the tests compare it.
std::string shown_output(const Build &build, const Outcome &r)
{
    return build.windows ? lf_only(r.out) : r.out;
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

// Takes what is left in the pipes of a program that has ended. Processes it
// started (Wine's) may hold the pipes open, so their end is not waited for.
void drain(Child &c, Outcome &r)
{
    for (int *fd : {&c.out, &c.err}) {
        if (*fd >= 0)
            fcntl(*fd, F_SETFL, O_NONBLOCK);
        while (*fd >= 0 && read_some(*fd, fd == &c.out ? r.out : r.err)) {
        }
        close_fd(*fd);
    }
}

// Writes all of input to the program while collecting what it writes, until
// at least `want` bytes of output have come. With to_the_end, the program's
// input is closed once sent and the collecting goes on until the program
// ends. Returns false if the program goes over its limits first.
bool pump(const Build &build, Child &c, Outcome &r, const Stream &input, std::size_t want)
{
    std::uint64_t sent = 0;
    const std::uint64_t size = input.size();
    for (;;) {
        if (want == to_the_end && sent == size) {
            close_fd(c.in);
            if (!c.ended && reap(c, r, WNOHANG))
                drain(c, r);
        }
        const bool all_out = want == to_the_end
                                 ? c.out < 0 && c.err < 0
                                 : shown_output(build, r).size() >= want || c.out < 0;
        if (sent == size && all_out)
            return true;
        pollfd fds[3] = {{c.out, POLLIN, 0}, {c.err, POLLIN, 0}, {-1, POLLOUT, 0}};
        if (c.in >= 0 && sent < size)
            fds[2].fd = c.in;
        if (over_limits(c, r))
            return false;
        // Looks for the program's end, and at its limits, now and then.
        if (poll(fds, 3, 20) < 0 && errno != EINTR)
            return false;
        if (fds[0].revents != 0)
            read_some(c.out, r.out);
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
    }
}

// Waits for the end of the program, killing it if it went over its limits.
void finish(const Build &build, Child &c, Outcome &r, bool in_time)
{
    close_fd(c.in);
    close_fd(c.out);
    close_fd(c.err);
    if (!c.ended) {
        if (!in_time)
            kill(c.pid, SIGKILL);
        while (!reap(c, r, 0) && errno == EINTR) {
        }
    }
    r.finished = in_time;
    r.exited = WIFEXITED(c.status);
    r.status = r.exited ? WEXITSTATUS(c.status) : -1;
    r.signal = WIFSIGNALED(c.status) ? WTERMSIG(c.status) : 0;
    r.out = shown_output(build, r);
    if (build.windows)
        r.err = lf_only(r.err);
}

} // namespace

std::uint64_t Stream::size() const
{
    return head.size() + count + tail.size();
}

std::string_view Stream::from(std::uint64_t offset) const
{
    if (offset < head.size())
        return std::string_view(head).substr(offset);
    offset -= head.size();
    if (offset < count) {
        static std::string block;
        if (block.empty() || block[0] != fill)
            block.assign(fill_block, fill);
        return std::string_view(block).substr(0,
                                              std::min<std::uint64_t>(fill_block, count - offset));
    }
    return std::string_view(tail).substr(std::min<std::uint64_t>(offset - count, tail.size()));
}

Build build_in(const std::string &dir)
{
    const Build build = {dir, holds(dir, "powercalc.exe"), holds(dir, "powercalc.js")};
    if (build.windows) {
        // Wine's own messages (Debian's "it looks like wine32 is missing")
        // would land on standard error, which a dialog leaves empty.
        setenv("WINEDEBUG", "-all", 1);
        // A new prefix is made by the first program that Wine runs in it,
        // which then tells so on standard error: it is made here, once.
        static const int prefix_made = std::system("wineboot -i >/dev/null 2>&1 </dev/null");
        (void)prefix_made;
    }
    return build;
}

const Build &tested_build()
{
    static const Build build = [] {
        const char *wine = std::getenv("DIALOG_WINE_DIR");
        const char *web = std::getenv("DIALOG_WEB_DIR");
        return build_in(wine != nullptr ? wine : web != nullptr ? web : PROGRAM_DIR);
    }();
    return build;
}

Outcome run_program(const std::string &program, const Stream &input,
                    std::chrono::milliseconds cpu_limit, const Build &build)
{
    for (int attempt = 1;; attempt++) {
        Outcome r;
        Child c = start(build, program, cpu_limit);
        finish(build, c, r, pump(build, c, r, input, to_the_end));
        // Wine's own loader now and then fails as a process ends, under load;
        // a fault of the program fails the second run too.
        const bool clean = r.finished && r.exited && r.status == 0;
        if (clean || !build.windows || attempt == 2)
            return r;
    }
}

std::vector<Outcome> run_in_turn(const std::vector<std::string> &programs, const std::string &input,
                                 const Build &build)
{
    const int fd = file_of(input);
    std::vector<Outcome> outcomes;
    for (const std::string &program : programs) {
        Outcome r;
        Child c = start(build, program, std::chrono::seconds(5), {.input = fd});
        finish(build, c, r, pump(build, c, r, {""}, to_the_end));
        r.left = rest_of(fd);
        outcomes.push_back(r);
    }
    close(fd);
    return outcomes;
}

Outcome run_wired(const std::string &program, const std::string &input, const Wiring &wiring)
{
    using Output = Wiring::Output;
    const Build &build = tested_build();
    Streams streams = {.nonblocking = wiring.nonblocking,
                       .sigpipe_ignored = wiring.sigpipe_ignored};
    if (wiring.input_in_file)
        streams.input = file_of(input);
    int master = -1;
    if (wiring.output == Output::terminal) {
        streams.output = open_terminal(master);
        if (wiring.nonblocking)
            fcntl(streams.output, F_SETFL, O_NONBLOCK);
    } else if (wiring.output == Output::full_device)
        streams.output = open("/dev/full", O_WRONLY | O_CLOEXEC);
    else if (wiring.output == Output::small_file)
        streams.output = file_of("");
    else if (wiring.output == Output::reader_gone) {
        // Closed before the program starts, so that its first write fails.
        int ends[2] = {-1, -1};
        if (pipe2(ends, O_CLOEXEC) != 0)
            ADD_FAILURE() << "pipe: " << std::strerror(errno);
        close(ends[0]);
        streams.output = ends[1];
    }
    streams.closed_output = wiring.output == Output::closed;

    rlimit size_limit{};
    getrlimit(RLIMIT_FSIZE, &size_limit);
    if (wiring.output == Output::small_file) {
        const rlimit small = {static_cast<rlim_t>(wiring.file_limit), size_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    Outcome r;
    Child c = start(build, program, std::chrono::seconds(5), streams);
    setrlimit(RLIMIT_FSIZE, &size_limit);
    if (master >= 0) {
        close(streams.output);
        streams.output = -1;
        c.out = master;
    }

    std::this_thread::sleep_for(wiring.pause);
    if (wiring.one_byte_at_a_time) {
        for (const char byte : input) {
            pump(build, c, r, {std::string(1, byte)}, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    const bool whole = wiring.input_in_file || wiring.one_byte_at_a_time;
    finish(build, c, r, pump(build, c, r, {whole ? "" : input}, to_the_end));
    if (wiring.output == Output::small_file) {
        lseek(streams.output, 0, SEEK_SET);
        Outcome written;
        written.out = rest_of(streams.output);
        r.out = shown_output(build, written);
    }
    if (wiring.input_in_file)
        r.left = rest_of(streams.input);
    for (int fd : {streams.input, streams.output})
        close_fd(fd);
    return r;
}

Outcome converse(const std::string &program, const std::vector<std::string> &turns,
                 bool on_terminal, std::chrono::milliseconds cpu_limit)
{
    const Build &build = tested_build();
    Outcome r;
    Child c = on_terminal ? start_on_terminal(build, program, cpu_limit)
                          : start(build, program, cpu_limit);
    std::string shown;
    for (std::size_t k = 0; k + 1 < turns.size(); k += 2) {
        shown += turns[k];
        const bool in_time = pump(build, c, r, {""}, shown.size());
        if (!in_time || shown_output(build, r) != shown) {
            r.stalled = true;
            break;
        }
        pump(build, c, r, {turns[k + 1]}, 0);
    }
    finish(build, c, r, pump(build, c, r, {""}, to_the_end));
    return r;
}
std::vector<Dialog> table(const std::string &program, const std::vector<Row> &rows)
{
    std::vector<Dialog> t;
    for (const Row &r : rows)
        t.push_back({program, r});
    return t;
}

void PrintTo(const Dialog &d, std::ostream *os)
{
    *os << d.program << " " << d.row.name;
}

std::string dialog_name(const testing::TestParamInfo<Dialog> &info)
{
    return info.param.row.name;
}

void expect_output(const Outcome &r, const std::string &output)
{
    if (r.flooded) {
        ADD_FAILURE() << "stopped for writing more than any dialog does; it began with "
                      << testing::PrintToString(r.out.substr(0, 300));
        return;
    }
    EXPECT_EQ(r.out, output);
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(r.finished) << "did not end by itself within its limits";
    EXPECT_TRUE(r.exited) << "ended by a signal";
    EXPECT_EQ(r.status, 0);
}

void expect_dialog(const Dialog &d)
{
    const bool windows = tested_build().windows && !d.row.windows_output.empty();
    expect_output(run_program(d.program, d.row.input),
                  windows ? d.row.windows_output : d.row.output);
}
