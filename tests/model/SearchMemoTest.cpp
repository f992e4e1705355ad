// The search memo answers exactly as the plain search: the first line from 1 to SearchLimit
// that holds the text.

#include "ModelFixture.h"

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using namespace starfold;

namespace {

// The plain definition, over the model's lines.
std::int32_t PlainFindLine(const std::string& text, std::int32_t limit)
{
    const std::int64_t found = ReportLines().Find(text, 1, limit);
    return found < 1 ? 0 : static_cast<std::int32_t>(found);
}

// A memo learns `texts` as one batch over the model's lines; its answers are compared with
// the plain search for each text under several limits, the count of lines among them.
void ExpectPlainAnswers(const std::vector<std::string>& texts)
{
    SearchMemo memo;
    memo.Learn(ReportLines(), texts);
    const auto count = static_cast<std::int32_t>(ReportLines().Count());
    for (const std::int32_t limit : {count, count / 2, count / 3, 1, 0, -1}) {
        for (const std::string& text : texts) {
            const std::optional<std::int32_t> found = memo.FindLine(text, limit);
            ASSERT_TRUE(found) << text;
            ASSERT_EQ(*found, PlainFindLine(text, limit)) << text << " limit " << limit;
        }
    }
}

// Lines enough that the model learns its batches, then `lines`.
std::string LargeReport(std::initializer_list<std::string_view> lines)
{
    std::string text;
    for (int line = 0; line < 40000; ++line)
        text += "filler line\n";
    return text + Report(lines);
}

const std::vector<std::string_view> kHeadings{" Ship Types", " Systems", " Groups"};

std::vector<std::string> HeadingsOf(const std::vector<std::string>& names)
{
    std::vector<std::string> texts;
    for (const std::string& name : names) {
        for (const std::string_view heading : kHeadings)
            texts.push_back(name + std::string(heading));
    }
    return texts;
}

// The memo learns each name's headings, read by the name's index, as one batch over the
// model's lines; the answers are compared with the plain search as above.
void ExpectPlainSuffixedAnswers(const std::vector<std::string>& names)
{
    SearchMemo memo;
    const std::vector<std::string_view> views(names.begin(), names.end());
    ASSERT_TRUE(memo.LearnSuffixed(ReportLines(), views, kHeadings));
    const auto count = static_cast<std::int32_t>(ReportLines().Count());
    for (const std::int32_t limit : {count, count / 2, count / 3, 1, 0, -1}) {
        for (std::size_t n = 0; n < names.size(); ++n) {
            for (std::size_t h = 0; h < kHeadings.size(); ++h) {
                const std::string text = names[n] + std::string(kHeadings[h]);
                const std::optional<std::int32_t> found = memo.FindSuffixed(n, names[n], h, limit);
                ASSERT_TRUE(found) << text;
                ASSERT_EQ(*found, PlainFindLine(text, limit)) << text << " limit " << limit;
            }
        }
    }
}

// Both ways of learning the names' headings answer as the plain search.
void ExpectPlainAnswersForNames(const std::vector<std::string>& names)
{
    ExpectPlainAnswers(HeadingsOf(names));
    ExpectPlainSuffixedAnswers(names);
}

} // namespace

TEST_F(ModelTest, SearchMemoAnswersDuplicatesSuffixesAndOneLetterNamesAsThePlainSearch)
{
    // Names that are suffixes of others, one-letter names, duplicates; headings on line 0,
    // twice, inside longer lines and cut by a line break.
    const std::vector<std::string> names{"a", "ba", "cba", "a", "Zorg", "BigZorg", "g", "s", "Ship",
        "Types", "ba", "x y", "", "Ship Types", "y\nx", "zero", "Zorg Ship"};
    Use(Report({"cba Groups on line zero", "BigZorg Ship Types", "", "Zorg Ship", " Types",
        "xx ba Systems", "a Groups", "", "cba Groups", "Zorg Ship Types", "g Systems",
        "s Groups s Systems", "Ship Ship Types Types Groups", "x y Systems", "a Systems"}));
    ExpectPlainAnswersForNames(names);
}

TEST_F(ModelTest, SearchMemoAnswersTenThousandRacesAsThePlainSearch)
{
    std::mt19937 random(7);
    std::vector<std::string> names;
    for (int i = 0; i < 10000; ++i) {
        // Short names of few letters: many are suffixes or duplicates of others.
        std::string name;
        const int length = 1 + static_cast<int>(random() % 4);
        for (int c = 0; c < length; ++c)
            name += static_cast<char>('a' + random() % 3);
        names.push_back(name);
    }
    std::string text = "line zero a Groups\n";
    for (int line = 1; line < 3000; ++line) {
        const std::string& name = names[random() % names.size()];
        const char* headings[] = {" Ship Types", " Systems", " Groups", " Ship", "Types"};
        text += "r " + name + headings[random() % 5] + " c\n";
    }
    Use(text);
    ExpectPlainAnswersForNames(names);
}

TEST_F(ModelTest, SearchMemoAnswersAFewTextsOverALargeReportAsThePlainSearch)
{
    // A small batch over a large text.
    std::mt19937 random(5);
    const std::vector<std::string> names{"Ixion", "Ix", "on", "Korvath", "vath", "K"};
    std::string text;
    for (int line = 0; line < 20000; ++line) {
        text += "row " + std::to_string(line) + " of filler text, forty or so bytes";
        if (random() % 500 == 0)
            text += " " + names[random() % names.size()] + (random() % 2 ? " Groups" : " Systems");
        text += '\n';
    }
    Use(text);
    ExpectPlainAnswersForNames(names);
}

