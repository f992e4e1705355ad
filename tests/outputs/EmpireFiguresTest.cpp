#include "EmpireFigures.h"

#include "ModelFixture.h"
#include "ReportErrors.h"
#include "ReportModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace starfold;

namespace {

const char* kHeader = "Blind Nebrix game Lantern Report for Quor, Turn 5";

// Each empire's seen figures as "PlanetsSeen PopulationSeen IndustrySeen SizeSeen ShipTypes".
std::vector<std::string> SeenTexts(const ReportModel& model)
{
    std::vector<std::string> all;
    for (const outputs::EmpireFigures& empire : outputs::ComputeEmpireFigures(model)) {
        std::string text;
        for (const outputs::SeenFigure& figure : empire.Seen)
            text += (text.empty() ? "" : " ") + figure.Text;
        all.push_back(text);
    }
    return all;
}

} // namespace

TEST_F(ModelTest, EmpireFiguresCountAndSumWhatTheGivenModelListsForEachName)
{
    Load(Report({kHeader, "Status of Players", "", "N D W S C P I # R VOTES",
        "Quor 1 1 1 1 900.5 400 4 - 1", "Pelt 1 1 1 1 50 20 2 War 0.5", "Quor 1 1 1 1", "",
        "Your Systems", "", "", "Home 3 0 0 0.1 990.1 1.1 1 - 0 0 0",
        "Rim 4 0 0 0.2 201.77 2.2 1 - 0 0 0", "", "Pelt Systems", "", "",
        "Far 24 0 0 -1.5 1 1 1 - 0 0 0", "", "Uninhabited Systems", "", "", "Ash 7 0 0 12.5 3", "",
        "Your Ship Types", "", "", "Moth 1 0 0 0 1 1 1 0 12 3", "", "Pelt Ship Types", "", "",
        "Wasp 1 0 0 0 1", "Hornet 1 0 0 0 1"}));
    const ReportModel held = TakeReportModel();
    Load(Report({kHeader, "Status of Players", "", "", "Quor 1 1 1 1"}));
    // Two entries of one name have the same figures; the sums are exact decimals.
    EXPECT_EQ(SeenTexts(held),
        (std::vector<std::string>{"2 1191.87 3.3 0.3 1", "1 1 1 -1.5 2", "2 1191.87 3.3 0.3 1",
            "1 0 0 12.5 0", "0 0 0 0 0"}));
    const std::vector<outputs::EmpireFigures> figures = outputs::ComputeEmpireFigures(held);
    EXPECT_EQ(figures[0].Seen[1].Value, 1191.87);
    EXPECT_EQ(figures[0].Players.Planets, 4);
    EXPECT_EQ(figures[1].Players.Relation, "War");
    EXPECT_FALSE(figures[2].Players.Planets);
    EXPECT_FALSE(figures[3].Players.Population);
}

TEST_F(ModelTest, EmpireFiguresCountOnlyWhatAWalkOfEachListReaches)
{
    // The other race's systems stop at their second row: both lie beyond the counter that
    // the own table set, and count for no one.
    EXPECT_THROW(Load(Report({kHeader, "Status of Players", "", "", "Quor 1 1 1 1", "Pelt 1 1 1 1",
                     "", "Your Systems", "", "", "Home 3 0 0 1 1 1 1 - 0 0 0", "", "Pelt Systems",
                     "", "", "Twin 13 0 0 1 1 1 1 - 0 0 0", "Far x 0 0 1 1 1 1 - 0 0 0"})),
        ConversionError);
    ASSERT_EQ(LastSystem, 0);
    ASSERT_EQ(LastEmpire, 3);
    EXPECT_EQ(SeenTexts(CurrentReportModel()),
        (std::vector<std::string>{"1 1 1 1 0", "0 0 0 0 0", "0 0 0 0 0", "0 0 0 0 0"}));

    // A counter beyond its list stops the walk, as it stops every reader's.
    EXPECT_THROW(
        Load(Report({kHeader, "Status of Players", "", "", "Quor 1 x 1 1"})), ConversionError);
    EXPECT_THROW_MSG(outputs::ComputeEmpireFigures(CurrentReportModel()), ListIndexError,
        "List index out of bounds");
}
