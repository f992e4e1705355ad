/*
 * Checks that FormatReal writes a number with a given count of decimals, rounded half away from
 * zero and padded on the left to a width. A table of hand-written texts fixes ties, carries, signs
 * and widths that are too small. A sweep then compares the function with RoundExactly, which works
 * on the number's full decimal digits, at and right beside the points where rounding changes.
 */
#include "ModelFixture.h"
#include "RealNumbers.h"

#include <charconv>
#include <cmath>
#include <string>

struct FormatCase {
    const char* name;
    double value;
    // A minimum, not a limit: 1234567.5 at width 7 still gives all ten characters, and 0 asks for
    // no padding.
    int width;
    int decimals;
    std::string text;
};

class FormatRealCases : public ::testing::TestWithParam<FormatCase> { };

TEST_P(FormatRealCases, WritesFixedPointPaddedNeverCut)
{
    EXPECT_EQ(starfold::FormatReal(GetParam().value, GetParam().width, GetParam().decimals),
        GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, FormatRealCases,
    ::testing::Values(FormatCase{"Three", 3, 7, 2, "   3.00"},
        FormatCase{"TwelveAndAHalf", 12.5, 7, 2, "  12.50"},
        FormatCase{"NegativeHalf", -0.5, 7, 2, "  -0.50"}, FormatCase{"Zero", 0, 7, 2, "   0.00"},
        FormatCase{"TieRoundsAway", 0.125, 7, 2, "   0.13"},
        FormatCase{"NegativeTieRoundsAway", -0.125, 7, 2, "  -0.13"},
        FormatCase{"NegativeRoundsToZero", -0.001, 7, 2, "  -0.00"},
        FormatCase{"ExactlyTheWidth", 1234.567, 7, 2, "1234.57"},
        FormatCase{"LongerThanTheWidth", 123456.789, 7, 2, "123456.79"},
        FormatCase{"TenCharacters", 1234567.5, 7, 2, "1234567.50"},
        FormatCase{"NoDecimals", 12, 7, 0, "     12"},
        FormatCase{"NoDecimalsTie", 2.5, 7, 0, "      3"},
        FormatCase{"StoredValueBelowTheTie", 1.005, 7, 2, "   1.00"}, // 1.00499999...
        FormatCase{"CarryIntoANewDigit", 99.995, 7, 2, " 100.00"}, // 99.99500000000000454...
        FormatCase{"CarryFromNines", 9.999, 0, 2, "10.00"},
        FormatCase{"JustAboveTheTie", 0.12501, 7, 2, "   0.13"},
        FormatCase{"JustBelowTheTie", 0.12499, 7, 2, "   0.12"},
        FormatCase{"NinesUpToTheNextStep", 0.119995, 7, 2, "   0.12"},
        FormatCase{"NoDecimalsBelowTheTie", 2.4999, 7, 0, "      2"},
        FormatCase{"JustBelowAResult", 0.1199999, 7, 2, "   0.12"},
        FormatCase{"JustAboveAResult", 0.1200001, 7, 2, "   0.12"},
        FormatCase{"ThreeMoreNines", 0.129991, 7, 2, "   0.13"},
        FormatCase{"NoDecimalsJustBelowAResult", 6.9999999, 7, 0, "      7"},
        FormatCase{"Tiny", 2.9e-39, 7, 2, "   0.00"},
        FormatCase{"Large", 0x1p100, 7, 2, "1267650600228229401496703205376.00"}),
    CaseName());

// The exact decimal expansion of a non-negative double rounded half away from zero: slow,
// but plainly right.
static std::string RoundExactly(double magnitude, int decimals)
{
    // The digits must be exact, not rounded: 1100 decimals exceed the 1074 a double can need, and
    // 309 digits, the point and those decimals make 1410 characters at most.
    std::string exact(1500, '\0');
    const auto end = std::to_chars(
        exact.data(), exact.data() + exact.size(), magnitude, std::chars_format::fixed, 1100);
    exact.resize(static_cast<std::size_t>(end.ptr - exact.data()));
    const std::size_t point = exact.find('.');
    std::string kept = exact.substr(0, point + (decimals > 0 ? 1 + decimals : 0));
    if (exact[point + 1 + static_cast<std::size_t>(decimals)] >= '5') {
        // Adds one in the last kept place and carries leftwards over the point: 9.999 with 2
        // decimals goes from "9.99" through "9.90" and "9.00" to "0.00", and the insert below
        // makes it "10.00".
        std::size_t pos = kept.size();
        while (pos > 0) {
            --pos;
            if (kept[pos] == '.')
                continue;
            if (kept[pos] != '9') {
                ++kept[pos];
                return kept;
            }
            kept[pos] = '0';
        }
        kept.insert(kept.begin(), '1');
    }
    return kept;
}

TEST(FormatReal, AgreesWithTheExactExpansionAroundEveryHalfwayPointAndResult)
{
    for (const int decimals : {0, 1, 2, 3, 6}) {
        // Half a unit of the last decimal, so at scale 1 even k give results and odd k halfway
        // points: with 2 decimals, k = 24 is 0.12 and k = 25 is 0.125.
        const double step = std::pow(10.0, -decimals) / 2;
        for (const double scale : {1.0, 1e6, 1e9}) {
            for (int k = 0; k < 1000; ++k) {
                const double point = (k + (scale > 1 ? 1e3 : 0)) * step * scale;
                // Stepping towards 0.0 leaves zero at zero, so no value is negative, as
                // RoundExactly requires.
                for (const double value :
                    {std::nextafter(point, 0.0), point, std::nextafter(point, 1e300),
                        std::nextafter(std::nextafter(point, 0.0), 0.0)}) {
                    ASSERT_EQ(
                        starfold::FormatReal(value, 0, decimals), RoundExactly(value, decimals))
                        << "value " << value << ", decimals " << decimals;
                    // Negative zero is written without a sign, but any other negative value keeps
                    // its minus even when its digits round to zero.
                    ASSERT_EQ(starfold::FormatReal(-value, 0, decimals),
                        (value == 0 ? "" : "-") + RoundExactly(value, decimals));
                }
            }
        }
    }
}
