// Another build of the programs, in the folder that DIALOG_DIFF_DIR names (a
// 32-bit x86 one, an ARM one under qemu-user, a portable one linked static,
// the Windows one under Wine, or the web one under node), must write the
// dialog of this build for every input, byte for byte: the hard real
// numbers in each place that reads one, then DIALOG_DIFF_CASES generated
// inputs (600 unless told).
// A Windows program reads only the input before its first Ctrl-Z.
#include "exercise_tests.h"
#include "harness.h"
#include "inputs.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct Reader {
    std::string program;
    std::string answers; // typed before the real number
    unsigned seed;       // of the generated inputs
};

// Each exercise, and each one that reads a real number as the menus run it,
// with the answers that lead to the read that the generated inputs feed: a
// real number, or a whole number from the same tokens.
std::vector<Reader> readers()
{
    std::vector<Reader> r;
    for (const ExerciseTests &e : exercises())
        r.push_back({e.program, e.answers, 0});
    for (const ExerciseTests &e : exercises()) {
        if (!e.reads_a_real)
            continue;
        for (const std::string &menu : menus())
            r.push_back(
                {menu, std::to_string(text::menu_item(e.program).code) + " " + e.answers, 0});
    }
    for (std::size_t k = 0; k < r.size(); k++)
        r[k].seed = static_cast<unsigned>(k + 1);
    return r;
}

// Each hard real ended by a line feed and by the end of input; or, with
// once, by one of them in turn, for Wine, which takes a good part of a second
// to start a program, and node, which takes a tenth.
std::vector<std::string> inputs(const Reader &reader, bool once)
{
    std::vector<std::string> r;
    for (std::size_t k = 0; k < hard_reals().size(); k++) {
        const std::string input = reader.answers + hard_reals()[k];
        if (!once || k % 2 == 0)
            r.push_back(input + "\n");
        if (!once || k % 2 == 1)
            r.push_back(input); // the end of input ends the token
    }
    const char *cases = std::getenv("DIALOG_DIFF_CASES");
    const int n = cases != nullptr ? std::atoi(cases) : 600;
    std::mt19937 rng(reader.seed);
    for (int k = 0; k < n; k++)
        r.push_back(generated_input(rng));
    return r;
}

void PrintTo(const Reader &reader, std::ostream *os)
{
    *os << reader.program << " after \"" << reader.answers << "\"";
}

// The other build, and this one; with no other build the tests are skipped.
class Differential : public testing::TestWithParam<Reader> {
  protected:
    void SetUp() override
    {
        const char *dir = std::getenv("DIALOG_DIFF_DIR");
        if (dir == nullptr)
            GTEST_SKIP() << "DIALOG_DIFF_DIR names no other build";
        other = build_in(dir);
    }

    // The input as this build is to read it: a Windows one stops at Ctrl-Z.
    std::string as_read(const std::string &input) const
    {
        return other.windows ? input.substr(0, input.find('\x1a')) : input;
    }

    Build other;
    const Build native = build_in(PROGRAM_DIR);
};

// The other build wrote what this one did, on standard output and on
// standard error, and ended by itself with the same status.
testing::AssertionResult same(const std::string &what, const std::string &input,
                              const Outcome &want, const Outcome &got)
{
    if (got.out == want.out && got.err == want.err && got.finished && got.exited &&
        got.status == want.status)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << what << ", input of " << input.size()
                                       << " bytes: " << testing::PrintToString(input.substr(0, 200))
                                       << "\nthis build:  " << testing::PrintToString(want.out)
                                       << "\nother build: " << testing::PrintToString(got.out)
                                       << "\nstatus " << got.status << ", stderr " << got.err;
}

TEST_P(Differential, SameDialogAsThisBuild)
{
    const std::string &program = GetParam().program;
    for (const std::string &input : inputs(GetParam(), other.windows || other.web)) {
        const Outcome want = run_program(program, as_read(input), std::chrono::seconds(5), native);
        const Outcome got = run_program(program, input, std::chrono::seconds(5), other);
        ASSERT_TRUE(same(program, input, want, got));
    }
}

// What a program leaves unread in a file stays there for the next one: after
// a tenth of the hard reals, energyclass reads on from the same place.
TEST_P(Differential, NextProgramReadsOnAlike)
{
    if (other.web)
        GTEST_SKIP() << host_streams_only;
    const std::vector<std::string> programs = {GetParam().program, "energyclass"};
    for (std::size_t k = 0; k < hard_reals().size(); k += 10) {
        const std::string input = GetParam().answers + hard_reals()[k] + " 0,5 1\n";
        const std::vector<Outcome> want = run_in_turn(programs, as_read(input), native);
        const std::vector<Outcome> got = run_in_turn(programs, input, other);
        for (std::size_t p = 0; p < programs.size(); p++)
            ASSERT_TRUE(same(programs[p] + " after " + programs[0], input, want[p], got[p]));
    }
}

INSTANTIATE_TEST_SUITE_P(All, Differential, testing::ValuesIn(readers()),
                         [](const testing::TestParamInfo<Reader> &test) {
                             std::string name = test.param.program;
                             return name + "_" + std::to_string(test.index);
                         });

} // namespace
