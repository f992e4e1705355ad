#include "PlayerFigures.h"

#include "ModelFixture.h"
#include "ReportModel.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

using namespace starfold;

namespace {

const char* kHeader = "Blind Nebrix game Tarn Report for Ixion, Turn 11";
const char* kColumns
    = "N               D      W      S      C         P         I   # R       VOTES";

// The figures of one race in the order of kPlayerFigures ("Population Industry Planets
// Relation Votes"), "_" for an empty one.
std::string Described(const PlayerFigures& figures)
{
    std::string text;
    const auto add = [&text](const std::string& value) {
        if (!text.empty())
            text += ' ';
        text += value;
    };
    for (const PlayerFigure& figure : kPlayerFigures) {
        if (figure.Text) {
            const std::optional<ReportText>& relation = figures.*figure.Text;
            add(relation ? std::string(*relation) : "_");
            continue;
        }
        const std::optional<Real>& value = figures.*figure.Number;
        char shortest[32];
        add(value ? std::string(shortest, std::to_chars(shortest, shortest + 32, *value).ptr)
                  : "_");
    }
    return text;
}

std::vector<std::string> DescribedAll(const ReportModel& model)
{
    std::vector<std::string> all;
    for (const PlayerFigures& figures : ReadPlayerFigures(model))
        all.push_back(Described(figures));
    return all;
}

// `count` words "w" and a blank after each.
std::string Words(int count)
{
    std::string words;
    for (int i = 0; i < count; ++i)
        words += "w ";
    return words;
}

} // namespace

struct FiguresCase {
    const char* name;
    std::string report;
    std::vector<std::string> figures;
};

namespace {

class PlayerFiguresCases : public ModelTest, public ::testing::WithParamInterface<FiguresCase> { };

} // namespace

TEST_P(PlayerFiguresCases, ReadsTheColumnsTheHeaderNames)
{
    Load(GetParam().report);
    EXPECT_EQ(DescribedAll(CurrentReportModel()), GetParam().figures);
}

INSTANTIATE_TEST_SUITE_P(Tables, PlayerFiguresCases,
    ::testing::Values(
        FiguresCase{"EveryColumn",
            Report({kHeader, "Status of Players", "", kColumns,
                "Ixion        2.20   1.70   1.65   1.10   2097.31   1502.28   6 -        2.10",
                "Korvath      2.45   2.00   1.80   1.00   2302.40   1805.90   9 War      2.30"}),
            {"2097.31 1502.28 6 - 2.1", "2302.4 1805.9 9 War 2.3", "_ _ _ _ _", "_ _ _ _ _"}},
        // A row that ends early, and words that are no numbers of the report's range.
        FiguresCase{"MissingAndBadWords",
            Report({kHeader, "Status of Players", "", kColumns, "Ixion 2.20 1.70 1.65 1.10 2097.31",
                "Korvath 2.45 2.00 1.80 1.00 N/A 1805.90 9,5 War 1e39", "Drusk 2 2 1 1 1 2 3"}),
            {"2097.31 _ _ _ _", "_ 1805.9 _ War _", "1 2 3 _ _", "_ _ _ _ _", "_ _ _ _ _"}},
        FiguresCase{"HeaderWithoutSomeColumns",
            Report({kHeader, "Status of Players", "", "N D W S C P I R",
                "Ixion 2.20 1.70 1.65 1.10 2097.31 1502.28 6 - 2.10"}),
            {"2097.31 1502.28 _ 6 _", "_ _ _ _ _", "_ _ _ _ _"}},
        FiguresCase{"ColumnsInAnotherOrder",
            Report({kHeader, "Status of Players", "", "N D W S C VOTES # R I P",
                "Ixion 2.20 1.70 1.65 1.10 2.10 6 Peace 99 2097.31"}),
            {"2097.31 99 6 Peace 2.1", "_ _ _ _ _", "_ _ _ _ _"}},
        // A name that stands twice names no column; the others stay.
        FiguresCase{"RepeatedHeaderWord",
            Report({kHeader, "Status of Players", "", "N D W S C P I # R VOTES P",
                "Ixion 2.20 1.70 1.65 1.10 2097.31 1502.28 6 - 2.10 2097.31"}),
            {"_ 1502.28 6 - 2.1", "_ _ _ _ _", "_ _ _ _ _"}},
        // A header of many words, a column far along it, a name twice far apart.
        FiguresCase{"ColumnsFarAlongALongHeader",
            Report({kHeader, "Status of Players", "",
                "N D W S C I " + Words(200) + "VOTES P \x01R\x01 " + Words(100) + "# I",
                "Ixion 2.20 1.70 1.65 1.10 5 " + Words(200) + "2.10 2097.31 War " + Words(100)
                    + "6 5"}),
            {"2097.31 _ 6 War 2.1", "_ _ _ _ _", "_ _ _ _ _"}},
        // Without its heading the table is read from line 3, under a line that names nothing.
        FiguresCase{"HeaderLineAbsent",
            Report({kHeader, "no players here", "N D W S C",
                "Ixion 2.20 1.70 1.65 1.10 2097.31 1502.28 6 - 2.10"}),
            {"_ _ _ _ _", "_ _ _ _ _", "_ _ _ _ _"}},
        // The pseudo-empires have none, whatever the lines after the table hold.
        FiguresCase{"PseudoEmpires",
            Report({kHeader, "Status of Players", "", kColumns,
                "Ixion        2.20   1.70   1.65   1.10   2097.31   1502.28   6 -        2.10", "",
                "Ghost 1 1 1 1 5 5 5 War 5"}),
            {"2097.31 1502.28 6 - 2.1", "_ _ _ _ _", "_ _ _ _ _"}},
        FiguresCase{"NoRows", Report({kHeader, "Status of Players", "", kColumns, ""}),
            {"_ _ _ _ _", "_ _ _ _ _"}}),
    CaseName());

