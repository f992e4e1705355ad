// Which FILEs make a series of turns, and why the others are left out.

#include "TurnSeries.h"
#include "TestCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

using starfold::ReportError;
using starfold::outputs::AllyReports;
using starfold::outputs::ChooseSeries;
using starfold::outputs::LastTurnCandidates;
using starfold::outputs::LatestAllyCandidates;
using starfold::outputs::RaceNameOfArgument;
using starfold::outputs::TurnFile;
using starfold::outputs::TurnSeries;
using starfold::outputs::WholeTurnNumber;

// A left-out FILE as the test states it: its index and the reason's message.
struct LeftOut {
    std::size_t index;
    std::string reason;
    bool operator==(const LeftOut&) const = default;
};

void PrintTo(const LeftOut& file, std::ostream* out) { *out << file.index << ": " << file.reason; }

namespace {

// A FILE that loaded: its game, race and turn.
TurnFile Turn(std::string game, std::string race, std::string turn)
{
    return {"f", std::nullopt, std::move(game), std::move(race), std::move(turn)};
}

TurnFile Stopped(std::string message) { return {"f", ReportError(std::move(message)), {}, {}, {}}; }

std::vector<LeftOut> LeftOutOf(const TurnSeries& series)
{
    std::vector<LeftOut> leftOut;
    for (const auto& file : series.leftOut)
        leftOut.push_back({file.index, file.reason.Message()});
    return leftOut;
}

} // namespace

struct SeriesCase {
    std::string name;
    std::vector<TurnFile> files;
    std::vector<std::size_t> series;
    std::vector<LeftOut> leftOut;
    // The race that --race names, as the report's bytes.
    std::optional<std::string> race = std::nullopt;
};

class ChooseSeriesTest : public ::testing::TestWithParam<SeriesCase> { };

TEST_P(ChooseSeriesTest, KeepsTheSeriesInTurnOrderAndSaysWhyTheOthersAreLeftOut)
{
    const SeriesCase& c = GetParam();
    const TurnSeries series = ChooseSeries(c.files, c.race);
    EXPECT_EQ(series.turns, c.series);
    EXPECT_EQ(LeftOutOf(series), c.leftOut);
}

