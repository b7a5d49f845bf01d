// paritycount: an odd counter stepped against the numbers typed.
#include "exercise_tests.h"
#include "texts.h"

#include <gtest/gtest.h>

using namespace text;

namespace {

const std::string choose_1_or_2 = "\nErro! Por favor escolha entre 1 e 2. Obrigado.";

const std::vector<Row> dialogs = {
    {"even_asks_nothing", "1\n", choice + "\n3"},
    {"even_never_reads_a_number", "1\n5\n", choice + "\n3"},
    {"odd_ends_on_other_number", "2\n4\n", choice + number + "\n3"},
    // Each pass steps its counter against the answers it reads.
    {"odd_passes_from_five", "2\n3\n2\n5\n2\n7\n",
     choice + number + "\n3" + number + number + "\n5" + number + number + "\n5"},
    // The counter loop asks while the counter is at most the number: 3 and 1
    // each ask once more.
    {"odd_counter_equal_to_number", "2 3 3 1 1\n",
     choice + number + "\n3" + number + number + number + "\n7"},
    {"odd_counter_asks_three_times", "2 3 2 5 9 9 0 9\n",
     choice + number + "\n3" + number + number + "\n5" + number + number + number + number + "\n9" +
         number + invalid},
    {"choice_five", "5\n", choice + choose_1_or_2},
    {"choice_zero", "0\n", choice + choose_1_or_2},
    {"choice_negative", "-1\n", choice + choose_1_or_2},
    {"choice_not_a_number", "par\n", choice + invalid},
    {"choice_past_int_max", "4294967297\n", choice + invalid},
    {"end_before_choice", "", choice + invalid},
    {"end_before_number", "2\n", choice + number + invalid},
    {"end_in_counter_loop", "2\n3\n", choice + number + "\n3" + number + invalid},
    {"text_in_counter_loop", "2\n3\nx\n", choice + number + "\n3" + number + invalid},
    {"number_not_a_number", "2\nx\n", choice + number + invalid},
};

// As a menu runs it, after its code and its welcome.
const std::vector<Row> from_menu = {
    // Each pass steps the counter against the previous pass's number, then reads.
    {"parity_even_chain", "\n1\n3\n7\n8\n",
     choice + number + "\n3" + number + "\n7" + number + "\n11"},
    {"parity_odd_same_chain", " 2 3 7 8\n",
     choice + number + "\n3" + number + "\n7" + number + "\n11"},
    {"parity_first_result_is_3", " 1 -50\n", choice + number + "\n3"},
    {"parity_choice_five", "\n5\n", choice + "\nErro! Por favor escolha 1 ou 2. Obrigado."},
    {"parity_choice_not_a_number", " x\n", choice + invalid},
    {"parity_end_of_input", " 1 3\n", choice + number + "\n3" + number + invalid},
};

[[maybe_unused]] const bool added = add_exercise({"paritycount", from_menu, "2 "});

INSTANTIATE_TEST_SUITE_P(paritycount, Exercise, testing::ValuesIn(table("paritycount", dialogs)),
                         dialog_name);

} // namespace
