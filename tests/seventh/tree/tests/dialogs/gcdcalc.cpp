// gcdcalc: the greatest common divisor of two whole numbers.
#include "exercise_tests.h"
#include "texts.h"

#include <gtest/gtest.h>

using namespace text;

namespace {

const std::string first = "\nInsira o primeiro numero inteiro: ";
const std::string second = "\nInsira o segundo numero inteiro: ";
const std::string gcd = first + second + "\nMaximo divisor comum: ";

const std::vector<Row> dialogs = {
    {"twelve_and_eighteen", "12\n18\n", gcd + "6"},
    {"coprime", "35 64\n", gcd + "1"},
    {"negative", "-12 18\n", gcd + "6"},
    {"zero_and_zero", "0 0\n", gcd + "0"},
    // The magnitude of the least int does not fit an int.
    {"int_min_and_zero", "-2147483648 0\n", gcd + "2147483648"},
    {"second_not_a_number", "12 doze\n", first + second + invalid},
    {"end_before_first", "", first + invalid},
};

// As a menu runs it, after its code and its welcome.
const std::vector<Row> from_menu = {
    {"gcd", " 12 18\n", gcd + "6"},
    {"gcd_end_of_input", " 12\n", first + second + invalid},
};

[[maybe_unused]] const bool added = add_exercise({"gcdcalc", from_menu, "12 "});

INSTANTIATE_TEST_SUITE_P(gcdcalc, Exercise, testing::ValuesIn(table("gcdcalc", dialogs)),
                         dialog_name);

} // namespace
