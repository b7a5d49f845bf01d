#pragma once

// The tests' harness: the built programs run as a user runs them, and their
// dialogs checked. harness.cpp holds the builds, the runs and the tables;
// process.cpp a started program, its limits and the exchange with it;
// wiring.cpp the runs on other streams than pipes, for streams_test.cpp.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// How a run of one of the programs ended.
struct Outcome {
    std::string out;
    std::string err;
    bool finished = false; // ended by itself within its limits
    bool flooded = false;  // stopped for writing more than any dialog does
    bool exited = false;   // ended by returning from main or exit(), not by a signal
    int status = -1;
    int signal = 0;        // the signal that ended it
    bool stalled = false;  // a conversation waited in vain for a prompt
    long long writes = -1; // the program's write calls, where Linux counts them
    std::string left;      // what it left unread of an input file, for the next program
};

// An input made while it is sent: head, then count copies of the byte fill,
// then tail. Gigabytes of it take no memory.
struct Stream {
    std::string head;
    char fill = '\0';
    std::uint64_t count = 0;
    std::string tail = {};

    std::uint64_t size() const;
    // The bytes from offset on that lie in one piece: some, not all.
    std::string_view from(std::uint64_t offset) const;
};

// A folder of built programs. Windows programs (.exe) run under Wine; their
// CRLF line ends read as LF, and on their console Ctrl-Z ends the input. Web
// programs (.js) run under node, with tests/web/run.js for their host: it
// has no file to give unread input back to, and its streams are node's.
// Linux programs of another processor run under the emulator's command.
struct Build {
    std::string dir;
    bool windows = false;
    bool web = false;
    std::vector<std::string> emulator = {};
};

Build build_in(const std::string &dir);

// The programs' names, from the build's one list of them.
const std::vector<std::string> &program_names();

// The programs that the tables check: this build's, or the Windows ones in
// the folder that DIALOG_WINE_DIR names, or the web ones in DIALOG_WEB_DIR's,
// or another processor's Linux ones in DIALOG_QEMU_DIR's.
const Build &tested_build();

// The reason to skip a test that looks at what a program leaves in a file,
// or at its own streams, which a web program's host does not show.
inline const char *host_streams_only = "the web build's host holds its streams and has no file";

// Runs a built program with the given standard input, all at once. A program
// is stopped once it has taken cpu_limit of processor time, which a loaded
// machine does not hasten (the kernel's limit, in whole seconds); or two
// minutes and ten times cpu_limit of wall-clock time, or written 16 MiB.
Outcome run_program(const std::string &program, const Stream &input,
                    std::chrono::seconds cpu_limit = std::chrono::seconds(5),
                    const Build &build = tested_build());

inline Outcome run_program(const std::string &program, const std::string &input,
                           std::chrono::seconds cpu_limit = std::chrono::seconds(5),
                           const Build &build = tested_build())
{
    return run_program(program, Stream{input}, cpu_limit, build);
}

// Runs the programs one after another on one file as their standard input,
// as `(a; b) < file` does: each reads on from where the one before stopped,
// and its outcome says what it left.
std::vector<Outcome> run_in_turn(const std::vector<std::string> &programs, const std::string &input,
                                 const Build &build = tested_build());

// Where a conversation is held: pipes; a pseudo-terminal in line mode and
// without echo, so that the terminal shows only what the program writes,
// where "\x04" (Ctrl-D) at the start of a line ends the input; or such a
// terminal left as another program may leave it, in non-canonical mode with
// VMIN 0 and VTIME 0 (a read there returns at once, with nothing if nothing
// has been typed), each answer typed a second after its prompt shows.
enum class Wire { pipe, terminal, idle_terminal };

// Runs a conversation as a person has it: turns alternate between the output
// that the program must show and the answer that is then typed. Each answer is
// sent only once all the output before it is shown.
Outcome converse(const std::string &program, const std::vector<std::string> &turns,
                 Wire wire = Wire::pipe, std::chrono::seconds cpu_limit = std::chrono::seconds(5));

// One row of a table of dialogs: a name that is a valid test name, what is
// typed and what the program writes; and where Ctrl-Z makes them differ, what
// the Windows program writes.
struct Row {
    std::string name;
    std::string input;
    std::string output;
    std::string windows_output = {};
};

struct Dialog {
    std::string program;
    Row row;
};

// How gtest names a dialog in its messages, and as a test.
void PrintTo(const Dialog &dialog, std::ostream *os);
std::string dialog_name(const testing::TestParamInfo<Dialog> &info);

// The rows of one program's table.
std::vector<Dialog> table(const std::string &program, const std::vector<Row> &rows);

// Whether the program ended by itself within its limits, with status 0.
bool ended_cleanly(const Outcome &outcome);

// Names a parameterised test after its case's name.
struct by_case_name {
    template <typename Case> std::string operator()(const testing::TestParamInfo<Case> &info) const
    {
        return info.param.name;
    }
};

// Checks a run's output byte for byte, with an empty standard error, and that
// the program ended by itself with status 0.
void expect_output(const Outcome &outcome, const std::string &output);

// Runs one dialog and checks it so.
void expect_dialog(const Dialog &dialog);
