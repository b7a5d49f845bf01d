// Runs of digits and of a word's bytes, which the console finds a block at a
// time, of eight or 32 bytes: a run that ends at each of the 32 places of a
// block, at any byte that can end it, within the input's first 64 KiB and
// across its end, and one that begins in the last bytes of a full read.
// Each long run is answered as the same answer spelt short is, which the
// console reads a byte at a time.
#include "harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The bytes that may come after a run: white space, NUL, the neighbours of
// the digits and of the letters, the bytes of 0x80 and above (those of 0xFA
// and above carry when a byte is added to), the decimal point and comma, and
// the letters of an exponent.
std::string ends_of_runs()
{
    std::string ends = " \t\n\v\f\r";
    ends += '\0';
    ends += "/:;?@[`{\x7f,.eE!";
    for (int c : {0x80, 0x9f, 0xa0, 0xc3, 0xe0, 0xf9})
        ends += static_cast<char>(c);
    for (int c = 0xfa; c <= 0xff; c++)
        ends += static_cast<char>(c);
    return ends;
}

// One kind of run as citytemp reads it: the answers before it, what leads
// up to the bytes found eight at a time, and the run of length bytes with
// the byte after it and the answers that follow.
struct Form {
    const char *name;
    std::string before;
    std::string lead;
    std::string (*run)(std::size_t length, char after);
};

const std::vector<Form> forms = {
    // A city's name, kept up to 253 bytes and the rest taken unkept: ended
    // by white space, or going on into the next answer. That is a name of
    // more than seven bytes: the eight bytes from a blank after the run hold
    // no other blank.
    {"word", "", "",
     [](std::size_t length, char after) {
         return std::string(length, 'x') + after + "Barcelona 10\n";
     }},
    // Zeros before the point, which say nothing but where it stands.
    {"zeros", "Lisboa Porto ", "",
     [](std::size_t length, char after) { return std::string(length, '0') + after + "15\n"; }},
    // Digits past the 800 that are kept, which change only the rounding; an
    // exponent after them shows whether the byte after them ended them.
    {"dropped_digits", "Lisboa Porto ", "0," + std::string(800, '1'),
     [](std::size_t length, char after) {
         const bool exponent = after == 'e' || after == 'E';
         return std::string(length, '1') + after + (exponent ? "1\n" : "e1\n");
     }},
};

std::string dialog_of(const std::string &answers)
{
    const Outcome r = run_in_turn({"citytemp"}, answers)[0];
    EXPECT_TRUE(ended_cleanly(r) && r.err.empty()) << "stderr: " << r.err;
    return r.out;
}

// Every case on this processor; elsewhere, where a run costs many times
// more, a few: the same code, built by another compiler, is compared with
// this build's by the differential test too.
bool every_case()
{
    const Build &build = tested_build();
    return !build.windows && !build.web && build.emulator.empty();
}

TEST(EightAtATime, LongRunsAnsweredAsShortOnes)
{
    // Elsewhere, a few kinds of byte, each at one place of the block in turn,
    // in a run that the buffer's end cuts.
    const std::string ends = every_case() ? ends_of_runs() : std::string(" \0\x80\xfa", 4);
    std::size_t k = 0;
    for (const Form &form : forms) {
        const std::size_t lead = form.before.size() + form.lead.size();
        for (const char after : ends) {
            const std::string expected = dialog_of(form.before + form.lead + form.run(1, after));
            for (std::size_t place = 0; place < 32; place++) {
                if (!every_case() && k++ % 32 != place)
                    continue;
                // A run in the buffer, and one that the buffer's end cuts.
                const std::size_t length = 40 + place;
                for (const std::size_t start : {lead, (std::size_t{1} << 16) - 13 - place}) {
                    if (!every_case() && start == lead)
                        continue;
                    const std::string answers = form.before + std::string(start - lead, ' ') +
                                                form.lead + form.run(length, after);
                    EXPECT_EQ(dialog_of(answers), expected)
                        << form.name << ", " << length << " bytes from " << start << ", then byte "
                        << static_cast<int>(static_cast<unsigned char>(after));
                }
            }
        }
    }
}

// A run that begins in the last bytes of a full read, fewer than eight, and
// goes on in the next read: nothing past the bytes read is looked at.
TEST(EightAtATime, RunsFromTheLastBytesOfARead)
{
    for (const Form &form : forms) {
        const std::size_t lead = form.before.size() + form.lead.size();
        const std::string expected = dialog_of(form.before + form.lead + form.run(1, ' '));
        for (std::size_t left = 1; left <= 8; left++) {
            if (!every_case() && left % 4 != 2)
                continue;
            const std::size_t start = (std::size_t{1} << 16) - left;
            const std::string answers =
                form.before + std::string(start - lead, ' ') + form.lead + form.run(24, ' ');
            EXPECT_EQ(dialog_of(answers), expected)
                << form.name << ", 24 bytes from " << left << " before the read's end";
        }
    }
}

// A zero before other digits is a run of one zero, however many digits
// follow it in the buffer; the first 0 of a number is taken before the
// run, as it may start a hex float.
TEST(EightAtATime, AZeroBeforeOtherDigits)
{
    for (std::size_t length = 7; length < 17; length += every_case() ? 1U : 5U) {
        const std::string answer =
            std::string(length, '7') + "e-" + std::to_string(length - 2) + "\n";
        EXPECT_EQ(dialog_of("Lisboa Porto 00" + answer), dialog_of("Lisboa Porto " + answer))
            << length << " digits";
    }
}

// Bytes below 0x21 that are not white space, and others that a block's
// first test may stop at, are a word's bytes like any other, whether white
// space comes right after them in the same block or later; each at every
// place of a block, in the input's first 64 KiB and where its end cuts the
// word.
TEST(EightAtATime, OddBytesInAWord)
{
    const std::string expected = dialog_of("y Porto 10\n");
    const std::string odd =
        every_case() ? std::string("\0\x01\x08\x0e\x1f\x7f\x80\xff", 8) : std::string("\0\x1f", 2);
    for (const char c : odd) {
        for (std::size_t place = 0; place < 32; place += every_case() ? 1U : 7U) {
            for (const std::size_t gap : {std::size_t{0}, std::size_t{1}, std::size_t{20}}) {
                for (const std::size_t start : {std::size_t{0}, (std::size_t{1} << 16) - 20}) {
                    const std::string word = std::string(32 + place, 'x') + c +
                                             std::string(gap, 'x') + c + std::string(gap, 'x');
                    const std::string answers = std::string(start, ' ') + word + " Porto 10\n";
                    EXPECT_EQ(dialog_of(answers), expected)
                        << "byte " << static_cast<int>(static_cast<unsigned char>(c)) << " at "
                        << place << ", " << gap << " after, from " << start;
                }
            }
        }
    }
}

// A word cut where it is kept: 253 bytes and a few more, in one read, and
// across the end of a full one, half of it in each.
TEST(EightAtATime, WordsAroundTheirKeptLength)
{
    const std::string expected = dialog_of("y Porto 10\n");
    for (std::size_t length = 250; length < 262; length += every_case() ? 1U : 3U) {
        const std::string answers = std::string(length, 'y') + " Porto 10\n";
        EXPECT_EQ(dialog_of(answers), expected) << length << " bytes";
        const std::string across = std::string((std::size_t{1} << 16) - length / 2, ' ') + answers;
        EXPECT_EQ(dialog_of(across), expected) << length << " bytes across a read's end";
    }
}

} // namespace
