#include "ModelFixture.h"

#include <random>
#include <vector>

struct WordCase {
    const char* name;
    std::string line;
    int n;
    std::string word;
};

// GetWord needs the model's lines, so the parameter is added to ModelTest by the bare interface;
// TestWithParam would bring in a second Test base.
class GetWordCases : public ModelTest, public ::testing::WithParamInterface<WordCase> { };

TEST_P(GetWordCases, TakesTheNthBlankSeparatedWord)
{
    Use("header\n" + GetParam().line + "\n");
    EXPECT_EQ(starfold::GetWord(1, GetParam().n), GetParam().word);
}

TEST_F(ModelTest, SplitWordsGivesGetWordsAnswerForEveryN)
{
    // Lines of blanks and runs of them, tabs, other control characters, high bytes (those
    // that are control characters or a blank less their high bit too) and letters, short and
    // long (up to 300 bytes); a third of them without control characters.
    std::mt19937 random(3);
    const std::string alphabet{' ', ' ', ' ', '!', 'a', '\x7f', '\x80', '\x9f', '\xa0', '\xa1',
        '\xe9', '\xff', 'b', '\t', '\x01', '\x1f', '\0'};
    const std::size_t plain = alphabet.find('\t');
    std::string text = "header\n";
    for (int line = 0; line < 3000; ++line) {
        const std::size_t length = random() % (line % 2 ? 24 : line % 10 == 0 ? 300 : 80);
        const std::size_t letters = line % 3 == 0 ? plain : alphabet.size();
        for (std::size_t c = 0; c < length; ++c)
            text += alphabet[random() % letters];
        text += '\n';
    }
    Use(text);
    std::vector<std::string_view> words;
    for (std::int64_t line = 0; line <= starfold::ReportLines().Count(); ++line) {
        for (std::size_t limit : {std::size_t{2}, std::size_t{30}}) {
            starfold::SplitWords(Model(), line, limit, words);
            ASSERT_LE(words.size(), limit);
            for (std::int64_t n = -1; n <= 32; ++n) {
                const bool split = n >= 1 && static_cast<std::size_t>(n) <= words.size();
                const std::string_view expected = starfold::GetWord(line, n);
                if (split) {
                    ASSERT_EQ(words[static_cast<std::size_t>(n) - 1], expected) << line << " " << n;
                } else if (static_cast<std::size_t>(n) > words.size() && words.size() < limit) {
                    ASSERT_EQ(expected, "") << line << " " << n;
                }
            }
        }
    }
}

// Bytes such as \xa0 and \xe9 are negative where char is signed, so a plain comparison with the
// blank would wrongly trim them as control characters.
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
    // Has to follow Use, which sets the limit to the line count.
    starfold::SearchLimit = 0; // does not bound GetWord
    EXPECT_EQ(starfold::GetWord(0, 2), "one");
    EXPECT_EQ(starfold::GetWord(1, 1), "first");
    EXPECT_EQ(starfold::GetWord(2, 1), "");
    EXPECT_EQ(starfold::GetWord(-5, 1), "");
}
