// The two menu programs: their codes, and each exercise in its menu wording.
#include "harness.h"
#include "texts.h"

#include <gtest/gtest.h>

using namespace text;

namespace {

// The exercises as both menus run them, after the menu and its prompt.
const std::vector<Row> exercises = {
    {"power", "10\n2\n5\n", welcome(1) + power_prompts + "32"},
    {"power_typed_ahead", "10 3 4\n", welcome(1) + power_prompts + "81"},
    {"power_end_of_input", "10 2\n", welcome(1) + power_prompts + invalid},
    {"energy_class", "100\n0.5\n", welcome(2) + value + energy_class + "A"},
    {"energy_below_0", "100\n-0.01\n",
     welcome(2) + value + "\nErro! Valor nao pode ser abaixo de 0."},
    {"energy_not_a_number", "100 abc\n", welcome(2) + value + invalid},
    {"energy_above_1", "100\n1.01\n",
     welcome(2) + value + "\nErro! Valor nao pode ser acima de 1."},
    {"energy_sign_ends_the_code", "100-0.5\n",
     welcome(2) + value + "\nErro! Valor nao pode ser abaixo de 0."},
    {"energy_comma", "100 0,5\n", welcome(2) + value + energy_class + "A"},
    // 0 and -0 are no value below 0: the menu's own test for it is apart.
    {"energy_zero", "100 0\n", welcome(2) + value + energy_class + "A+"},
    {"energy_minus_zero", "100 -0\n", welcome(2) + value + energy_class + "A+"},
    {"energy_comma_a_plus_top", "100 0,25\n", welcome(2) + value + energy_class + "A+"},
    {"energy_comma_a_bottom", "100 0,26\n", welcome(2) + value + energy_class + "A"},
    {"energy_comma_below_0", "100 -0,01\n",
     welcome(2) + value + "\nErro! Valor nao pode ser abaixo de 0."},
    {"energy_comma_above_1", "100 1,01\n",
     welcome(2) + value + "\nErro! Valor nao pode ser acima de 1."},
    // Each pass steps the counter against the previous pass's number, then reads.
    {"parity_even_chain", "1000\n1\n3\n7\n8\n",
     welcome(3) + choice + number + "\n3" + number + "\n7" + number + "\n11"},
    {"parity_odd_same_chain", "1000 2 3 7 8\n",
     welcome(3) + choice + number + "\n3" + number + "\n7" + number + "\n11"},
    {"parity_first_result_is_3", "1000 1 -50\n", welcome(3) + choice + number + "\n3"},
    {"parity_choice_five", "1000\n5\n",
     welcome(3) + choice + "\nErro! Por favor escolha 1 ou 2. Obrigado."},
    {"parity_choice_not_a_number", "1000 x\n", welcome(3) + choice + invalid},
    {"parity_end_of_input", "1000 1 3\n", welcome(3) + choice + number + "\n3" + number + invalid},
    {"city", "2000\nLisboa\nPorto\n10\n",
     welcome(4) + city_prompts + winner + "57.5: classificacao suficiente"},
    {"city_typed_ahead", "2000 Lisboa Porto 19\n",
     welcome(4) + city_prompts + winner + "104.5: classificacao de bom"},
    {"city_comma", "2000 Lisboa Porto 18,5\n",
     welcome(4) + city_prompts + winner + "101.8: classificacao de bom"},
    {"city_comma_below_20", "2000 Lisboa Porto 19,9\n",
     welcome(4) + city_prompts + winner + "109.4: classificacao de bom"},
    {"city_comma_below_15", "2000 Lisboa Porto 14,9\n",
     welcome(4) + city_prompts + winner + "85.7: classificacao suficiente"},
    {"city_temperature_not_a_number", "2000 Faro Braga quente\n",
     welcome(4) + city_prompts + invalid},
    {"city_end_of_input", "2000 Lisboa\n", welcome(4) + first_city + second_city + invalid},
};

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
// the exercises after its menu.
std::vector<Dialog> menu_table(const std::string &program, const std::string &menu,
                               const std::string &reply, std::vector<Row> rows)
{
    for (const Answer &a : not_offered)
        rows.push_back({a.name, a.input, menu + reply});
    for (const Row &e : exercises)
        rows.push_back({e.name, e.input, menu + e.output});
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
