#pragma once

// A program that the harness has started: its standard streams, its limits,
// and the exchange of input and output with it until it ends. harness.cpp
// and wiring.cpp run the programs through it.
#include "harness.h"

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

using clock_type = std::chrono::steady_clock;

// Pointers to the strings, then a null one, as an argv or an environment;
// they last as long as the strings.
std::vector<char *> c_strings(std::vector<std::string> &strings);

// Starts a command beside the tests, with no limits: its standard input the
// descriptor given or /dev/null, its output /dev/null, its standard error
// the tests'. Returns its pid, or -1 if it could not start.
pid_t start_aside(std::vector<std::string> args, int input = -1);

// A started program with the harness's ends of its pipes. One that could
// not start has pid -1 and has ended: it is never signalled or waited for.
struct Child {
    pid_t pid = -1;
    int in = -1;
    int out = -1;
    int err = -1;
    clock_type::time_point deadline; // of the wall-clock limit
    bool ended = false;              // reaped, with its status
    int status = 0;
    bool interrupted = false;   // sent SIGUSR1 at each exchange
    bool shared_output = false; // its output pipe has another writer, of NUL bytes
};

// How a program's standard streams are set up beyond plain pipes.
struct Setup {
    int input = -1;  // a descriptor of the caller's for standard input, else a pipe
    int output = -1; // the same for standard output
    bool output_closed = false;
    bool error_closed = false;
    bool nonblocking = false; // the pipes made for it
    // Else SIGPIPE has its default, as a shell leaves it.
    bool sigpipe_ignored = false;
    // A library loaded into it catches SIGUSR1 without SA_RESTART.
    bool interrupted = false;
};

// Starts the program of the build, within the limits that run_program
// tells: the kernel kills it with SIGKILL at cpu_limit of processor time,
// the exchanges below stop it at the others.
Child start(const Build &build, const std::string &program, std::chrono::seconds cpu_limit,
            const Setup &setup = {});

// Sends the signal to the program while it is there to take it: started by
// the harness and not yet reaped. kill(-1) would reach every process that
// the tests may signal.
void signal_child(const Child &c, int signal);

// Starts the program on a new pseudo-terminal, its input and output. Its
// input is the terminal's, so closing c.in ends nothing: Ctrl-D does, in line
// mode.
Child start_on_terminal(const Build &build, const std::string &program,
                        std::chrono::seconds cpu_limit, bool idle = false);

// A new pseudo-terminal in line mode as a person types, without echo and
// without CR before LF on output, so that it shows what the program writes
// and nothing else; with idle, in non-canonical mode with VMIN 0 and VTIME 0
// instead of line mode. Returns the program's end; master is the harness's,
// non-blocking.
int open_terminal(int &master, bool idle = false);

void close_fd(int &fd);
void make_pipe(int (&ends)[2]);

// A file that holds input, unlinked, open at its start.
int file_of(const std::string &input);

// What the file holds from the place it is open at on, which stays.
std::string rest_of(int fd);

// The output so far, as the tests compare it.
std::string shown_output(const Build &build, const Outcome &r);

// Sends all of input to the program while collecting what it writes, until
// it has shown at least `shown` bytes, or its output has ended. Returns false
// if the program goes over its limits first.
bool pump_until_shown(const Build &build, Child &c, Outcome &r, const Stream &input,
                      std::size_t shown);

// Sends all of input, then closes the program's input, and collects what it
// writes until it ends. Returns false if it goes over its limits first.
bool pump_to_the_end(Child &c, Outcome &r, const Stream &input);

// Waits for the end of the program, killing it if it went over its limits,
// and fills in how it ended.
void finish(const Build &build, Child &c, Outcome &r, bool in_time);
