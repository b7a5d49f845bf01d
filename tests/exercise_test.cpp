// The exercise programs, one table of dialogs each.
#include "harness.h"
#include "inputs.h"
#include "texts.h"

#include <gtest/gtest.h>

using namespace std::string_literals;
using namespace text;

namespace {

// Takes the place of the result when power returns false, so it follows both prompts. The nearest
// pair of rows is 46340 squared, 2147395600, which fits, and 46341 squared, 2147488281, which is
// past 2147483647.
const std::string too_big = "\nErro! O resultado nao cabe num inteiro de 32 bits.";

// Where the prompts stop tells which answer failed: base + invalid for the base, power_prompts +
// invalid for the exponent. In "12abc" the base takes 12 and the exponent starts at "abc", so both
// prompts show. The range is checked after each multiplication, so -2 to the 31 still gives
// -2147483648, while 2 to the 31 fails on its last step and 2 to the 2147483647 stops at that same
// step. Bases -1, 0 and 1 never leave the range, so their huge exponents would show a loop that
// runs to the end as a timeout.
const std::vector<Row> powercalc = {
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

// A halfway value, which ends in 5, with its last digit one less.
std::string short_of(const std::string &halfway)
{
    // "0.125" becomes "0.124", and the 30000 nines that the callers append make it 0.124999...,
    // below the halfway value by one unit of the last digit. The last character is replaced
    // whatever it is, so the argument has to end in 5 for this to hold.
    return halfway.substr(0, halfway.size() - 1) + "4";
}

// One prompt comes before every outcome, a failed read included, because the program asks a single
// question.
std::string energy(const std::string &result)
{
    return value + result;
}

// Zero itself is in range, and so is -0: a tiny negative value that rounds to -0 gets class A+,
// while one that rounds to the least negative double gets this message.
const std::string below_0 = "\nErro! Valor nao pode ser abaixo de 0";
// The bound is inclusive, so 1 is still class B-. Infinity and numbers too large for a double,
// such as 1e99999, end here too and not at the invalid answer.
const std::string above_1 = "\nErro! Valor nao pode ser acima de 1";

const std::vector<Row> energyclass = {
    {"zero", "0\n", energy(energy_class + "A+")},
    {"a_plus_top", "0.25\n", energy(energy_class + "A+")},
    {"a_bottom", "0.26\n", energy(energy_class + "A")},
    {"a_top", "0.5\n", energy(energy_class + "A")},
    {"b_bottom", "0.51\n", energy(energy_class + "B")},
    {"b_top", "0.75\n", energy(energy_class + "B")},
    {"b_minus_bottom", "0.76\n", energy(energy_class + "B-")},
    {"one", "1\n", energy(energy_class + "B-")},
    {"negative_zero", "-0\n", energy(energy_class + "A+")},
    {"below_zero", "-0.01\n", energy(below_0)},
    {"above_one", "1.01\n", energy(above_1)},
    // A value between two bands takes the band above it.
    {"gap_above_a_plus", "0.255\n", energy(energy_class + "A")},
    {"gap_above_a", "0.505\n", energy(energy_class + "B")},
    {"gap_above_b", "0.755\n", energy(energy_class + "B-")},
    {"just_above_a", "0.50005\n", energy(energy_class + "B")},
    {"just_above_b", "0.75005\n", energy(energy_class + "B-")},
    // Read as a double: a float would round these onto the bounds.
    {"just_above_a_plus", "0.2500000001\n", energy(energy_class + "A")},
    {"just_above_one", "1.00000001\n", energy(above_1)},
    {"exponent_notation", "2.5e-1\n", energy(energy_class + "A+")},
    {"hex_float", "0x1p-1\n", energy(energy_class + "A")},
    {"hex_digit_a", "0x.a\n", energy(energy_class + "B")},
    {"hex_digit_f", "0x.f\n", energy(energy_class + "B-")},
    {"hex_digit_capital_a", "0x.A\n", energy(energy_class + "B")},
    {"hex_digit_capital_f", "0x.F\n", energy(energy_class + "B-")},
    {"underflow_is_zero", "1e-400\n", energy(energy_class + "A+")},
    {"overflow_is_above", "1e99999\n", energy(above_1)},
    {"infinity", "inf\n", energy(above_1)},
    {"infinity_in_capitals", "INFINITY\n", energy(above_1)},
    {"minus_infinity", "-inf\n", energy(below_0)},
    {"not_a_number", "nan\n", energy(invalid)},
    {"text", "abc\n", energy(invalid)},
    {"end_of_input", "", energy(invalid)},
    // A decimal comma reads as the point, once per number.
    {"comma_a", "0,5\n", energy(energy_class + "A")},
    {"comma_a_plus_top", "0,25\n", energy(energy_class + "A+")},
    {"comma_a_bottom", "0,26\n", energy(energy_class + "A")},
    {"comma_below_zero", "-0,01\n", energy(below_0)},
    {"comma_above_one", "1,01\n", energy(above_1)},
    {"comma_first", ",5\n", energy(energy_class + "A")},
    {"second_comma_ends_number", "1,5,3\n", energy(above_1)},
    // The longest start of the token that is a number is the value.
    {"number_then_text", "0.5abc\n", energy(energy_class + "A")},
    {"number_then_more_answers", "0.5 9\n", energy(energy_class + "A")},
    {"exponent_without_digits", "100ergs\n", energy(above_1)},
    {"hex_prefix_alone", "0x\n", energy(energy_class + "A+")},
    {"hex_prefix_then_p", "0xp\n", energy(energy_class + "A+")},
    {"nan_with_chars", "nan(12)\n", energy(invalid)},
    {"nan_then_text", "nanx\n", energy(invalid)},
    {"inf_then_text", "infx\n", energy(above_1)},
    {"start_of_inf", "in\n", energy(invalid)},
    {"lone_minus", "-\n", energy(invalid)},
    {"lone_point", ".\n", energy(invalid)},
    {"lone_comma", ",\n", energy(invalid)},
    // Halfway between two doubles rounds to the even one, below; any digit
    // that is not 0, however far on, rounds up.
    {"halfway_above_a_plus", above_quarter + "\n", energy(energy_class + "A+")},
    {"past_halfway_above_a_plus", above_quarter + std::string(30000, '0') + "1\n",
     energy(energy_class + "A")},
    {"halfway_above_a", above_half + std::string(30000, '0') + "\n", energy(energy_class + "A")},
    {"past_halfway_above_a", above_half + "1\n", energy(energy_class + "B")},
    // A digit that is not 0, far past the last that a halfway value has, then
    // more zeros than one read takes: it is still past halfway.
    {"past_halfway_then_a_read_of_zeros",
     above_half + std::string(1000, '0') + "1" + std::string(70000, '0') + "\n",
     energy(energy_class + "B")},
    {"halfway_above_b", above_three_quarters + "\n", energy(energy_class + "B")},
    {"past_halfway_above_b", above_three_quarters + "01\n", energy(energy_class + "B-")},
    {"halfway_above_one", above_one + "\n", energy(energy_class + "B-")},
    {"past_halfway_above_one", above_one + std::string(5000, '0') + "1\n", energy(above_1)},
    // -2^-1075 to all its 752 digits rounds to -0; only beyond it, to the
    // least negative double.
    {"minus_halfway_to_least", "-" + least_double_halved() + "\n", energy(energy_class + "A+")},
    {"minus_halfway_then_zeros", "-" + least_double_halved() + std::string(30000, '0') + "\n",
     energy(energy_class + "A+")},
    {"minus_past_halfway", "-" + least_double_halved() + std::string(30000, '0') + "1\n",
     energy(below_0)},
    // A negative value that rounds to the least double keeps its sign.
    {"minus_rounds_to_least", "-2.4703282292062328e-324\n", energy(below_0)},
    {"minus_short_of_halfway",
     "-" + short_of(least_double_halved()) + std::string(30000, '9') + "\n",
     energy(energy_class + "A+")},
    // Long tokens read to their exact value.
    {"long_zeros_after_point", "0." + std::string(19999, '0') + "5e19999\n",
     energy(energy_class + "A")},
    {"long_integer_then_exponent", "1" + std::string(30000, '0') + "e-30000\n",
     energy(energy_class + "B-")},
    {"long_leading_zeros", std::string(30000, '0') + "25e-2\n", energy(energy_class + "A+")},
    {"long_fraction", "0," + std::string(30000, '3') + "\n", energy(energy_class + "A")},
};

// Answers a choice that is a whole number in range but neither 1 nor 2. Text and numbers past 32
// bits get the invalid answer instead.
const std::string choose_1_or_2 = "\nErro! Por favor escolha entre 1 e 2. Obrigado.";

// In these rows a number equal to the figure just printed leads to more questions, and a different
// one ends the dialog: 3 against 3 goes on, 4 against 3 ends. In "2 3 2 5 9 9 0 9" the 3 and the 5
// both match, the counter loop takes 9, 9 and 0, and the last 9 matches the printed 9, so one more
// prompt appears and meets the end of input. The choice 4294967297 is 2^32 + 1, which would pass
// for choice 1 if it wrapped to 32 bits.
const std::vector<Row> paritycount = {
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

// For dialogs that get as far as the temperature, even if reading it then fails. Rows whose input
// ends sooner spell out their shorter run of prompts.
std::string city(const std::string &result)
{
    return city_prompts + result;
}

// The leading colon joins the class to the score before it. Scores under 100 take this class,
// negative ones and -inf included.
const std::string sufficient = ": classificacao suficiente";
// Starts at a stored score of 100 exactly: 18.181818 reaches it, while 18.18 gives 99.99, which
// prints as 100.0 but stays in the class below.
const std::string good = ": classificacao de bom";
// The lowest finite score with this class here is 175.0 and the highest one rated good is 110.0.
// No row falls between them, so the table does not fix where the class begins.
const std::string very_good = ": classificacao de muito bom";

const std::vector<Row> citytemp = {
    {"below_15", "Lisboa\nPorto\n10\n", city(winner + "57.5" + sufficient)},
    // A NUL byte is a byte of the name, not its end, nor the input's.
    {"nul_in_a_name", "Lis\0boa Porto 10\n"s, city(winner + "57.5" + sufficient)},
    {"nul_starts_a_name", "\0Lisboa Porto 10\n"s, city(winner + "57.5" + sufficient)},
    {"at_15", "Lisboa\nPorto\n15\n", city(winner + "82.5" + sufficient)},
    {"at_20", "Lisboa\nPorto\n20\n", city(winner + "175.0" + very_good)},
    {"at_18", "Lisboa\nPorto\n18\n", city(winner + "99.0" + sufficient)},
    {"at_19", "Lisboa\nPorto\n19\n", city(winner + "104.5" + good)},
    // Near the range bounds, and where each percentage shows in the figure.
    {"just_below_15", "Lisboa Porto 14.7\n", city(winner + "84.5" + sufficient)},
    {"just_below_20", "Lisboa Porto 19.7\n", city(winner + "108.3" + good)},
    {"fifteen_per_cent", "Lisboa Porto 1.8\n", city(winner + "10.3" + sufficient)},
    {"ten_per_cent", "Lisboa Porto 18.1817\n", city(winner + "100.0" + sufficient)},
    {"seventy_five_per_cent", "Lisboa Porto 20.6\n", city(winner + "180.2" + very_good)},
    {"seventy_five_per_cent_again", "Lisboa Porto 20.2\n", city(winner + "176.8" + very_good)},
    // Rated on the stored score, just below 100, not on the printed figure.
    {"just_below_100", "Lisboa\nPorto\n18.18\n", city(winner + "100.0" + sufficient)},
    {"exactly_100_is_good", "Lisboa\nPorto\n18.181818\n", city(winner + "100.0" + good)},
    {"negative", "Lisboa\nPorto\n-5\n", city(winner + "-28.8" + sufficient)},
    {"infinity", "Lisboa\nPorto\ninf\n", city(winner + "inf" + very_good)},
    {"minus_infinity", "Lisboa\nPorto\n-inf\n", city(winner + "-inf" + sufficient)},
    // Negative values that round to 0 give a score of -0.
    {"minus_zero_score", "Lisboa Porto -1e-50\n", city(winner + "-0.0" + sufficient)},
    {"minus_hex_zero_score", "Lisboa Porto -0x1p-150\n", city(winner + "-0.0" + sufficient)},
    {"overflow_is_infinity", "Lisboa\nPorto\n1e99999\n", city(winner + "inf" + very_good)},
    // A float whose adjusted value is beyond the float range.
    {"adjusted_beyond_the_range", "Lisboa Porto 3e38\n", city(winner + "inf" + very_good)},
    {"adjusted_below_the_range", "Lisboa Porto -3e38\n", city(winner + "-inf" + sufficient)},
    {"not_a_number", "Lisboa\nPorto\nnan\n", city("\nErro!\nErro!")},
    {"not_a_number_in_capitals", "Lisboa Porto NAN\n", city("\nErro!\nErro!")},
    {"start_of_nan", "Lisboa Porto na\n", city(invalid)},
    {"all_on_one_line", "Lisboa Porto 10\n", city(winner + "57.5" + sufficient)},
    // A blank ends a name wherever it falls: after a name of eight letters,
    // before one of more than seven; between names in capitals, whose bytes
    // are all below 0x5F as a blank's are.
    {"eight_letters_then_a_long_name", "Portugal Barcelona 20\n",
     city(winner + "175.0" + very_good)},
    {"names_in_capitals", "LISBOA PORTO 20\n", city(winner + "175.0" + very_good)},
    {"long_name_consumed_whole", std::string(300, 'x') + " Porto 10\n",
     city(winner + "57.5" + sufficient)},
    {"temperature_not_a_number", "Lisboa Porto quente\n", city(invalid)},
    {"comma_bom", "Lisboa Porto 18,5\n", city(winner + "101.8" + good)},
    {"comma_below_20", "Lisboa Porto 19,9\n", city(winner + "109.4" + good)},
    {"comma_below_15", "Lisboa Porto 14,9\n", city(winner + "85.7" + sufficient)},
    {"comma_in_a_name", "Lisboa,Porto Faro 10\n", city(winner + "57.5" + sufficient)},
    // Read straight to a float: through a double, the values just below
    // halfway would round onto it, and then up.
    {"halfway_below_15", "Lisboa Porto " + below_15 + "\n", city(winner + "82.5" + sufficient)},
    {"short_of_halfway_below_15", "Lisboa Porto 14.9999995231628417968749999999\n",
     city(winner + "86.2" + sufficient)},
    {"long_short_of_halfway_below_15",
     "Lisboa Porto " + short_of(below_15) + std::string(30000, '9'),
     city(winner + "86.2" + sufficient)},
    {"halfway_below_20", "Lisboa Porto " + below_20 + "\n", city(winner + "175.0" + very_good)},
    {"short_of_halfway_below_20", "Lisboa Porto 19.9999990463256835937499999999\n",
     city(winner + "110.0" + good)},
    // Ctrl-Z ends the input on Windows; elsewhere it is a byte of the name.
    {"ctrl_z_in_a_name", "Lisboa\x1aPorto 10\n", city(invalid), first_city + second_city + invalid},
    {"end_before_first_city", "", first_city + invalid},
    {"end_before_second_city", "Lisboa\n", first_city + second_city + invalid},
    {"end_before_temperature", "Lisboa Porto\n", city(invalid)},
};

// Holds no state: it exists to give the test its parameter, and the four tables share it.
class Exercise : public testing::TestWithParam<Dialog> {};

TEST_P(Exercise, Dialog)
{
    // Sends the whole input at once and compares the complete output, so a missing or extra prompt
    // fails as surely as a wrong result. It also wants an empty standard error and exit status 0.
    expect_dialog(GetParam());
}

// The string given to table picks the program to start and the second argument its rows, so the
// two have to agree. Row names become test names, as in powercalc/Exercise.Dialog/exponent_one,
// and have to be unique within a table and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(powercalc, Exercise, testing::ValuesIn(table("powercalc", powercalc)),
                         dialog_name);
// The prefix keeps equal row names apart: "infinity" and "not_a_number" are also rows of citytemp.
INSTANTIATE_TEST_SUITE_P(energyclass, Exercise,
                         testing::ValuesIn(table("energyclass", energyclass)), dialog_name);
// A new table needs its own instantiation like this one, with a prefix not yet used for Exercise;
// without it its rows never run.
INSTANTIATE_TEST_SUITE_P(paritycount, Exercise,
                         testing::ValuesIn(table("paritycount", paritycount)), dialog_name);
// This table has the one row with a separate Windows output, which expect_dialog picks when the
// tested build is a Windows one.
INSTANTIATE_TEST_SUITE_P(citytemp, Exercise, testing::ValuesIn(table("citytemp", citytemp)),
                         dialog_name);

} // namespace
