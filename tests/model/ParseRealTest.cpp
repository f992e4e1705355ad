/*
 * Checks how ParseReal reads a word as a number: the spellings it takes, the error for each kind
 * of bad word, the range and the rounding. Tables fix the spellings and messages, and two random
 * sweeps compare the results with std::from_chars. The range is narrower than a double's:
 * magnitudes below 2^-128 read as zero, and those from about 2^127 on raise OverflowError. The
 * seeds are fixed, so a failing word turns up again on the next run.
 */
#include "ModelFixture.h"
#include "RealNumbers.h"
#include "ReportErrors.h"

#include <charconv>
#include <cmath>
#include <random>
#include <string_view>
#include <vector>

using starfold::ParseReal;

struct RealCase {
    const char* name;
    std::string word;
    // Not looked at for the invalid words, whose rows just put 0.
    double value;
};

class ParseRealValid : public ::testing::TestWithParam<RealCase> { };

TEST_P(ParseRealValid, ReadsTheNumber)
{
    const double value = ParseReal(GetParam().word);
    EXPECT_EQ(value, GetParam().value);
    // -0.0 compares equal to 0, so the check above can't tell them apart; "-0", "-." and a tiny
    // negative number must all lose their sign.
    EXPECT_FALSE(std::signbit(value) && value == 0) << "negative zero";
}

// FarBelow has an exponent too large for 32 bits and must still end as zero. ManyDigits has its 1
// in the 47th decimal place, so the digits far behind the point must count for e47 to bring it
// back to 1.
INSTANTIATE_TEST_SUITE_P(Words, ParseRealValid,
    ::testing::Values(RealCase{"Integer", "12", 12}, RealCase{"Negative", "-3.5", -3.5},
        RealCase{"Plus", "+7", 7}, RealCase{"UpperExponent", "1E3", 1000},
        RealCase{"LowerExponent", "1e3", 1000}, RealCase{"Fraction", "0.125", 0.125},
        RealCase{"LonePoint", ".", 0}, RealCase{"PointFirst", ".5", 0.5},
        RealCase{"PointLast", "5.", 5}, RealCase{"PointWithExponent", ".e5", 0},
        RealCase{"NegativeExponent", "25e-1", 2.5}, RealCase{"SignedExponent", "2E+2", 200},
        RealCase{"Blanks", "  42  ", 42}, RealCase{"NegativeZero", "-0", 0},
        RealCase{"NegativePoint", "-.", 0}, RealCase{"LeadingZeros", "007.50", 7.5},
        RealCase{"NearTheLargest", "1.7e38", 1.7e38},
        RealCase{"LargestExactly", "170141183460314489226776631181521715200", 0x1.fffffffffep126},
        RealCase{"BelowTheSmallest", "1e-39", 0}, RealCase{"FarBelow", "-1e-99999999999", 0},
        RealCase{"ManyDigits", "0.00000000000000000000000000000000000000000000001e47", 1}),
    CaseName());

class ParseRealInvalid : public ::testing::TestWithParam<RealCase> { };

TEST_P(ParseRealInvalid, FailsWithTheWordInTheMessage)
{
    EXPECT_THROW_MSG(ParseReal(GetParam().word), starfold::ConversionError,
        "'" + GetParam().word + "' is not a valid floating point value");
}

// Blanks around a number are accepted, but not a tab or a blank inside. The last word is built
// with its length so that the NUL belongs to it, and its literal is split because \0 followed by 5
// would read as one octal escape.
INSTANTIATE_TEST_SUITE_P(Words, ParseRealInvalid,
    ::testing::Values(RealCase{"Empty", "", 0}, RealCase{"NotANumber", "N/A", 0},
        RealCase{"ThousandsSeparator", "1,000", 0}, RealCase{"Comma", "12,5", 0},
        RealCase{"SignOnly", "-", 0}, RealCase{"ExponentWithoutDigits", "1e", 0},
        RealCase{"ExponentSignOnly", "1e+", 0}, RealCase{"ExponentOnly", "e5", 0},
        RealCase{"Infinity", "inf", 0}, RealCase{"NaN", "nan", 0}, RealCase{"Hex", "0x10", 0},
        RealCase{"TwoPoints", "1.2.3", 0}, RealCase{"TwoSigns", "+-1", 0},
        RealCase{"Tab", "\t1", 0}, RealCase{"FormatDirectives", "%s%n", 0},
        RealCase{"InnerBlank", "1 2", 0},
        RealCase{"NulInTheWord",
            std::string("2.4\0"
                        "5",
                5),
            0}),
    CaseName());

TEST(ParseRealOverflow, AboveTheLargestValue)
{
    // The long integer is 2^127 - 1: below 2^127 itself, but it rounds up to it and so overflows.
    // The last two words have exponents beyond even a double's range.
    for (const char* word : {"1E39", "-1E39", "1.71e38", "170141183460469231731687303715884105727",
             "1e99999999999999", "2e4000"}) {
        SCOPED_TRACE(word);
        EXPECT_THROW_MSG(ParseReal(word), starfold::OverflowError, "Floating point overflow");
    }
}