INSTANTIATE_TEST_SUITE_P(Selection, ChooseSeriesTest,
    ::testing::Values(
        SeriesCase{"InTurnOrderWhateverTheCommandLineOrder",
            {Turn("Tarn", "Ixion", "13"), Turn("Tarn", "Ixion", "11"), Turn("Tarn", "Ixion", "12")},
            {1, 2, 0}, {}},
        SeriesCase{"TurnsCompareAsNumbersNotAsTexts",
            {Turn("G", "R", "100"), Turn("G", "R", "99"), Turn("G", "R", "9")}, {2, 1, 0}, {}},
        SeriesCase{"LeadingZerosAreTheSameTurn",
            {Turn("G", "R", "012"), Turn("G", "R", "12"), Turn("G", "R", "0011")}, {2, 0},
            {{1, "turn 12 again"}}},
        SeriesCase{"ARepeatNamesItsOwnTurnText", {Turn("G", "R", "7"), Turn("G", "R", "007")}, {0},
            {{1, "turn 007 again"}}},
        SeriesCase{"AStoppedLoadIsLeftOutWithItsMessage",
            {Turn("G", "R", "3"), Stopped("'?' is not a valid floating point value"),
                Turn("G", "R", "4")},
            {0, 2}, {{1, "'?' is not a valid floating point value"}}},
        SeriesCase{"NoTurnNumber",
            {Turn("G", "R", ""), Turn("G", "R", "12a"), Turn("G", "R", "+3"), Turn("G", "R", "1.5"),
                Turn("G", "R", "2")},
            {4},
            {{0, "no turn number"}, {1, "no turn number"}, {2, "no turn number"},
                {3, "no turn number"}}},
        SeriesCase{"TheFirstFileGivesTheRaceAndTheGame",
            {Turn("Tarn", "Ixion", "12"), Turn("Vale", "Ixion", "10"),
                Turn("Tarn", "Korvath", "11"), Turn("Tarn", "Ixion", "13")},
            {0, 3}, {{1, "another game (Vale)"}, {2, "another race (Korvath)"}}},
        SeriesCase{"ALaterReportOfAnotherRaceTakesNotTheSeries",
            {Turn("Tarn", "Ixion", "12"), Turn("Tarn", "Selmari", "14"),
                Turn("Tarn", "Ixion", "13")},
            {0, 2}, {{1, "another race (Selmari)"}}},
        SeriesCase{"AHigherTurnOfAnotherGameIsLeftOut",
            {Turn("Tarn", "Ixion", "12"), Turn("Vale", "Ixion", "20")}, {0},
            {{1, "another game (Vale)"}}},
        SeriesCase{"AFileLeftOutByItsLoadOrTurnGivesNoRace",
            {Stopped("Cannot open file t99.txt"), Turn("Tarn", "Korvath", "x"),
                Turn("Tarn", "Ixion", "12"), Turn("Tarn", "Korvath", "13")},
            {2},
            {{0, "Cannot open file t99.txt"}, {1, "no turn number"},
                {3, "another race (Korvath)"}}},
        SeriesCase{"TheGivenRaceMakesTheSeries",
            {Turn("Tarn", "Korvath", "13"), Turn("Tarn", "Ixion", "12"),
                Turn("Tarn", "Korvath", "12"), Turn("Tarn", "Ixion", "11"),
                Turn("Tarn", "Ixion", "12")},
            {3, 1},
            {{0, "another race (Korvath)"}, {2, "another race (Korvath)"}, {4, "turn 12 again"}},
            "Ixion"},
        SeriesCase{"TheGameIsThatOfTheGivenRacesFirstFile",
            {Turn("Vale", "Korvath", "5"), Turn("Tarn", "Korvath", "7"), Turn("Vale", "Ixion", "3"),
                Turn("Tarn", "Ixion", "12")},
            {2},
            {{0, "another race (Korvath)"}, {1, "another game (Tarn)"}, {3, "another game (Tarn)"}},
            "Ixion"},
        SeriesCase{"TheGivenRaceIsMatchedByteForByte",
            {Turn("Tarn", "ixion", "12"), Turn("Tarn", "Ixion ", "12"),
                Turn("Tarn", "K\xC6l\xF8", "12"), Turn("Tarn", "K\xE6l\xF8", "11")},
            {3},
            {{0, "another race (ixion)"}, {1, "another race (Ixion )"},
                {2, "another race (K\xC6l\xF8)"}},
            "K\xE6l\xF8"},
        SeriesCase{"NoFileOfTheGivenRace",
            {Turn("Tarn", "Ixion", "12"), Stopped("Cannot open file s.txt"),
                Turn("Tarn", "Selmari", "")},
            {}, {{0, "another race (Ixion)"}, {1, "Cannot open file s.txt"}, {2, "no turn number"}},
            "Selmari"},
        SeriesCase{"ARepeatAfterAStoppedLoadOfTheSameTurnStays",
            {Stopped("Floating point overflow"), Turn("G", "R", "5"), Turn("G", "R", "5")}, {1},
            {{0, "Floating point overflow"}, {2, "turn 5 again"}}},
        SeriesCase{"NoFileLeft", {Stopped("Cannot open file a"), Turn("G", "R", "x")}, {},
            {{0, "Cannot open file a"}, {1, "no turn number"}}},
        SeriesCase{"NoFileAtAll", {}, {}, {}}),
    CaseName());

// Whoever holds the models of the candidates alone, dropping the others as the FILEs load, still
// holds the last two turns of the series in the end, for every case above.
TEST_P(ChooseSeriesTest, TheLastTwoTurnsAreCandidatesFromTheirLoadOn)
{
    const SeriesCase& c = GetParam();
    const std::vector<std::size_t> last(
        c.series.end() - std::min<std::ptrdiff_t>(2, std::ssize(c.series)), c.series.end());
    std::set<std::size_t> held;
    for (std::size_t loaded = 1; loaded <= c.files.size(); ++loaded) {
        const std::vector<TurnFile> soFar(c.files.begin(), c.files.begin() + loaded);
        const std::vector<std::size_t> candidates = LastTurnCandidates(soFar, 2, c.race);
        // Only what was held or is the FILE just loaded can be held on.
        for (const std::size_t i : candidates)
            EXPECT_TRUE(held.contains(i) || i == loaded - 1) << c.name << " " << i;
        held = std::set<std::size_t>(candidates.begin(), candidates.end());
    }
    for (const std::size_t i : last)
        EXPECT_TRUE(held.contains(i)) << i;
}

