// Dialogs held as a person holds them: each answer is typed only once its
// prompt is showing, so a prompt left in the output buffer stalls the test.
#include "harness.h"
#include "texts.h"

#include <gtest/gtest.h>

using namespace text;

namespace {

struct Conversation {
    std::string program;
    std::string name;
    std::vector<std::string> turns; // output shown, answer typed, output shown, ...
};

const std::vector<Conversation> conversations = {
    {"powercalc", "power", {base, "2\n", exponent, "5\n", "32"}},
    // The second answer typed ahead is read without a wait; 32 follows the prompt.
    {"powercalc", "power_typed_ahead", {base, "2 5\n", exponent + "32"}},
    {"energyclass", "energy_class", {value, "0.75\n", energy_class + "B"}},
    {"paritycount",
     "parity",
     {choice, "2\n", number, "3\n", "\n3" + number, "2\n", number, "5\n", "\n5" + number, "1\n",
      number, "9\n", "\n5"}},
    {"citytemp",
     "city",
     {first_city, "Lisboa\n", second_city, "Porto\n", temperature, "20\n",
      winner + "175.0: classificacao de muito bom"}},
    {"testmenu",
     "menu_parity",
     {menu_with_exit, "1000\n", welcome(3) + choice, "1\n", number, "3\n", "\n3" + number, "4\n",
      "\n7"}},
    {"quickmenu",
     "menu_city",
     {menu_without_exit, "2000\n", welcome(4) + first_city, "Faro\n", second_city, "Braga\n",
      temperature, "10\n", winner + "57.5: classificacao suficiente"}},
};

void PrintTo(const Conversation &c, std::ostream *os)
{
    *os << c.program << " " << c.name;
}

class Conversations : public testing::TestWithParam<Conversation> {};

TEST_P(Conversations, PromptShowsBeforeEachAnswer)
{
    const Conversation &c = GetParam();
    const Outcome r = converse(c.program, c.turns);
    ASSERT_FALSE(r.flooded) << "stopped for writing more than any dialog does";
    std::string shown;
    for (std::size_t k = 0; k < c.turns.size(); k += 2)
        shown += c.turns[k];
    EXPECT_FALSE(r.stalled) << "waited in vain for a prompt; shown so far:\n" << r.out;
    EXPECT_EQ(r.out, shown);
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(r.finished && r.exited);
    EXPECT_EQ(r.status, 0);
}

INSTANTIATE_TEST_SUITE_P(All, Conversations, testing::ValuesIn(conversations),
                         [](const testing::TestParamInfo<Conversation> &test) {
                             return test.param.name;
                         });

} // namespace
