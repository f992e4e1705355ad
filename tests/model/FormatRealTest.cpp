#include "ModelFixture.h"

struct FormatCase {
    const char* name;
    double value;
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