// The page's series, which takes allies' reports of its turns.
struct AllyCase {
    std::string name;
    std::vector<TurnFile> files;
    std::vector<std::size_t> series;
    std::vector<std::size_t> allies;
    std::vector<LeftOut> leftOut;
    std::optional<std::string> race = std::nullopt;
};

class AllyReportsTest : public ::testing::TestWithParam<AllyCase> { };

TEST_P(AllyReportsTest, AreReportsOfTheSeriesGameAndTurnsOfAnotherRace)
{
    const AllyCase& c = GetParam();
    const TurnSeries series = ChooseSeries(c.files, c.race, AllyReports::Taken);
    EXPECT_EQ(series.turns, c.series);
    EXPECT_EQ(series.allies, c.allies);
    EXPECT_EQ(LeftOutOf(series), c.leftOut);
}

// Whoever holds the candidates alone as the FILEs load still holds, in the end, every ally's
// report of the latest turn.
TEST_P(AllyReportsTest, TheLatestTurnsAlliesAreCandidatesFromTheirLoadOn)
{
    const AllyCase& c = GetParam();
    std::set<std::size_t> held;
    for (std::size_t loaded = 1; loaded <= c.files.size(); ++loaded) {
        const std::vector<TurnFile> soFar(c.files.begin(), c.files.begin() + loaded);
        const std::vector<std::size_t> candidates = LatestAllyCandidates(soFar, c.race);
        for (const std::size_t i : candidates)
            EXPECT_TRUE(held.contains(i) || i == loaded - 1) << c.name << " " << i;
        held = std::set<std::size_t>(candidates.begin(), candidates.end());
    }
    if (c.series.empty())
        return;
    const std::string latest = *WholeTurnNumber(c.files[c.series.back()].turnNumber);
    for (const std::size_t i : c.allies) {
        if (*WholeTurnNumber(c.files[i].turnNumber) == latest) {
            EXPECT_TRUE(held.contains(i)) << c.name << " " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Allies, AllyReportsTest,
    ::testing::Values(AllyCase{"AnAllyOfTheLatestTurn",
                          {Turn("Tarn", "Ixion", "13"), Turn("Tarn", "Selmari", "13"),
                              Turn("Tarn", "Velquon", "13")},
                          {0}, {1, 2}, {}},
        AllyCase{"AnAllyOfAnEarlierTurnOfTheSeries",
            {Turn("Tarn", "Ixion", "12"), Turn("Tarn", "Selmari", "012"),
                Turn("Tarn", "Ixion", "13")},
            {0, 2}, {1}, {}},
        AllyCase{"AnAllyOfATurnWithoutAnOwnReport",
            {Turn("Tarn", "Ixion", "12"), Turn("Tarn", "Selmari", "14"),
                Turn("Tarn", "Ixion", "13")},
            {0, 2}, {}, {{1, "no report of Ixion for turn 14"}}},
        AllyCase{"ASecondReportOfTheSameAllyAndTurnIsARepeat",
            {Turn("Tarn", "Selmari", "13"), Turn("Tarn", "Ixion", "13"),
                Turn("Tarn", "Selmari", "0013"), Turn("Tarn", "Velquon", "13")},
            {1}, {0, 3}, {{2, "turn 0013 again"}}, "Ixion"},
        AllyCase{"AnAllyOfAnotherGame",
            {Turn("Tarn", "Ixion", "13"), Turn("Brine", "Selmari", "13")}, {0}, {},
            {{1, "another game (Brine)"}}},
        AllyCase{"TheFirstFileStillGivesTheRace",
            {Turn("Tarn", "Selmari", "13"), Turn("Tarn", "Ixion", "13")}, {0}, {1}, {}},
        AllyCase{"AnAllyBeforeTheGameIsKnown",
            {Turn("Brine", "Selmari", "13"), Turn("Tarn", "Selmari", "13"),
                Turn("Tarn", "Ixion", "13"), Turn("Tarn", "Ixion", "11")},
            {3, 2}, {1}, {{0, "another game (Brine)"}}, "Ixion"},
        AllyCase{"NoReportOfTheGivenRace", {Turn("Tarn", "Selmari", "13")}, {}, {},
            {{0, "another race (Selmari)"}}, "Ixion"}),
    CaseName());

TEST(LastTurnCandidates, TheHighestTurnsOfTheSeriesAlone)
{
    const std::vector<TurnFile> files{Stopped("Cannot open file x"), Turn("Tarn", "Korvath", "20"),
        Turn("Tarn", "Ixion", "11"), Turn("Vale", "Ixion", "5"), Turn("Tarn", "Ixion", "13"),
        Turn("Tarn", "Ixion", "012"), Turn("Tarn", "Ixion", "12"), Turn("Tarn", "Ixion", "x")};
    EXPECT_EQ(LastTurnCandidates(files, 2), (std::vector<std::size_t>{1}));
    EXPECT_EQ(LastTurnCandidates(files, 2, "Ixion"), (std::vector<std::size_t>{4, 5}));
    EXPECT_EQ(LastTurnCandidates(files, 1, "Ixion"), (std::vector<std::size_t>{4}));
    EXPECT_EQ(LastTurnCandidates(files, 2, "Selmari"), (std::vector<std::size_t>{}));
}

TEST(WholeTurnNumber, DigitsOnlyWithoutTheirLeadingZeros)
{
    EXPECT_EQ(WholeTurnNumber("12"), "12");
    EXPECT_EQ(WholeTurnNumber("012"), "12");
    EXPECT_EQ(WholeTurnNumber("000"), "0");
    EXPECT_EQ(WholeTurnNumber("0"), "0");
    EXPECT_EQ(WholeTurnNumber("123456789012345678901234567890"), "123456789012345678901234567890");
    EXPECT_EQ(WholeTurnNumber(""), std::nullopt);
    EXPECT_EQ(WholeTurnNumber(" 12"), std::nullopt);
    EXPECT_EQ(WholeTurnNumber("-1"), std::nullopt);
    EXPECT_EQ(WholeTurnNumber("1e3"), std::nullopt);
    EXPECT_EQ(WholeTurnNumber(std::string_view("1\0", 2)), std::nullopt);
}

struct RaceArgumentCase {
    std::string name;
    std::string argument;
    std::string race;
};

class RaceNameOfArgumentTest : public ::testing::TestWithParam<RaceArgumentCase> { };

TEST_P(RaceNameOfArgumentTest, IsTheReportsBytesAsTheOutputsShowThem)
{
    EXPECT_EQ(RaceNameOfArgument(GetParam().argument), GetParam().race);
}

INSTANTIATE_TEST_SUITE_P(Arguments, RaceNameOfArgumentTest,
    ::testing::Values(RaceArgumentCase{"Ascii", "Ixion", "Ixion"},
        RaceArgumentCase{"Empty", "", ""},
        RaceArgumentCase{"Utf8OfLatin1Characters", "K\xC3\xA6l\xC3\xB8", "K\xE6l\xF8"},
        RaceArgumentCase{"TheEndsOfTheRange", "\xC2\x80\xC3\xBF", "\x80\xFF"},
        RaceArgumentCase{"Latin1BytesStayAsTheyAre", "K\xE6l\xF8", "K\xE6l\xF8"},
        RaceArgumentCase{
            "ACharacterBeyondLatin1KeepsItsBytes", "\xC3\xA6\xCE\xA9", "\xC3\xA6\xCE\xA9"},
        RaceArgumentCase{"ATruncatedSequenceKeepsItsBytes", "K\xC3\xA6\xC3", "K\xC3\xA6\xC3"},
        RaceArgumentCase{"AnOverlongSequenceKeepsItsBytes", "\xC1\xA6", "\xC1\xA6"},
        RaceArgumentCase{"ALeadWithoutItsContinuation",
            "\xC3"
            "A",
            "\xC3"
            "A"}),
    CaseName());
