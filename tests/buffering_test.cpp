// How the programs use standard input and output beyond the dialog's bytes:
// answers piped ahead cost few writes, and a file's unread answers, and the
// rest of a token read in part, stay for the next program that reads it.
#include "harness.h"
#include "texts.h"

#include <gtest/gtest.h>

using namespace text;

namespace {

// Output is flushed before each read of standard input, not before each
// answer: 3000 answers piped ahead, all in one read, are answered in writes
// of the output buffer's size.
TEST(Buffering, AnswersSentAheadCostFewWrites)
{
    if (tested_build().windows)
        GTEST_SKIP() << "Linux counts the writes";
    if (tested_build().web)
        GTEST_SKIP() << host_streams_only;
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
    EXPECT_LE(r.writes, static_cast<long long>(r.out.size() / 65536 + 4));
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
    if (tested_build().web)
        GTEST_SKIP() << host_streams_only;
    const InTurn &t = GetParam();
    const std::vector<Outcome> r = run_in_turn({"powercalc", "energyclass"}, t.input);
    expect_output(r[0], t.first);
    expect_output(r[1], t.then);
}

INSTANTIATE_TEST_SUITE_P(All, InTurnOnOneFile, testing::ValuesIn(in_turn), by_case_name());

// What a real number's token takes, as scanf takes it: the longest start
// that can still become a number. The rest is the next program's.
struct Token {
    std::string name;
    std::string input;
    std::string answer; // what energyclass writes after its prompt
    std::string left;
};

const std::string above_one_text = "\nErro! Valor nao pode ser acima de 1";

const std::vector<Token> tokens = {
    {"infinity", "infinity x", above_one_text, " x"},
    {"infinity_cut_short", "infinit x", above_one_text, " x"},
    {"infinity_in_capitals", "INFINITYx", above_one_text, "x"},
    {"nan_with_its_letters", "nan(abc_1) x", invalid, " x"},
    {"nan_unclosed", "nan(abc x", invalid, " x"},
    {"nan_with_every_letter", "nan(azAZ_09) x", invalid, " x"},
    {"exponent_of_zero", "0e5 x", energy_class + "A+", " x"},
    {"exponent_without_digits", "1ex", energy_class + "B-", "x"},
    {"second_comma", "0,5,3", energy_class + "A", ",3"},
    {"lone_sign", "-x", invalid, "x"},
    // Far more digits than are kept, then a byte just past the digits.
    {"long_decimal_run", "0." + std::string(900, '3') + ":x", energy_class + "A", ":x"},
    {"long_hex_run", "0x" + std::string(900, 'a') + "p-3600 x", energy_class + "B", " x"},
    // Past the kept digits, the bytes just below and just above the digits
    // end the run; an exponent after them is no part of the number.
    {"slashes_after_dropped_digits", std::string(801, '1') + std::string(15, '/') + "e-900 x",
     above_one_text, std::string(15, '/') + "e-900 x"},
    {"colons_after_dropped_digits", std::string(801, '9') + ":;<=>?:;<=>?:;<e-900 x",
     above_one_text, ":;<=>?:;<=>?:;<e-900 x"},
    // A whole block of the byte just above them, which one wrong constant
    // of a block's test would take for digits.
    {"colons_alone_after_dropped_digits", std::string(801, '9') + std::string(40, ':') + "e-900 x",
     above_one_text, std::string(40, ':') + "e-900 x"},
    // Digits up to the end of a full read; what the next read begins with
    // ends them.
    {"digits_to_the_end_of_a_read", "0," + std::string((1 << 16) - 2, '1') + "/1234567\n",
     energy_class + "A+", "/1234567\n"},
};

class TokenOnOneFile : public testing::TestWithParam<Token> {};

TEST_P(TokenOnOneFile, LeavesTheRest)
{
    if (tested_build().web)
        GTEST_SKIP() << host_streams_only;
    const Token &t = GetParam();
    const Outcome r = run_in_turn({"energyclass"}, t.input)[0];
    expect_output(r, value + t.answer);
    EXPECT_EQ(r.left, t.left);
}

INSTANTIATE_TEST_SUITE_P(All, TokenOnOneFile, testing::ValuesIn(tokens), by_case_name());

// A city's name that fills a file's first read: the blank that the next read
// begins with ends it, and the next name is the word after that blank.
TEST(NameOnOneFile, FillsTheFirstRead)
{
    if (tested_build().web)
        GTEST_SKIP() << host_streams_only;
    const Outcome r = run_in_turn({"citytemp"}, std::string(1 << 16, 'x') + " abcdefgh 21\n")[0];
    expect_output(r, city_prompts + winner + "183.8: classificacao de muito bom");
    EXPECT_EQ(r.left, "\n");
}

} // namespace
