#include "exercise_tests.h"

#include "texts.h"

#include <algorithm>

namespace {

// The tests as the files add them, in the order of their static
// initialisation, which is no order of the exercises'.
std::vector<ExerciseTests> &added()
{
    static std::vector<ExerciseTests> all;
    return all;
}

} // namespace

bool add_exercise(const ExerciseTests &tests)
{
    added().push_back(tests);
    return true;
}

const std::vector<ExerciseTests> &exercises()
{
    static const std::vector<ExerciseTests> ordered = [] {
        std::vector<ExerciseTests> r;
        for (const text::MenuItem &item : text::menu_table) {
            const auto at = std::find_if(added().begin(), added().end(),
                                         [&](const auto &e) { return e.program == item.program; });
            if (at != added().end())
                r.push_back(*at);
        }
        return r;
    }();
    return ordered;
}

std::vector<std::string> menus()
{
    std::vector<std::string> r;
    for (const std::string &program : program_names())
        if (std::none_of(std::begin(text::menu_table), std::end(text::menu_table),
                         [&](const text::MenuItem &item) { return item.program == program; }))
            r.push_back(program);
    return r;
}

TEST_P(Exercise, Dialog)
{
    expect_dialog(GetParam());
}

// A file of tests/dialogs/ for each exercise of the build's table, which
// adds its tests once and under its program's name.
TEST(Exercises, EachHasItsTests)
{
    for (const text::MenuItem &item : text::menu_table) {
        const auto count = std::count_if(added().begin(), added().end(),
                                         [&](const auto &e) { return e.program == item.program; });
        EXPECT_EQ(count, 1) << "tests/dialogs/" << item.program << ".cpp adds " << item.program
                            << "'s tests with add_exercise, once";
    }
    EXPECT_EQ(added().size(), std::size(text::menu_table)) << "tests of a program not in the table";
}
