// powercalc: a whole base raised to a whole exponent.
#include "exercise_tests.h"
#include "texts.h"

#include <gtest/gtest.h>

using namespace std::string_literals;
using namespace text;

namespace {

// Tables of typed input and the exact text expected back, for raising a whole base to a whole
// exponent with a 32-bit result. The first table is run against the program by itself, while the
// second goes to the shared exercise list as the dialogs seen from a menu. The expected text shows
// where reading stopped: a bad base gives only the base prompt and the error, but 12abc gives both
// prompts, since 12 is taken as the base and abc fails as the exponent. The limits are tried on
// both sides: 46340 squared is 2147395600 and fits, 46341 squared is 2147488281 and does not.
const std::vector<Row> dialogs = {
    {"two_to_the_five", "2\n5\n", power_prompts + "32"},
    {"three_to_the_four", "3\n4\n", power_prompts + "81"},
    {"exponent_one", "7\n1\n", power_prompts + "7"},
    {"negative_base", "-3\n3\n", power_prompts + "-27"},
    {"minus_one_squared", "-1 2\n", power_prompts + "1"},
    {"minus_one_cubed", "-1 3\n", power_prompts + "-1"},
    {"int_max_to_the_one", "2147483647 1\n", power_prompts + "2147483647"},
    {"zero_base", "0\n4\n", power_prompts + "0"},
    {"exponent_zero", "5\n0\n", power_prompts + "1"},
    {"zero_to_the_zero", "0\n0\n", power_prompts + "1"},
    {"largest_power_of_two", "2\n30\n", power_prompts + "1073741824"},
    {"smallest_int_fits", "-2\n31\n", power_prompts + "-2147483648"},
    {"int_min_to_the_one", "-2147483648\n1\n", power_prompts + "-2147483648"},
    {"square_just_fits", "46340\n2\n", power_prompts + "2147395600"},
    {"square_just_too_big", "46341\n2\n", power_prompts + too_big},
    {"two_to_the_31_too_big", "2\n31\n", power_prompts + too_big},
    {"int_min_squared_too_big", "-2147483648\n2\n", power_prompts + too_big},
    {"huge_exponent_two", "2\n2147483647\n", power_prompts + too_big},
    {"huge_exponent_one", "1\n2147483647\n", power_prompts + "1"},
    {"huge_exponent_zero", "0\n2147483647\n", power_prompts + "0"},
    {"huge_odd_exponent_minus_one", "-1\n2147483647\n", power_prompts + "-1"},
    {"huge_even_exponent_minus_one", "-1\n2147483646\n", power_prompts + "1"},
    {"negative_exponent", "2\n-1\n", power_prompts + "\nErro! O expoente nao pode ser negativo."},
    {"both_on_one_line", "2 5\n", power_prompts + "32"},
    {"leading_zeros_and_plus", "007 +2\n", power_prompts + "49"},
    {"every_white_space", "\t\v\f\r\n 2\r\n3\r\n", power_prompts + "8"},
    {"digits_then_text", "12abc\n", power_prompts + invalid},
    // The bytes after '9' and before '0' are not digits.
    {"colon_ends_a_number", "2 3:\n", power_prompts + "8"},
    {"slash_ends_a_number", "2/3\n", power_prompts + invalid},
    {"base_not_a_number", "abc\n", base + invalid},
    {"lone_sign", "- 3\n", base + invalid},
    {"base_past_int_max", "2147483648\n2\n", base + invalid},
    {"base_one_digit_past_int_max", "21474836470\n2\n", base + invalid},
    // The sign that ends the base begins the exponent.
    {"sign_ends_a_number", "2-3\n", power_prompts + "\nErro! O expoente nao pode ser negativo."},
    {"base_past_int_min", "-2147483649\n2\n", base + invalid},
    {"exponent_far_too_big", "2\n99999999999\n", power_prompts + invalid},
    {"end_before_base", "", base + invalid},
    {"end_before_exponent", "2\n", power_prompts + invalid},
};

// As a menu runs it, after its code and its welcome.
const std::vector<Row> from_menu = {
    {"power", "\n2\n5\n", power_prompts + "32"},
    {"power_typed_ahead", " 3 4\n", power_prompts + "81"},
    {"power_end_of_input", " 2\n", power_prompts + invalid},
};

// Called for its effect while static objects are initialised, so from_menu has to be defined above
// it. The "2 " answers the base prompt, so that the input the differential tests append is read as
// the exponent.
[[maybe_unused]] const bool added = add_exercise({"powercalc", from_menu, "2 "});

// Only the stand-alone dialogs become tests here; from_menu travels through add_exercise.
// Googletest needs the names from dialog_name to be unique in the suite, with only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(powercalc, Exercise, testing::ValuesIn(table("powercalc", dialogs)),
                         dialog_name);

} // namespace
