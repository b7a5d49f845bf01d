// Real numbers of more than a billion digits, sent as a stream: a run of
// digits and an exponent that cancels it meet exactly, however long the run.
// These take seconds of processor time each; CI runs them once (label long).
#include "harness.h"
#include "texts.h"

#include <gtest/gtest.h>

using namespace text;

namespace {

struct LongDialog {
    std::string program;
    std::string name;
    Stream input;
    std::string output;
};

const std::vector<LongDialog> dialogs = {
    // 5 followed by 1.2e9 zeros, times 10^-1200000001, is exactly 0.5.
    {"energyclass",
     "point_far_behind",
     {"5", '0', 1'200'000'000, "e-1200000001\n"},
     value + energy_class + "A"},
    // About 10^-300000001: it rounds to 0, not to an infinity.
    {"energyclass",
     "point_far_ahead",
     {"0.", '0', 1'500'000'000, "25e1200000000\n"},
     value + energy_class + "A+"},
    {"citytemp",
     "point_far_behind",
     {"Lisboa Porto 2", '0', 1'200'000'000, "e-1200000000\n"},
     city_prompts + winner + "11.5: classificacao suficiente"},
    {"citytemp",
     "point_far_ahead",
     {"Lisboa Porto 0,", '0', 1'500'000'000, "2e1500000002\n"},
     city_prompts + winner + "175.0: classificacao de muito bom"},
};

void PrintTo(const LongDialog &d, std::ostream *os)
{
    *os << d.program << " " << d.name;
}

class LongReal : public testing::TestWithParam<LongDialog> {};

TEST_P(LongReal, ReadsToItsExactValue)
{
    const LongDialog &d = GetParam();
    expect_output(run_program(d.program, d.input, std::chrono::minutes(2)), d.output);
}

INSTANTIATE_TEST_SUITE_P(All, LongReal, testing::ValuesIn(dialogs),
                         [](const testing::TestParamInfo<LongDialog> &test) {
                             return test.param.program + "_" + test.param.name;
                         });

} // namespace
