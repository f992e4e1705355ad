#include "DecimalSum.h"

#include "TestCases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

using starfold::outputs::DecimalSum;

namespace {

struct SumCase {
    const char* name;
    std::vector<double> terms;
    std::string text;
    double value;
};

class DecimalSumCases : public ::testing::TestWithParam<SumCase> { };

DecimalSum SumOf(const std::vector<double>& terms)
{
    DecimalSum sum;
    for (const double term : terms)
        sum.Add(term);
    return sum;
}

// The largest and the smallest magnitude of the report's real type.
const double kLargestReal = std::ldexp(1.0, 127) - std::ldexp(1.0, 87);
const double kSmallestReal = std::ldexp(1.0, -128);

std::string Zeros(std::size_t count) { return std::string(count, '0'); }

} // namespace

TEST_P(DecimalSumCases, IsTheExactSumOfTheShortestTexts)
{
    const DecimalSum sum = SumOf(GetParam().terms);
    EXPECT_EQ(sum.Text(), GetParam().text);
    EXPECT_EQ(sum.Value(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Terms, DecimalSumCases,
    ::testing::Values(SumCase{"None", {}, "0", 0},
        // The doubles' sum is 1191.8700000000001.
        SumCase{"ReportFigures", {990.1, 201.77}, "1191.87", 1191.87},
        SumCase{"Tenths", {0.1, 0.2}, "0.3", 0.3},
        SumCase{"FractionThatEndsInZerosHasNone", {1.25, 1.75}, "3", 3},
        SumCase{"NegativeTerms", {-0.125, 0.1}, "-0.025", -0.025},
        SumCase{"CancelsToZero", {1.5, -1.5, -0.0}, "0", 0},
        SumCase{"NegativeBelowOne", {-0.5}, "-0.5", -0.5},
        SumCase{"ExponentTexts", {1.5e-5, 1e16}, "10000000000000000.000015", 1e16},
        // std::to_chars writes this one in fixed notation with all its digits, more than 64 bits
        // take: "123456789012345683968".
        SumCase{"LongFixedText", {1.2345678901234568e20, 1}, "123456789012345683969",
            1.2345678901234568e20},
        // Beyond what 128-bit integers hold, even without decimals.
        SumCase{"TwoLargestReals", {kLargestReal, kLargestReal},
            "340282366920628980000000000000000000000", 2 * kLargestReal},
        SumCase{"LargestAndSmallestReal", {kLargestReal, kSmallestReal},
            "170141183460314490000000000000000000000." + Zeros(38) + "2938735877055719",
            kLargestReal},
        SumCase{"LargestAndSmallestDouble",
            {std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()},
            "17976931348623157" + Zeros(292) + "." + Zeros(323) + "5",
            std::numeric_limits<double>::max()},
        SumCase{"BeyondTheDoubles",
            {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()},
            "35953862697246314" + Zeros(292), std::numeric_limits<double>::infinity()},
        SumCase{"BelowTheDoubles",
            {-std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()},
            "-35953862697246314" + Zeros(292), -std::numeric_limits<double>::infinity()}),
    CaseName());

TEST(DecimalSum, AgreesWithWholeHundredthsOverManyTerms)
{
    // Terms of two decimals, as the report's figures mostly are: their exact sum is the sum
    // of whole hundredths.
    std::mt19937_64 random(24);
    std::uniform_int_distribution<std::int64_t> hundredths(-100'000'000, 100'000'000);
    for (int round = 0; round < 200; ++round) {
        DecimalSum sum;
        std::int64_t exact = 0;
        const int count = 1 + round * 5;
        for (int i = 0; i < count; ++i) {
            const std::int64_t term = hundredths(random);
            exact += term;
            sum.Add(static_cast<double>(term) / 100);
        }
        const std::int64_t magnitude = exact < 0 ? -exact : exact;
        std::string text = (exact < 0 ? "-" : "") + std::to_string(magnitude / 100);
        if (magnitude % 100 != 0) {
            const std::int64_t cents = magnitude % 100;
            text += cents % 10 == 0 ? "." + std::to_string(cents / 10)
                                    : (cents < 10 ? ".0" : ".") + std::to_string(cents);
        }
        ASSERT_EQ(sum.Text(), text) << "round " << round;
        ASSERT_EQ(sum.Value(), std::stod(text)) << "round " << round;
    }
}

TEST(DecimalSum, RefusesWhatIsNotFinite)
{
    DecimalSum sum;
    EXPECT_THROW(sum.Add(std::numeric_limits<double>::infinity()), std::domain_error);
    EXPECT_THROW(sum.Add(std::nan("")), std::domain_error);
    sum.Add(2.5);
    EXPECT_EQ(sum.Text(), "2.5");
}