TEST(ParseRealRounding, EveryWordReadsAsTheCorrectlyRoundedValue)
{
    // Up to 19 digits, a point anywhere, exponents both ways: short words take a shortcut,
    // long ones the full conversion, and both round as from_chars does.
    std::mt19937_64 random(11);
    for (int i = 0; i < 100000; ++i) {
        std::string word;
        const int digits = 1 + static_cast<int>(random() % 19);
        const int point = static_cast<int>(random() % (digits + 1));
        for (int d = 0; d < digits; ++d) {
            // A point at 0 or at the count of digits is never written, so those words are whole
            // numbers; with 5 digits and point 2 the word looks like "12.345".
            if (d == point && d > 0)
                word += '.';
            word += static_cast<char>('0' + random() % 10);
        }
        // Appended in place: a string built as "e" + exponent is a temporary that the
        // release build's optimiser takes for an overlapping copy (-Wrestrict).
        if (random() % 2) {
            word += 'e';
            // Exponents from -30 to 30; the cast comes before the subtraction because the random
            // value is unsigned and would wrap below zero.
            word += std::to_string(static_cast<int>(random() % 61) - 30);
        }
        double expected = 0;
        std::from_chars(word.data(), word.data() + word.size(), expected);
        // Skips words outside the range, and zeros with them; 1.7e38 lies a little under 2^127,
        // which is about 1.7014e38.
        if (expected < 0x1p-128 || expected >= 1.7e38)
            continue;
        ASSERT_EQ(ParseReal(word), expected) << word;
    }
}

TEST(ParseRealRounding, PlainWordsReadAsTheCorrectlyRoundedValueOrOverflow)
{
    // Words of the usual shape, "[+-]digits[.digits]": signs, leading zeros, a point first or
    // last, 15 and 16 significant digits, trailing zeros, 22 and 23 decimals, and magnitudes
    // up to the overflow and below the smallest value, where such words take the general path.
    std::mt19937_64 random(23);
    // Halfway between 2^127 - 2^87, the value of the LargestExactly row, and 2^127: from here on a
    // word rounds up out of range.
    const double overflowFrom = std::ldexp(1.0, 127) - std::ldexp(1.0, 86);
    for (int i = 0; i < 100000; ++i) {
        std::string word = std::vector<std::string>{"", "+", "-"}[random() % 3];
        const auto digitsOf = [&](std::size_t count, bool allZero) {
            for (std::size_t d = 0; d < count; ++d)
                word += allZero ? '0' : static_cast<char>('0' + random() % 10);
        };
        digitsOf(random() % 4 == 0 ? random() % 30 : random() % 3, true); // leading zeros
        // Up to 41 digits, while 2^127 has 39, so some words overflow; a count of 0 leaves the
        // part out, so even an empty word can arise.
        digitsOf(random() % 42, false);
        if (random() % 4 != 0) {
            word += '.';
            // Up to 44 zeros after the point take some words below 2^-128, about 2.9e-39.
            const std::size_t zeros = random() % 3 == 0 ? random() % 45 : random() % 2;
            digitsOf(zeros, true);
            digitsOf(random() % 25, false);
            digitsOf(random() % 3 == 0 ? random() % 6 : 0, true); // trailing zeros
        }
        SCOPED_TRACE(word);
        // from_chars accepts a leading minus but no plus, so the plus is cut off for it; ParseReal
        // still gets the whole word.
        const std::string_view unsignedWord = std::string_view(word).substr(word[0] == '+');
        // from_chars finds no number in a word without digits, so the expected outcome is spelled
        // out here. The empty text stands for both the empty word and a lone "+".
        if (unsignedWord.find_first_of("0123456789") == std::string_view::npos) {
            if (unsignedWord == "" || unsignedWord == "-") {
                EXPECT_THROW(ParseReal(word), starfold::ConversionError);
            } else {
                EXPECT_EQ(ParseReal(word), 0); // "." and "-."
            }
            continue;
        }
        double expected = 0;
        std::from_chars(unsignedWord.data(), unsignedWord.data() + unsignedWord.size(), expected);
        if (std::fabs(expected) >= overflowFrom) {
            EXPECT_THROW_MSG(ParseReal(word), starfold::OverflowError, "Floating point overflow");
            continue;
        }
        // Plain 0 also replaces the -0.0 that from_chars gives for a word such as "-0.0".
        if (std::fabs(expected) < 0x1p-128)
            expected = 0;
        const double value = ParseReal(word);
        ASSERT_EQ(value, expected);
        ASSERT_FALSE(std::signbit(value) && value == 0) << "negative zero";
    }
}
