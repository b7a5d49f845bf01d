/*
 * Builds test input in two ways: random input drawn from a generator the caller owns, and a fixed
 * list of real-number spellings. Random input is mostly pieces of the table below strung together,
 * now and then raw bytes or one oversized line. The fixed list combines written-out tokens with
 * strings computed at run time, among them the exact decimal digits of 2^-1075, worked out by
 * integer arithmetic so that no floating-point rounding touches them. The list is made once and
 * shared by its callers, while random input depends on the state the generator is in.
 */
#include "inputs.h"

#include <string>

namespace {

// Pieces that inputs are made of: answers of every kind the programs ask for,
// numbers at and past the 32-bit limits, and bytes that no answer has; NUL
// bytes are mixed in besides.
const std::vector<std::string> pieces = {
    // answers
    "1", "2", "3", "5", "7", "10", "100", "1000", "2000", "10000", "0", "-0", "-1", "18.18", "0.25",
    "0.255", "Lisboa",
    // limits and beyond
    "2147483647", "2147483648", "-2147483648", "-2147483649", "99999999999999999999", "nan", "inf",
    "-inf", "1e99999", "0x1p3",
    // broken tokens and bytes
    "1e", "+", "-", ".", ",", "0,5", "18,5", "1,5,3", "0x", "nan(", "\xff\xfe\xc3", "\x1a",
    // white space
    "\r\n", "\v", "\f", "\t", " ", "\n"};

} // namespace

// Each draw advances the caller's generator, so adding, removing or reordering one changes what a
// given seed yields from there on.
std::string generated_input(std::mt19937 &rng)
{
    std::string s;
    // Gives 0 to n - 1, so n must be at least 1: with 0 the upper bound would wrap round to the
    // largest size_t.
    const auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
    };
    // Cases 0, 1 and 2 come up once in 20 each, the stream of answers 17 times in 20.
    switch (pick(20)) {
    case 0: // random bytes
        for (std::size_t k = pick(200); k > 0; k--)
            s += static_cast<char>(pick(256));
        return s;
    case 1:
        return std::string(300000, 'a') + " 10\n";
    case 2:
        return std::string(5000, '9') + " " + std::string(5000, '7') + "\n";
    default: // a stream of answers, cut anywhere
        for (std::size_t k = pick(40); k > 0; k--) {
            s += pieces[pick(pieces.size())];
            // One time in three no space follows, so neighbours fuse into new tokens: "1e" and "5"
            // become "1e5".
            s += pick(3) == 0 ? "" : " ";
            // Appended as a char, since the string literal "\0" would add nothing.
            if (pick(20) == 0)
                s += '\0';
        }
        // The + 1 lets the whole string through and keeps the range valid when no piece was drawn;
        // a cut may fall inside a piece.
        return s.substr(0, pick(s.size() + 1));
    }
}

// Keeps 5^k as decimal digits and multiplies by 5 until k is 1075.
std::string least_double_halved()
{
    // 2^-1075 = 5^1075 / 10^1075, with the digits of 5^1075 worked out here.
    std::vector<int> digits = {1}; // least significant first
    for (int k = 0; k < 1075; k++) {
        int carry = 0;
        for (int &d : digits) {
            // At most 9 * 5 + 4 = 49, so the carry stays below 5. From 25, held as {5, 2}: 25
            // leaves 5 and carries 2, then 12 leaves 2 and carries 1, which is appended: {5, 2,
            // 1}, or 125.
            const int v = d * 5 + carry;
            d = v % 10;
            carry = v / 10;
        }
        for (; carry > 0; carry /= 10)
            digits.push_back(carry % 10);
    }
    // Dividing by 10^1075 takes 1075 decimal places; 752 digits leave 323 zeros in front. In
    // small, 2^-4 = 625 / 10^4 needs one zero: 0.0625.
    std::string s = "0." + std::string(1075 - digits.size(), '0');
    for (auto d = digits.rbegin(); d != digits.rend(); ++d)
        s += static_cast<char>('0' + *d);
    return s;
}