TEST_F(ModelTest, SearchMemoSkipsAheadOverALargeReportAsThePlainSearch)
{
    // Texts of four bytes and more over a large text of few letters: the pass moves on past
    // every place where no text begins. Texts that begin on one line and go on on the next,
    // that hold line 0's text, and that end the text; breaks of every kind. One batch of short
    // texts, one of long ones only.
    std::mt19937 random(9);
    const auto randomText = [&](std::size_t length) {
        std::string text;
        for (std::size_t c = 0; c < length; ++c)
            text += "ab c"[random() % 4];
        return text;
    };
    std::vector<std::string> shortTexts;
    for (int i = 0; i < 60; ++i)
        shortTexts.push_back(randomText(4 + random() % 6));
    std::vector<std::string> longTexts;
    for (int i = 0; i < 6; ++i)
        longTexts.push_back(randomText(70 + random() % 30));
    const char* breaks[] = {"\n", "\r\n", "\r"};
    std::string text = shortTexts[0] + longTexts[0] + "\n";
    while (text.size() < (std::size_t{1} << 18)) {
        const std::size_t pick = random() % 8;
        if (pick == 0)
            text += shortTexts[random() % shortTexts.size()];
        else if (pick == 1)
            text += longTexts[random() % longTexts.size()];
        else
            text += randomText(random() % 30);
        text += breaks[random() % 3];
    }
    for (const std::string& ending : {std::string(), shortTexts[1], longTexts[1]}) {
        Use(text + ending);
        ExpectPlainAnswers(shortTexts);
        ExpectPlainAnswers(longTexts);
    }
}

TEST_F(ModelTest, SearchMemoLearnsNamesOnlyWhenTheirPassIsCheap)
{
    // Long names that differ only at their front, over lines of many headings: reading every
    // name before every heading would cost far more than the text, so the memo declines and
    // the load learns the texts themselves.
    std::string run;
    for (int i = 0; i < 400; ++i)
        run += "q Groups";
    std::vector<std::string> names;
    for (int i = 0; i < 20; ++i)
        names.push_back(std::to_string(i) + run);
    std::string text;
    for (int line = 0; line < 100; ++line)
        text += run + "\n";
    Use(text);
    SearchMemo memo;
    const std::vector<std::string_view> views(names.begin(), names.end());
    EXPECT_FALSE(memo.LearnSuffixed(ReportLines(), views, kHeadings));
    EXPECT_FALSE(memo.FindSuffixed(0, names[0], 2, SearchLimit));
    ExpectPlainAnswers(HeadingsOf(names));

    // A name other than the one learned at that index is not answered.
    Use(LargeReport({"ab Groups"}));
    ASSERT_TRUE(memo.LearnSuffixed(ReportLines(), {"ab", "b"}, kHeadings));
    EXPECT_EQ(memo.FindSuffixed(0, "ab", 2, SearchLimit), 40000);
    EXPECT_EQ(memo.FindSuffixed(1, "b", 2, SearchLimit), 40000);
    EXPECT_EQ(memo.FindSuffixed(1, "b", 0, SearchLimit), 0);
    EXPECT_FALSE(memo.FindSuffixed(1, "ab", 2, SearchLimit));
    EXPECT_FALSE(memo.FindSuffixed(2, "c", 2, SearchLimit));
}

TEST_F(ModelTest, SearchMemoHoldsUntilTheLinesChange)
{
    Use(LargeReport({"one Groups"}));
    ExpectSearches(Model(), {"one Groups", "two Groups", "", "a\nb"});
    EXPECT_EQ(CurrentReportModel().Searches.FindLine("one Groups", SearchLimit), 40000);
    EXPECT_EQ(FindLine("one Groups"), 40000);
    EXPECT_EQ(FindLine(""), 0);
    EXPECT_EQ(FindLine("a\nb"), 0);
    EXPECT_EQ(FindLine("one"), 40000); // in no batch: the plain search

    Use(LargeReport({"two Groups", "one Groups"}));
    EXPECT_FALSE(CurrentReportModel().Searches.FindLine("one Groups", SearchLimit));
    EXPECT_EQ(FindLine("one Groups"), 40001);
    EXPECT_EQ(FindLine("two Groups"), 40000);
}

TEST_F(ModelTest, ALoadAnswersEverySearchAsThePlainSearch)
{
    // The loading sequence learns the fixed texts, then each race's headings; the lists are
    // those of a load over the plain search (see TablesTest), whatever the memo holds.
    Load(Report({"Blind Nebrix game Tarn Report for Ixion, Turn 12", "Status of Players", "", "",
        "Ixion 1 1 1 1", "on 1 1 1 1", "Zorg 1 1 1 1", "", "BigZorg Ship Types", "", "",
        "Titan 9 1 9 9 0", "", "Zorg Groups", "", "", "1 Maul 3 2 1 0 a b c d e 183", "",
        "Your Systems", "", "", "Ixhome 1 1 1 1 1 1 1 P 1 1 1"}));
    ASSERT_EQ(ShipTypes.Count(), 1);
    EXPECT_EQ(ShipTypes[0].Owner, "Zorg");
    ASSERT_EQ(Groups.Count(), 1);
    EXPECT_EQ(Groups[0].Location, "183");
    ASSERT_EQ(Systems.Count(), 1);
    for (const std::string text : {"Zorg Ship Types", "on Systems", "Your Systems",
             "Status of Players", "Full Report on System", "Showopts         on"})
        EXPECT_EQ(FindLine(text), PlainFindLine(text, SearchLimit)) << text;
}
