// Answers in a file as Windows' editors save it: a UTF-8 byte-order mark at
// its start is skipped; UTF-16 is refused, as answers that cannot be read.
#include "harness.h"
#include "texts.h"
#include "wiring.h"

#include <gtest/gtest.h>

using namespace text;

namespace {

const std::string mark = "\xef\xbb\xbf";

// The ASCII text in UTF-16 with its mark, as PowerShell 5.1's > writes it,
// or big-endian.
std::string utf16(const std::string &text, bool big_endian = false)
{
    std::string bytes = big_endian ? "\xfe\xff" : "\xff\xfe";
    for (const char c : text)
        bytes += big_endian ? std::string{'\0', c} : std::string{c, '\0'};
    return bytes;
}

struct AnswerFile {
    std::string name;
    std::string program;
    std::string input;
    std::string output;
    std::string error = {};
    int status = 0;
};

const std::vector<AnswerFile> answer_files = {
    {"mark_energyclass", "energyclass", mark + "0,3\r\n", value + energy_class + "A"},
    {"mark_powercalc", "powercalc", mark + "2\r\n5\r\n", power_prompts + "32"},
    {"mark_testmenu", "testmenu", mark + "2000\r\nLisboa\r\nPorto\r\n10\r\n",
     menu_with_exit + welcome("citytemp") + city_prompts + winner +
         "57.5: classificacao suficiente"},
    {"mark_alone", "energyclass", mark, value + invalid},
    // Only at the very start: anywhere else the mark is bytes of an answer.
    {"mark_after_an_answer", "powercalc", "2\n" + mark + "5\n", power_prompts + invalid},
    {"mark_after_white_space", "energyclass", " " + mark + "0,3\n", value + invalid},
    {"start_of_a_mark", "energyclass", mark.substr(0, 2) + "0,3\n", value + invalid},
    {"utf16", "energyclass", utf16("0,3\r\n"), value + invalid, utf16_refused, 1},
    {"utf16_big_endian", "powercalc", utf16("2\r\n5\r\n", true), base + invalid, utf16_refused, 1},
    {"utf16_testmenu", "testmenu", utf16("2000\r\n"), menu_with_exit + invalid_option,
     utf16_refused, 1},
};

void PrintTo(const AnswerFile &f, std::ostream *os)
{
    *os << f.name;
}

class AnswerFiles : public testing::TestWithParam<AnswerFile> {};

TEST_P(AnswerFiles, Dialog)
{
    const AnswerFile &f = GetParam();
    const Outcome r = run_program(f.program, f.input);
    EXPECT_EQ(r.out, f.output);
    EXPECT_EQ(r.err, f.error);
    EXPECT_TRUE(r.finished && r.exited);
    EXPECT_EQ(r.status, f.status);
}

INSTANTIATE_TEST_SUITE_P(All, AnswerFiles, testing::ValuesIn(answer_files), by_case_name());

// The mark told apart when it comes a byte at a time, as from a slow pipe.
TEST(AnswerFile, MarkThatComesAByteAtATime)
{
    expect_output(run_wired("energyclass", mark + "0,3\r\n", {.one_byte_at_a_time = true}),
                  value + energy_class + "A");
}

// A program that refuses UTF-16 takes nothing of the file: the next one
// finds it whole, and refuses it too.
TEST(AnswerFile, Utf16LeftWholeForTheNextProgram)
{
    if (tested_build().web)
        GTEST_SKIP() << host_streams_only;
    const std::string file = utf16("0,3\r\n") + std::string(100000, ' ');
    for (const Outcome &r : run_in_turn({"energyclass", "energyclass"}, file)) {
        EXPECT_EQ(r.out, value + invalid);
        EXPECT_EQ(r.err, utf16_refused);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.left, file);
    }
}

} // namespace