TEST_F(ModelTest, PlayerFiguresReadTheLinesOfTheModelGiven)
{
    Load(Report({kHeader, "Status of Players", "", kColumns,
        "Ixion        2.20   1.70   1.65   1.10   2097.31   1502.28   6 -        2.10"}));
    const ReportModel held = TakeReportModel();
    Load(Report({kHeader, "Status of Players", "", kColumns,
        "Ixion        2.20   1.70   1.65   1.10   1.00   1.00   1 War        1.00",
        "Korvath      2.45   2.00   1.80   1.00   2302.40   1805.90   9 War      2.30"}));
    EXPECT_EQ(DescribedAll(held),
        (std::vector<std::string>{"2097.31 1502.28 6 - 2.1", "_ _ _ _ _", "_ _ _ _ _"}));
}

TEST_F(ModelTest, PlayerFiguresOfAStoppedLoadAreThoseOfItsRows)
{
    // The pseudo-empires are not appended and the counter keeps the earlier load's value;
    // nothing throws.
    Load(Report({kHeader, "Status of Players", "", kColumns, "A 1 1 1 1 1 1 1 - 1",
        "B 1 1 1 1 1 1 1 - 1", "C 1 1 1 1 1 1 1 - 1"}));
    EXPECT_THROW(Load(Report({kHeader, "Status of Players", "", kColumns,
                     "Ixion 2.20 1.70 1.65 1.10 2097.31 1502.28 6 - 2.10", "Korvath 2 x"})),
        ConversionError);
    ASSERT_EQ(LastEmpire, 4);
    EXPECT_EQ(DescribedAll(CurrentReportModel()),
        (std::vector<std::string>{
            "2097.31 1502.28 6 - 2.1", "_ _ _ _ _", "_ _ _ _ _", "_ _ _ _ _", "_ _ _ _ _"}));
}

TEST_F(ModelTest, PlayerFiguresKeepTheirWordsAsWritten)
{
    // Each figure's word where the figure is read (a number's text as written), none where it
    // is empty.
    Load(Report({kHeader, "Status of Players", "", kColumns,
        "Ixion 2.20 1.70 1.65 1.10 2097.310 N/A 6 War 0.90"}));
    const std::vector<PlayerFigures> figures = ReadPlayerFigures(CurrentReportModel());
    ASSERT_FALSE(figures.empty());
    EXPECT_EQ(figures[0].Written,
        (std::array<ReportText, kPlayerFigureCount>{"2097.310", "", "6", "War", "0.90"}));
    EXPECT_EQ(figures[0].Votes, 0.9);
    EXPECT_EQ(figures[1].Written, (std::array<ReportText, kPlayerFigureCount>{}));
}
