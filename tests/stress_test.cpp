// Thousands of generated inputs per program, hostile ones among them: each
// run must end within two seconds of processor time with status 0, write
// nothing to standard error and no more output than its input can account
// for; but for answers that start as UTF-16, which are refused with their
// line and status 1.
#include "harness.h"
#include "inputs.h"
#include "texts.h"

#include <gtest/gtest.h>

namespace {

class Stress : public testing::TestWithParam<std::string> {};

TEST_P(Stress, AnyInputEndsCleanly)
{
    std::mt19937 rng(20261220);
    for (int k = 0; k < 2000; k++) {
        const std::string input = generated_input(rng);
        const Outcome r = run_program(GetParam(), input, std::chrono::seconds(2));
        const bool utf16 = text::starts_as_utf16(input);
        const bool clean = r.finished && r.exited && r.status == (utf16 ? 1 : 0) &&
                           r.err == (utf16 ? text::utf16_refused : "") &&
                           r.out.size() <= 1024 + 64 * input.size();
        ASSERT_TRUE(clean) << "case " << k << ", input of " << input.size()
                           << " bytes: " << testing::PrintToString(input.substr(0, 200))
                           << "\nfinished " << r.finished << ", flooded " << r.flooded
                           << ", status " << r.status << ", output " << r.out.size()
                           << " bytes, stderr: " << r.err;
    }
}

INSTANTIATE_TEST_SUITE_P(All, Stress, testing::ValuesIn(program_names()),
                         [](const testing::TestParamInfo<std::string> &test) {
                             return test.param;
                         });

} // namespace
