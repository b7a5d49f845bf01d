#include "harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <elf.h>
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

// The processor that an ELF file is for (its e_machine), or 0 for a file
// that is not one.
unsigned elf_machine(const std::string &path)
{
    unsigned char header[20] = {};
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char *>(header), sizeof header);
    if (!file || std::memcmp(header, ELFMAG, SELFMAG) != 0)
        return 0;
    // Every processor that the programs are built for is little-endian.
    return static_cast<unsigned>(header[18] | header[19] << 8);
}

// How to run the Linux program of another processor: under qemu-user, with
// the C library of Debian's cross compiler for it. A 32-bit x86 one runs
// here as it is.
std::vector<std::string> emulator_for(const std::string &program)
{
    const unsigned machine = elf_machine(program);
    if (machine == elf_machine("/proc/self/exe"))
        return {};
    if (machine == EM_AARCH64)
        return {"qemu-aarch64", "-L", "/usr/aarch64-linux-gnu"};
    if (machine == EM_ARM)
        return {"qemu-arm", "-L", "/usr/arm-linux-gnueabihf"};
    return {};
}

std::string lf_only(const std::string &s)
{
    std::string r;
    for (std::size_t k = 0; k < s.size(); k++)
        if (!(s[k] == '\r' && k + 1 < s.size() && s[k + 1] == '\n'))
            r += s[k];
    return r;
}

// A started program with the harness's ends of its pipes.
struct Child {
    pid_t pid = -1;
    int in = -1;
    int out = -1;
    int err = -1;
    std::chrono::milliseconds cpu_limit{};
    clock_type::time_point deadline; // for a program that waits on nothing
    bool ended = false;              // reaped, with its status
    int status = 0;
    bool interrupted = false;   // sent SIGUSR1 at each exchange
    bool shared_output = false; // its output pipe has another writer, of NUL bytes
};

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

// Starts the program of the build with in, out and err for its standard
// streams, out closed if it is -1. Its SIGPIPE is at its default, as a shell
// leaves it, unless sigpipe_ignored; with interrupted, a library is loaded
// into it that catches SIGUSR1 without SA_RESTART.
pid_t spawn(const Build &build, const std::string &program, int in, int out, int err,
            const Wiring &wiring)
{
    std::vector<std::string> args = build.emulator;
    if (build.windows)
        args.push_back("wine");
    if (build.web)
        args.insert(args.end(), {"node", WEB_RUNNER});
    args.push_back(build.dir + "/" + program + (build.windows ? ".exe" : build.web ? ".js" : ""));
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<std::string> variables;
    for (char **v = environ; *v != nullptr; v++)
        variables.emplace_back(*v);
    if (wiring.interrupted) {
        variables.emplace_back("LD_PRELOAD=" INTERRUPTING_HANDLER);
        // AddressSanitizer wants to be the first library loaded.
        variables.emplace_back("ASAN_OPTIONS=verify_asan_link_order=0");
    }
    std::vector<char *> env;
    for (std::string &v : variables)
        env.push_back(v.data());
    env.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in, 0);
    if (out < 0)
        posix_spawn_file_actions_addclose(&actions, 1);
    else
        posix_spawn_file_actions_adddup2(&actions, out, 1);
    if (wiring.error_closed)
        posix_spawn_file_actions_addclose(&actions, 2);
    else
        posix_spawn_file_actions_adddup2(&actions, err, 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    if (!wiring.sigpipe_ignored)
        sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), env.data()) != 0)
        ADD_FAILURE() << "cannot start " << args.back();
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Starts the program with pipes for its standard streams, but where input or
// output is a descriptor of the caller's; output is closed for
// Output::closed.
Child start(const Build &build, const std::string &program, std::chrono::milliseconds cpu_limit,
            const Wiring &wiring = {}, int input = -1, int output = -1)
{
    static const bool ignore_signals = [] {
        // A program may end before it reads all input; a file may be allowed
        // to grow only so far.
        std::signal(SIGPIPE, SIG_IGN);
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)ignore_signals;

    const bool input_pipe = input < 0;
    const bool output_pipe = output < 0 && wiring.output != Wiring::Output::closed;
    int in[2] = {input, -1};
    int out[2] = {-1, output};
    int err[2];
    if (input_pipe)
        make_pipe(in);
    if (output_pipe)
        make_pipe(out);
    make_pipe(err);
    if (wiring.nonblocking) {
        if (input_pipe)
            fcntl(in[0], F_SETFL, O_NONBLOCK);
        if (output_pipe)
            fcntl(out[1], F_SETFL, O_NONBLOCK);
    }
    Child c;
    c.pid = spawn(build, program, in[0], out[1], err[1], wiring);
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
    Child c = start(build, program, cpu_limit, {}, terminal, terminal);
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
    if (c.interrupted && !c.ended)
        kill(c.pid, SIGUSR1);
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

// Sends all of input to the program while collecting what it writes, until
// it has shown at least `shown` bytes, or its output has ended. Returns false
// if the program goes over its limits first.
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

// Sends all of input, then closes the program's input, and collects what it
// writes until it ends. Returns false if it goes over its limits first.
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
    const Build build = {dir, holds(dir, "powercalc.exe"), holds(dir, "powercalc.js"),
                         emulator_for(dir + "/powercalc")};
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

const std::vector<std::string> &program_names()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        std::istringstream all(PROGRAM_NAMES);
        for (std::string name; std::getline(all, name, ',');)
            list.push_back(name);
        return list;
    }();
    return names;
}

