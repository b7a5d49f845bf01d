#pragma once

// Runs of a program on standard streams that plain pipes do not show:
// files, terminals, devices, pipes opened the wrong way or shared with
// another process, signals and pauses. streams_test.cpp uses them.
#include "harness.h"

#include <chrono>
#include <string>

// How a program's standard streams are set up where plain pipes do not show
// what a test looks for. The harness sends input and reads output as it does
// for a plain run, unless told otherwise.
struct Wiring {
    enum class Input {
        pipe,
        file,       // a file that holds the input in full
        write_end,  // the write end of a pipe whose reader lives
        directory,  // a folder, which read refuses
        write_only, // /dev/null opened for writing only
    };
    enum class Output {
        pipe,
        terminal,    // a pseudo-terminal, as in converse
        full_device, // /dev/full, where every write fails
        closed,
        reader_gone,   // a pipe whose reader has closed it
        reader_leaves, // a pipe whose reader closes it after the pause, unread
        small_file,    // a file that may grow to file_limit bytes only, read back into out
        read_end,      // the read end of a pipe whose writer lives
        shared_pipe,   // a non-blocking pipe that another writer fills with NUL bytes, taken out of
                       // out
    };
    Output output = Output::pipe;
    Input input = Input::pipe;
    bool nonblocking = false;           // its pipes, or its terminal, are non-blocking
    std::chrono::milliseconds pause{0}; // before anything is sent or read
    bool one_byte_at_a_time = false;    // the input is sent so, with pauses between
    bool stolen_wakeups = false;  // in the pause, bytes sent to a non-blocking input are taken back
    bool sigpipe_ignored = false; // else SIGPIPE has its default, as a shell leaves it
    bool error_closed = false;    // standard error is closed
    // SIGUSR1, caught without SA_RESTART, every millisecond or so, from the
    // program's first text on.
    bool interrupted = false;
    long long file_limit = 0; // for small_file
};

Outcome run_wired(const std::string &program, const std::string &input, const Wiring &wiring);
