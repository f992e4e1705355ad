#include "ModelFixture.h"

struct WordCase {
    const char* name;
    std::string line;
    int n;
    std::string word;
};

class GetWordCases : public ModelTest, public ::testing::WithParamInterface<WordCase> { };

TEST_P(GetWordCases, TakesTheNthBlankSeparatedWord)
{
    Use("header\n" + GetParam().line + "\n");
    EXPECT_EQ(starfold::GetWord(1, GetParam().n), GetParam().word);
}

INSTANTIATE_TEST_SUITE_P(Words, GetWordCases,
    ::testing::Values(WordCase{"First", "  alpha   beta gamma  ", 1, "alpha"},
        WordCase{"Second", "  alpha   beta gamma  ", 2, "beta"},
        WordCase{"Third", "  alpha   beta gamma  ", 3, "gamma"},
        WordCase{"BeyondTheLast", "  alpha   beta gamma  ", 4, ""},
        WordCase{"Zero", "  alpha   beta gamma  ", 0, ""}, WordCase{"Negative", "alpha", -1, ""},
        WordCase{"TabInsideAWord", "alpha\tbeta", 1, "alpha\tbeta"},
        WordCase{"TabInsideAWordIsOneWord", "alpha\tbeta", 2, ""},
        WordCase{"TabAfterABlank", "alpha \tbeta", 2, "beta"},
        WordCase{"TabBeforeABlank", "alpha\t beta", 1, "alpha"},
        WordCase{"ControlCharacterBetweenBlanks", "a \x01 b", 2, "b"},
        WordCase{"EndsTrimmed", "\t\x02word\x1f", 1, "word"},
        WordCase{"HighCharactersAreOrdinary", "\xa0\xe9t\xe9 x", 1, "\xa0\xe9t\xe9"},
        WordCase{"EmptyLine", "", 1, ""}, WordCase{"BlanksOnly", "     ", 1, ""}),
    CaseName());

TEST_F(ModelTest, GetWordReadsAnyLineIncludingLineZeroAndPastTheEnd)
{
    Use("zero one\nfirst\n");
    starfold::SearchLimit = 0; // does not bound GetWord
    EXPECT_EQ(starfold::GetWord(0, 2), "one");
    EXPECT_EQ(starfold::GetWord(1, 1), "first");
    EXPECT_EQ(starfold::GetWord(2, 1), "");
    EXPECT_EQ(starfold::GetWord(-5, 1), "");
}
