// Thousands of generated inputs per program, hostile ones among them: each
// run must end promptly with status 0, write nothing to standard error and no
// more output than its input can account for.
#include "harness.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Pieces that inputs are made of: answers of every kind the programs ask for,
// numbers at and past the 32-bit limits, and bytes that no answer has; NUL
// bytes are mixed in besides.
const std::vector<std::string> pieces = {
    // answers
    "1", "2", "3", "5", "7", "10", "100", "1000", "2000", "10000", "0", "-0", "-1", "18.18", "0.25",
    "0.255", "Lisboa",
    // limits and beyond
    "2147483647", "2147483648", "-2147483648", "-2147483649", "99999999999999999999", "nan", "inf",
    "-inf", "1e99999", "0x1p3",
    // broken tokens and bytes
    "1e", "+", "-", ".", "\xff\xfe\xc3",
    // white space
    "\r\n", "\v", "\f", "\t", " ", "\n"};

std::string generate(std::mt19937 &rng)
{
    std::string s;
    const auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
    };
    switch (pick(20)) {
    case 0: // random bytes
        for (std::size_t k = pick(200); k > 0; k--)
            s += static_cast<char>(pick(256));
        return s;
    case 1:
        return std::string(300000, 'a') + " 10\n";
    case 2:
        return std::string(5000, '9') + " " + std::string(5000, '7') + "\n";
    default: // a stream of answers, cut anywhere
        for (std::size_t k = pick(40); k > 0; k--) {
            s += pieces[pick(pieces.size())];
            s += pick(3) == 0 ? "" : " ";
            if (pick(20) == 0)
                s += '\0';
        }
        return s.substr(0, pick(s.size() + 1));
    }
}

class Stress : public testing::TestWithParam<const char *> {};

TEST_P(Stress, AnyInputEndsCleanly)
{
    std::mt19937 rng(20261220);
    for (int k = 0; k < 2000; k++) {
        const std::string input = generate(rng);
        const Outcome r = run_program(GetParam(), input, std::chrono::seconds(1));
        const bool clean = r.finished && r.exited && r.status == 0 && r.err.empty() &&
                           r.out.size() <= 1024 + 64 * input.size();
        ASSERT_TRUE(clean) << "case " << k << ", input of " << input.size()
                           << " bytes: " << testing::PrintToString(input.substr(0, 200))
                           << "\nfinished " << r.finished << ", status " << r.status << ", output "
                           << r.out.size() << " bytes, stderr: " << r.err;
    }
}

INSTANTIATE_TEST_SUITE_P(All, Stress,
                         testing::Values("powercalc", "energyclass", "paritycount", "citytemp",
                                         "testmenu", "quickmenu"),
                         [](const testing::TestParamInfo<const char *> &test) {
                             return std::string(test.param);
                         });

} // namespace
