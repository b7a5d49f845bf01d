// How the programs use standard input and output beyond the dialog's bytes:
// answers piped ahead cost few writes, and a file's unread answers stay for
// the next program that reads it.
#include "harness.h"
#include "texts.h"

#include <gtest/gtest.h>

using namespace text;

namespace {

// Output is flushed before a read must wait, not before every read: 3000
// answers piped ahead are answered in writes of the output buffer's size.
TEST(Buffering, AnswersSentAheadCostFewWrites)
{
    if (tested_build().windows)
        GTEST_SKIP() << "Linux counts the writes";
    std::string input = "2 3";
    std::string output = choice + number + "\n3";
    for (int k = 0; k < 3000; k++) {
        input += " 2000000000";
        output += number;
    }
    // From a file, which gives each read all that it asks for.
    const Outcome r = run_in_turn({"paritycount"}, input)[0];
    expect_output(r, output + number + invalid);
    EXPECT_GT(r.writes, 0);
    EXPECT_LE(r.writes, static_cast<long long>(r.out.size() / 4096 + 4));
}

struct InTurn {
    std::string name;
    std::string input;
    std::string first; // what powercalc writes
    std::string then;  // what energyclass writes after it
};

const std::vector<InTurn> in_turn = {
    {"next_line", "2 5\n0,5\n", power_prompts + "32", value + energy_class + "A"},
    {"same_line", "2\n5 0.75 1\n", power_prompts + "32", value + energy_class + "B"},
    {"crlf", "2\r\n5\r\n0,25\r\n", power_prompts + "32", value + energy_class + "A+"},
    // Far past the first program's read ahead.
    {"past_a_buffer", "3 4" + std::string(200000, ' ') + "1,01\n", power_prompts + "81",
     value + "\nErro! Valor nao pode ser acima de 1"},
    // What ended a failed read is still there.
    {"after_a_failed_read", "x\n", base + invalid, value + invalid},
    {"nothing_left", "2 5", power_prompts + "32", value + invalid},
};

class InTurnOnOneFile : public testing::TestWithParam<InTurn> {};

TEST_P(InTurnOnOneFile, NextProgramReadsOn)
{
    const InTurn &t = GetParam();
    const std::vector<Outcome> r = run_in_turn({"powercalc", "energyclass"}, t.input);
    expect_output(r[0], t.first);
    expect_output(r[1], t.then);
}

INSTANTIATE_TEST_SUITE_P(All, InTurnOnOneFile, testing::ValuesIn(in_turn),
                         [](const testing::TestParamInfo<InTurn> &test) {
                             return test.param.name;
                         });

} // namespace
