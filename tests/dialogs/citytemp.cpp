// citytemp: the score of two cities' average temperature.
#include "exercise_tests.h"
#include "inputs.h"
#include "texts.h"

#include <gtest/gtest.h>

using namespace std::string_literals;
using namespace text;

namespace {

std::string city(const std::string &result)
{
    return city_prompts + result;
}

const std::string sufficient = ": classificacao suficiente";
const std::string good = ": classificacao de bom";
const std::string very_good = ": classificacao de muito bom";

const std::vector<Row> dialogs = {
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

// As a menu runs it, after its code and its welcome.
const std::vector<Row> from_menu = {
    {"city", "\nLisboa\nPorto\n10\n", city_prompts + winner + "57.5: classificacao suficiente"},
    {"city_typed_ahead", " Lisboa Porto 19\n",
     city_prompts + winner + "104.5: classificacao de bom"},
    {"city_comma", " Lisboa Porto 18,5\n", city_prompts + winner + "101.8: classificacao de bom"},
    {"city_comma_below_20", " Lisboa Porto 19,9\n",
     city_prompts + winner + "109.4: classificacao de bom"},
    {"city_comma_below_15", " Lisboa Porto 14,9\n",
     city_prompts + winner + "85.7: classificacao suficiente"},
    {"city_temperature_not_a_number", " Faro Braga quente\n", city_prompts + invalid},
    {"city_end_of_input", " Lisboa\n", first_city + second_city + invalid},
};

[[maybe_unused]] const bool added = add_exercise({"citytemp", from_menu, "Lisboa Porto ", true});

INSTANTIATE_TEST_SUITE_P(citytemp, Exercise, testing::ValuesIn(table("citytemp", dialogs)),
                         dialog_name);

} // namespace
