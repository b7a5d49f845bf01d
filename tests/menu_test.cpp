// The two menu programs: their codes, and each exercise in its menu wording.
#include "exercise_tests.h"
#include "harness.h"
#include "texts.h"

#include <gtest/gtest.h>

using namespace text;

namespace {

// Codes that neither menu offers, and answers that are no code: `testmenu`
// calls them invalid, `quickmenu` says goodbye.
struct Answer {
    std::string name;
    std::string input;
};

const std::vector<Answer> not_offered = {
    {"code_7", "7\n"},
    {"code_0", "0\n"},
    {"code_minus_10", "-10\n"},
    {"code_10000_not_offered", "10000\n"},
    {"code_20", "20\n"},
    {"code_past_int_max", "4294967306\n"},
    {"code_not_a_number", "dez\n"},
    {"end_of_input", ""},
};

// A menu's own rows, then the codes it does not offer with its reply, then
// each exercise's dialogs after its menu, its code and its welcome.
std::vector<Dialog> menu_table(const std::string &program, const std::string &menu,
                               const std::string &reply, std::vector<Row> rows)
{
    for (const Answer &a : not_offered)
        rows.push_back({a.name, a.input, menu + reply});
    for (const ExerciseTests &e : exercises()) {
        const std::string code = std::to_string(menu_item(e.program).code);
        for (const Row &r : e.from_menu)
            rows.push_back({r.name, code + r.input, menu + welcome(e.program) + r.output});
    }
    return table(program, rows);
}

const std::vector<Row> testmenu = {
    {"exit", "1\n", menu_with_exit + goodbye},
    {"exit_ignores_the_rest", "1 10 2 5\n", menu_with_exit + goodbye},
};

const std::vector<Row> quickmenu = {
    {"code_1_not_offered", "1\n", menu_without_exit + goodbye},
};

class Menu : public testing::TestWithParam<Dialog> {};

TEST_P(Menu, Dialog)
{
    expect_dialog(GetParam());
}

INSTANTIATE_TEST_SUITE_P(testmenu, Menu,
                         testing::ValuesIn(menu_table("testmenu", menu_with_exit, invalid_option,
                                                      testmenu)),
                         dialog_name);
INSTANTIATE_TEST_SUITE_P(quickmenu, Menu,
                         testing::ValuesIn(menu_table("quickmenu", menu_without_exit, goodbye,
                                                      quickmenu)),
                         dialog_name);

} // namespace