const std::vector<std::string> &hard_reals()
{
    static const std::vector<std::string> reals = [] {
        // Its last digit is 5, so putting 4 and a run of nines there lands just below the tie,
        // while zeros and a final 1 land just above it.
        const std::string tie = least_double_halved();
        // Long entries can have short values: 19999 zeros and "2e20001" make 20. The last entry is
        // two literals because "\x1a1" would be read as one escape.
        std::vector<std::string> r = {
            // band bounds, with a point and with a comma
            "0",
            "-0",
            "+0",
            "0.25",
            "0,25",
            "0.26",
            "0,26",
            "0.5",
            "0.51",
            "0,51",
            "0.75",
            "0.76",
            "1",
            "1,0",
            "-0.01",
            "-0,01",
            "1.01",
            "1,01",
            "0.255",
            "0,505",
            "15",
            "20",
            "14,5",
            "14.7",
            "14,9",
            "19,5",
            "19.7",
            "19,9",
            "18,5",
            "18.18",
            "18.181818",
            "1e2",
            "17.9",
            // comma and point
            ",5",
            ".5",
            "5.",
            "5,",
            "-,5",
            "+.5",
            "1,5,3",
            "0.5.5",
            "0..5",
            ".,5",
            "0,5.",
            // halfway values, and their neighbours of any length
            above_quarter,
            above_half,
            above_three_quarters,
            above_one,
            below_15,
            below_20,
            above_quarter + std::string(30000, '0') + "1",
            above_one + std::string(5000, '0') + "1",
            below_15 + std::string(30000, '0'),
            below_15.substr(0, below_15.size() - 1) + "4" + std::string(30000, '9'),
            "14.9999995231628417968749999999",
            "19.9999990463256835937500000001",
            "-" + tie,
            "-" + tie + std::string(30000, '0'),
            "-" + tie + std::string(30000, '0') + "1",
            "-" + tie.substr(0, tie.size() - 1) + "4" + std::string(30000, '9'),
            "0.75000000000000005551115123125882",
            "0.50000000000000005551115123125882",
            "00.25000000000000002775557561562991",
            "1.00000000000000011103",
            "-2.470328229206232721e-324",
            "2.4703282292062328e-324",
            "5e-324",
            "1e-400",
            // long digit strings
            "0." + std::string(19999, '0') + "2e20001",
            "0," + std::string(29999, '0') + "5e30000",
            "1" + std::string(30000, '0') + "e-30000",
            std::string(30000, '0') + "25e-2",
            std::string(5000, '9'),
            "0." + std::string(30000, '9'),
            "0," + std::string(30000, '3'),
            std::string(400, '1') + "e-399",
            // exponents
            "2.5e-1",
            "2,5E-1",
            "1e",
            "1e+",
            "1e-",
            "1E+0",
            "1e0000000000000000000000000001",
            "1e-99999999999999999999",
            "1e99999999999999999999",
            "1e99999",
            "-1e99999",
            // hex floats
            "0x1p-1",
            "0x.8p0",
            "0X1P-2",
            "0x1,8p-1",
            "0x",
            "0xp",
            "0xP",
            "0x.",
            "0x.p1",
            "0x1p",
            "0x1p99999",
            "0x1p-99999",
            "-0x1p-1075",
            "0x1.fffffffffffff8p-1",
            "0x1.00000000000008p0",
            "0x" + std::string(5000, '0') + "4p-4",
            "0x0." + std::string(300, '0') + "1p1200",
            // nan and inf
            "nan",
            "NaN",
            "-nan",
            "nan()",
            "nan(12)",
            "nan(a_B9)",
            "nan(",
            "nan(1 2)",
            "nanx",
            "inf",
            "INF",
            "-inf",
            "+inf",
            "infinity",
            "InFiNiTy",
            "infinit",
            "infx",
            "in",
            "i",
            "n",
            "na",
            // signs and words that are no number
            "+",
            "-",
            "+-1",
            "-+1",
            "--1",
            ".",
            ",",
            "e5",
            ".e5",
            "abc",
            "0.5abc",
            "100ergs",
            // Ctrl-Z, which ends the input on Windows
            "0,5\x1a",
            "0\x1a.5",
            "\x1a"
            "1",
        };
        return r;
    }();
    return reals;
}
