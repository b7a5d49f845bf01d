// energyclass: the energy class of a value from 0 to 1.
#include "exercise_tests.h"
#include "inputs.h"
#include "texts.h"

#include <gtest/gtest.h>

using namespace std::string_literals;
using namespace text;

namespace {

std::string energy(const std::string &result)
{
    return value + result;
}

const std::string below_0 = "\nErro! Valor nao pode ser abaixo de 0";
const std::string above_1 = "\nErro! Valor nao pode ser acima de 1";

const std::vector<Row> dialogs = {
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

// As a menu runs it, after its code and its welcome.
const std::vector<Row> from_menu = {
    {"energy_class", "\n0.5\n", value + energy_class + "A"},
    {"energy_below_0", "\n-0.01\n", value + "\nErro! Valor nao pode ser abaixo de 0."},
    {"energy_not_a_number", " abc\n", value + invalid},
    {"energy_above_1", "\n1.01\n", value + "\nErro! Valor nao pode ser acima de 1."},
    {"energy_sign_ends_the_code", "-0.5\n", value + "\nErro! Valor nao pode ser abaixo de 0."},
    {"energy_comma", " 0,5\n", value + energy_class + "A"},
    // 0 and -0 are no value below 0: the menu's own test for it is apart.
    {"energy_zero", " 0\n", value + energy_class + "A+"},
    {"energy_minus_zero", " -0\n", value + energy_class + "A+"},
    {"energy_comma_a_plus_top", " 0,25\n", value + energy_class + "A+"},
    {"energy_comma_a_bottom", " 0,26\n", value + energy_class + "A"},
    {"energy_comma_below_0", " -0,01\n", value + "\nErro! Valor nao pode ser abaixo de 0."},
    {"energy_comma_above_1", " 1,01\n", value + "\nErro! Valor nao pode ser acima de 1."},
};

[[maybe_unused]] const bool added = add_exercise({"energyclass", from_menu, "", true});

INSTANTIATE_TEST_SUITE_P(energyclass, Exercise, testing::ValuesIn(table("energyclass", dialogs)),
                         dialog_name);

} // namespace
