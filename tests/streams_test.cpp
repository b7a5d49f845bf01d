// The programs on standard streams that are not plain blocking pipes: a
// descriptor left non-blocking, shared with another process, or interrupted
// by signals; answers that come a byte at a time, output to a terminal,
// streams opened the wrong way, and output that cannot be written at all.
#include "harness.h"
#include "texts.h"
#include "wiring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

using namespace std::chrono_literals;
using namespace text;
using Input = Wiring::Input;
using Output = Wiring::Output;

namespace {

const std::string cannot_write = "Erro! A saida nao pode ser escrita.\n";
const std::string cannot_read = "Erro! A entrada nao pode ser lida.\n";

struct Dialogue {
    std::string input;
    std::string output;
};

// testmenu's parity passes, each answer the result of the one before: 20 000
// answers, some 900 KB of dialog.
const Dialogue &long_chain()
{
    static const Dialogue chain = [] {
        Dialogue d = {"1000 1", menu_with_exit + welcome("paritycount") + choice};
        for (int k = 3; k < 80000; k += 4) {
            d.input += " " + std::to_string(k);
            d.output += number + "\n" + std::to_string(k);
        }
        d.input += " 0\n";
        d.output += number + "\n80003";
        return d;
    }();
    return chain;
}

// A write or a read that would block waits until it can go on; nothing of
// the dialog is lost.
TEST(NonBlocking, OutputToAReaderThatPauses)
{
    const Outcome r = run_wired("testmenu", long_chain().input,
                                {.input = Input::file, .nonblocking = true, .pause = 300ms});
    expect_output(r, long_chain().output);
    // It waits in poll, not in write after write: each takes what room the
    // pipe has, a page or more.
    if (!tested_build().windows && !tested_build().web) {
        EXPECT_LE(r.writes, static_cast<long long>(r.out.size() / 4096 + 16));
    }
}

// A terminal takes a part of a write when it is nearly full.
TEST(NonBlocking, OutputToATerminalThatPauses)
{
    if (tested_build().windows)
        GTEST_SKIP() << "Wine takes a Linux terminal for a console of the program's own";
    const Outcome r = run_wired(
        "testmenu", long_chain().input,
        {.output = Output::terminal, .input = Input::file, .nonblocking = true, .pause = 300ms});
    expect_output(r, long_chain().output + "\n");
}

// Answers that come while the program waits; the end of them, which comes
// here while it waits again, in poll, is the end and not a failure.
TEST(NonBlocking, InputThatComesLate)
{
    expect_output(run_wired("powercalc", "2 5\n", {.nonblocking = true, .pause = 300ms}),
                  power_prompts + "32");
    expect_output(run_wired("powercalc", "2\n", {.nonblocking = true, .one_byte_at_a_time = true}),
                  power_prompts + invalid);
}

// The reader goes while the program waits for room in the pipe: the write
// made again ends it by SIGPIPE, as a blocking one does, with nothing said.
TEST(NonBlocking, OutputWhoseReaderLeaves)
{
    if (tested_build().windows || tested_build().web)
        GTEST_SKIP() << "Windows has no SIGPIPE, nor node";
    const Outcome r = run_wired("testmenu", long_chain().input,
                                {.output = Output::reader_leaves,
                                 .input = Input::file,
                                 .nonblocking = true,
                                 .pause = 300ms});
    EXPECT_EQ(r.signal, SIGPIPE);
    EXPECT_EQ(r.err, "");
}

// Another writer takes the room that poll said was there: the write waits
// again.
TEST(NonBlocking, OutputSharedWithAnotherWriter)
{
    if (tested_build().web)
        GTEST_SKIP() << host_streams_only;
    const Outcome r =
        run_wired("testmenu", long_chain().input, {.output = Output::shared_pipe, .pause = 300ms});
    expect_output(r, long_chain().output);
}

// Another reader takes the bytes that poll said were there: the read waits
// again, and the input has not ended.
TEST(NonBlocking, InputWhoseBytesAnotherReaderTakes)
{
    if (tested_build().web)
        GTEST_SKIP() << host_streams_only;
    const Outcome r = run_wired("powercalc", "2 5\n",
                                {.nonblocking = true, .pause = 300ms, .stolen_wakeups = true});
    expect_output(r, power_prompts + "32");
}

// A signal caught without SA_RESTART interrupts reads and writes, which
// are made again; on non-blocking streams it interrupts the wait in poll
// too.
TEST(Signals, InterruptedReadsAndWritesGoOn)
{
    if (tested_build().windows || tested_build().web || !tested_build().emulator.empty())
        GTEST_SKIP() << "the library preloaded into the program is built for this Linux";
    for (const bool nonblocking : {false, true}) {
        const Outcome r =
            run_wired("testmenu", long_chain().input,
                      {.nonblocking = nonblocking, .pause = 100ms, .interrupted = true});
        expect_output(r, long_chain().output);
    }
    // The end of the input after an interrupted read is the end, at once:
    // the errno that the interruption left is no reason to read again.
    expect_output(run_wired("powercalc", "2 ", {.pause = 100ms, .interrupted = true}),
                  power_prompts + invalid);
}

TEST(Input, AnswersThatComeAByteAtATime)
{
    const Outcome r = run_wired("citytemp", "Lisboa Porto 10\n", {.one_byte_at_a_time = true});
    expect_output(r, city_prompts + winner + "57.5: classificacao suficiente");
}

TEST(Input, PipedInWithTheOutputOnATerminal)
{
    if (tested_build().windows)
        GTEST_SKIP() << "Wine takes a Linux terminal for a console of the program's own";
    expect_output(run_wired("powercalc", "2 5\n", {.output = Output::terminal}),
                  power_prompts + "32\n");
}

// The size of text as the program writes it: on Windows, with CR LF.
long long size_written(const std::string &text)
{
    const auto lines = std::count(text.begin(), text.end(), '\n');
    return static_cast<long long>(text.size()) + (tested_build().windows ? lines : 0);
}

struct ReadFailure {
    std::string name;
    Input input;
};

const std::vector<ReadFailure> read_failures = {
    {"write_end_of_a_pipe", Input::write_end},
    {"directory", Input::directory},
    {"write_only", Input::write_only},
};

void PrintTo(const ReadFailure &f, std::ostream *os)
{
    *os << f.name;
}

class InputFails : public testing::TestWithParam<ReadFailure> {};

// Standard input that cannot be read: the input ends at once, with no byte
// taken for an answer, and that is said as a failed write is, with status 1.
TEST_P(InputFails, SaysSoAndEnds)
{
    const Outcome r = run_wired("citytemp", "", {.input = GetParam().input});
    EXPECT_EQ(r.out, first_city + invalid);
    EXPECT_EQ(r.err, cannot_read);
    EXPECT_TRUE(r.finished && r.exited);
    EXPECT_EQ(r.status, 1);
}

INSTANTIATE_TEST_SUITE_P(All, InputFails, testing::ValuesIn(read_failures), by_case_name());

struct Failure {
    std::string name;
    Wiring wiring;
};

const std::vector<Failure> failures = {
    {"full_device", {.output = Output::full_device}},
    {"closed", {.output = Output::closed}},
    {"reader_gone", {.output = Output::reader_gone, .sigpipe_ignored = true}},
    // Standard output the read end of a pipe: nothing can be written to it.
    {"read_end_of_a_pipe", {.output = Output::read_end}},
    // Past the menu, when some answers have been taken.
    {"file_full_after_the_menu",
     {.output = Output::small_file,
      .input = Input::file,
      .file_limit = size_written(menu_with_exit)}},
};

void PrintTo(const Failure &f, std::ostream *os)
{
    *os << f.name;
}

class OutputFails : public testing::TestWithParam<Failure> {};

// One line on standard error and status 1, at once, after the first write
// that failed; nothing is written after what fitted, and what the program
// had read and not taken stays in the file.
TEST_P(OutputFails, SaysSoOnceAndEnds)
{
    const std::string &input = long_chain().input;
    const Wiring &wiring = GetParam().wiring;
    if (tested_build().web && wiring.output == Output::small_file)
        GTEST_SKIP() << host_streams_only;
    const Outcome r = run_wired("testmenu", input, wiring);
    EXPECT_EQ(r.err, cannot_write);
    EXPECT_TRUE(r.finished && r.exited);
    EXPECT_EQ(r.status, 1);
    if (wiring.output == Output::small_file) {
        EXPECT_EQ(r.out, menu_with_exit);
        const std::size_t taken = input.size() - r.left.size();
        EXPECT_LT(taken, 1U << 16) << "the bytes read ahead came back";
        EXPECT_GT(taken, 20U);
        EXPECT_EQ(r.left, input.substr(taken));
        EXPECT_EQ(r.left[0], ' ') << "the answer taken last was taken whole";
    }
}

INSTANTIATE_TEST_SUITE_P(All, OutputFails, testing::ValuesIn(failures), by_case_name());

// The last text fails as the program ends: the answers that powercalc did not
// take are still there for the next program.
TEST(OutputFailsAtTheEnd, LeavesTheRestForTheNextProgram)
{
    if (tested_build().web)
        GTEST_SKIP() << host_streams_only;
    const Outcome r = run_wired(
        "powercalc", "2 5 0,5\n",
        {.output = Output::small_file, .input = Input::file, .file_limit = size_written(base)});
    EXPECT_EQ(r.out, base);
    EXPECT_EQ(r.err, cannot_write);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.left, " 0,5\n");
}

// Standard error fails too: nothing can say so, but the program ends at
// once all the same, with status 1.
TEST(OutputFailsAtTheEnd, WithStandardErrorClosed)
{
    const Outcome r = run_wired("testmenu", long_chain().input,
                                {.output = Output::full_device, .error_closed = true});
    EXPECT_TRUE(r.finished && r.exited);
    EXPECT_EQ(r.status, 1);
}

// With SIGPIPE as a shell leaves it, `testmenu | head -c 20` ends as Unix
// programs do: by the signal, with nothing said.
TEST(OutputFailsAtTheEnd, ReaderGoneEndsByTheSignal)
{
    if (tested_build().windows || tested_build().web)
        GTEST_SKIP() << "Windows has no SIGPIPE, nor node";
    const Outcome r = run_wired("testmenu", long_chain().input, {.output = Output::reader_gone});
    EXPECT_EQ(r.signal, SIGPIPE);
    EXPECT_EQ(r.err, "");
}

} // namespace
