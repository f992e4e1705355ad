// The search memo answers exactly as the plain search: the first line from 1 to SearchLimit
// that holds the text.

#include "ModelFixture.h"

#include <optional>
#include <random>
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

std::vector<std::string> HeadingsOf(const std::vector<std::string>& names)
{
    std::vector<std::string> texts;
    for (const std::string& name : names) {
        for (const char* heading : {" Ship Types", " Systems", " Groups"})
            texts.push_back(name + heading);
    }
    return texts;
}

} // namespace

TEST_F(ModelTest, SearchMemoAnswersDuplicatesSuffixesAndOneLetterNamesAsThePlainSearch)
{
    // Names that are suffixes of others, one-letter names, duplicates; headings on line 0,
    // twice, inside longer lines and cut by a line break.
    const std::vector<std::string> names{
        "a", "ba", "cba", "a", "Zorg", "BigZorg", "g", "s", "Ship", "Types", "ba", "x y"};
    Use(Report({"cba Groups on line zero", "BigZorg Ship Types", "", "Zorg Ship", " Types",
        "xx ba Systems", "a Groups", "", "cba Groups", "Zorg Ship Types", "g Systems",
        "s Groups s Systems", "Ship Ship Types Types Groups", "x y Systems", "a Systems"}));
    ExpectPlainAnswers(HeadingsOf(names));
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
    ExpectPlainAnswers(HeadingsOf(names));
}

TEST_F(ModelTest, SearchMemoAnswersAFewTextsOverALargeReportAsThePlainSearch)
{
    // A small batch over a large text: the automaton tabulates its moves.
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
    ExpectPlainAnswers(HeadingsOf(names));
}

TEST_F(ModelTest, SearchMemoHoldsUntilTheLinesChange)
{
    Use(LargeReport({"one Groups"}));
    MemoizeSearches({"one Groups", "two Groups", "", "a\nb"});
    EXPECT_EQ(ReportSearches().FindLine("one Groups", SearchLimit), 40000);
    EXPECT_EQ(FindLine("one Groups"), 40000);
    EXPECT_EQ(FindLine(""), 0);
    EXPECT_EQ(FindLine("a\nb"), 0);
    EXPECT_EQ(FindLine("one"), 40000); // in no batch: the plain search

    Use(LargeReport({"two Groups", "one Groups"}));
    EXPECT_FALSE(ReportSearches().FindLine("one Groups", SearchLimit));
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
