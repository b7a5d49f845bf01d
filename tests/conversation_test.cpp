// Dialogs held as a person holds them: each answer is typed only once its
// prompt is showing, so a prompt left in the output buffer stalls the test.
// Through a pipe the output is the dialog's alone; on a terminal the program
// ends its last line, so that the shell's prompt starts on a line of its own.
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
     {menu_with_exit, "1000\n", welcome("paritycount") + choice, "1\n", number, "3\n",
      "\n3" + number, "4\n", "\n7"}},
    {"quickmenu",
     "menu_city",
     {menu_without_exit, "2000\n", welcome("citytemp") + first_city, "Faro\n", second_city,
      "Braga\n", temperature, "10\n", winner + "57.5: classificacao suficiente"}},
};

// Ctrl-D at the start of a line ends a terminal's input.
const std::vector<Conversation> on_terminal_only = {
    {"energyclass", "ctrl_d", {value, "\x04", invalid}},
    {"citytemp", "ctrl_d_after_a_city", {first_city, "Lisboa\n", second_city, "\x04", invalid}},
    // Ctrl-D after a word hands the word over; a second one ends the input,
    // and it stays ended.
    {"citytemp",
     "ctrl_d_ends_a_word",
     {first_city, "Lisboa\x04", "", "\x04", second_city + invalid}},
};

void PrintTo(const Conversation &c, std::ostream *os)
{
    *os << c.program << " " << c.name;
}

void expect_shown(const Conversation &c, Wire wire)
{
    const bool on_terminal = wire != Wire::pipe;
    const Outcome r = converse(c.program, c.turns, wire);
    ASSERT_FALSE(r.flooded) << "stopped for writing more than any dialog does";
    std::string shown;
    for (std::size_t k = 0; k < c.turns.size(); k += 2)
        shown += c.turns[k];
    EXPECT_FALSE(r.stalled) << "waited in vain for a prompt; shown so far:\n" << r.out;
    EXPECT_EQ(r.out, on_terminal ? shown + "\n" : shown);
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(ended_cleanly(r));
}

class Conversations : public testing::TestWithParam<Conversation> {};

TEST_P(Conversations, PromptShowsBeforeEachAnswer)
{
    expect_shown(GetParam(), Wire::pipe);
}

INSTANTIATE_TEST_SUITE_P(All, Conversations, testing::ValuesIn(conversations), by_case_name());

class Terminal : public testing::TestWithParam<Conversation> {};

TEST_P(Terminal, LastLineEnds)
{
    if (tested_build().windows)
        GTEST_SKIP() << "Wine takes a Linux terminal for a console of the program's own";
    expect_shown(GetParam(), Wire::terminal);
}

std::vector<Conversation> terminal_conversations()
{
    std::vector<Conversation> all = conversations;
    all.insert(all.end(), on_terminal_only.begin(), on_terminal_only.end());
    return all;
}

INSTANTIATE_TEST_SUITE_P(All, Terminal, testing::ValuesIn(terminal_conversations()),
                         by_case_name());

// A terminal that another program left in non-canonical mode with VMIN 0
// reads nothing, at once, until an answer is typed: that is no end of input.
const std::vector<Conversation> on_idle_terminal = {
    {"energyclass", "energy_class", {value, "0.75\n", energy_class + "B"}},
    {"powercalc", "power", {base, "2\n", exponent, "5\n", "32"}},
};

class IdleTerminal : public testing::TestWithParam<Conversation> {};

TEST_P(IdleTerminal, WaitsForTheAnswer)
{
    if (tested_build().windows || tested_build().web)
        GTEST_SKIP() << "the terminal is read by Wine or node there";
    expect_shown(GetParam(), Wire::idle_terminal);
}

INSTANTIATE_TEST_SUITE_P(All, IdleTerminal, testing::ValuesIn(on_idle_terminal), by_case_name());

} // namespace