const Build &tested_build()
{
    static const Build build = [] {
        const char *wine = std::getenv("DIALOG_WINE_DIR");
        const char *web = std::getenv("DIALOG_WEB_DIR");
        const char *qemu = std::getenv("DIALOG_QEMU_DIR");
        return build_in(wine ? wine : web ? web : qemu ? qemu : PROGRAM_DIR);
    }();
    return build;
}

Outcome run_program(const std::string &program, const Stream &input,
                    std::chrono::milliseconds cpu_limit, const Build &build)
{
    for (int attempt = 1;; attempt++) {
        Outcome r;
        Child c = start(build, program, cpu_limit);
        finish(build, c, r, pump_to_the_end(c, r, input));
        // Wine's own loader now and then fails as a process ends, under load;
        // a fault of the program fails the second run too.
        if (ended_cleanly(r) || !build.windows || attempt == 2)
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
        Child c = start(build, program, std::chrono::seconds(5), {}, fd);
        finish(build, c, r, pump_to_the_end(c, r, {""}));
        r.left = rest_of(fd);
        outcomes.push_back(r);
    }
    close(fd);
    return outcomes;
}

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
            kill(c.pid, SIGUSR1);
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
    Child c = start(build, program, std::chrono::seconds(5), wiring, e.in, e.out);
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
    if (e.writer >= 0) {
        c.shared_output = true;
        other_writer = std::thread(share_output, e.writer, c.pid);
    }

    pause(build, c, r, e, wiring);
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
        const bool in_time = pump_until_shown(build, c, r, {""}, shown.size());
        if (!in_time || shown_output(build, r) != shown) {
            r.stalled = true;
            break;
        }
        pump_until_shown(build, c, r, {turns[k + 1]}, 0);
    }
    finish(build, c, r, pump_to_the_end(c, r, {""}));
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

bool ended_cleanly(const Outcome &r)
{
    return r.finished && r.exited && r.status == 0;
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
    EXPECT_TRUE(ended_cleanly(r)) << "finished within its limits " << r.finished << ", exited "
                                  << r.exited << ", status " << r.status << ", signal " << r.signal;
}

void expect_dialog(const Dialog &d)
{
    const bool windows = tested_build().windows && !d.row.windows_output.empty();
    expect_output(run_program(d.program, d.row.input),
                  windows ? d.row.windows_output : d.row.output);
}
