#include "TablesRead.h"
#include "ModelFixture.h"
#include "ReportErrors.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace starfold;

namespace {

// Each table `model` read as "line: heading".
std::vector<std::string> Read(const ReportModel& model)
{
    std::vector<std::string> read;
    for (const TableHeading& table : TablesRead(model))
        read.push_back(std::to_string(table.Line) + ": " + HeadingText(model, table));
    return read;
}

} // namespace

TEST_F(ModelTest, TablesReadAreThoseTheParsersRead)
{
    // The own race's tables stand under "Your ...", never under its name; no table lists
    // groups of the pseudo-empires. Their rows are not read, and neither table is listed.
    Load(Report({"Blind Nebrix game Lantern Report for Quor, Turn 5", "Status of Players", "",
        "N D W S C", "Quor 1 1 1 1", "Pelt 2 2 2 2", "", "Quor Systems", "", "N # X Y S P I R",
        "Home 3 1 1 1 1 1 1 Drive 0 0 0", "", "Pelt Ship Types", "", "N D A W S C",
        "Raider 4 2 2 1 0", "", "Unknown Systems", "", "# X Y", "5 12 20", "", "Unknown Groups", "",
        "# T D W S C T Q Mass Speed Status Location", "3 Raider 4 2 1 0 - 0 24 12 Orbit 5", "",
        "Your Groups", "", "", " 1 2 Moth 1.5 0 0 0 - 0 2 30 - Orbit 5"}));
    EXPECT_EQ(Read(CurrentReportModel()),
        (std::vector<std::string>{"1: Status of Players", "12: Pelt Ship Types",
            "17: Unknown Systems", "27: Your Groups"}));
    ASSERT_EQ(Systems.Count(), 1);
    EXPECT_EQ(Systems[0].Owner, "Unknown");
    EXPECT_EQ(ShipTypes.Count(), 1);
    EXPECT_EQ(Groups.Count(), 1);
}

TEST_F(ModelTest, TablesReadListEachHeadingLineOnce)
{
    // Two entries named Pelt read its systems twice; "Pel Systems" is found inside
    // "NoPel Systems", which stands first: one line, listed once under the first entry's
    // heading.
    Load(Report({"Blind Nebrix game Lantern Report for Quor, Turn 5", "Status of Players", "",
        "N D W S C", "Quor 1 1 1 1", "Pelt 1 1 1 1", "NoPel 1 1 1 1", "Pel 1 1 1 1", "Pelt 1 1 1 1",
        "", "NoPel Systems", "", "", "Rim 9 1 1 1 1 1 1 Drive 0 0 0", "", "Pelt Systems", "", "",
        "Home 3 1 1 1 1 1 1 Drive 0 0 0"}));
    EXPECT_EQ(Read(CurrentReportModel()),
        (std::vector<std::string>{
            "1: Status of Players", "10: NoPel Systems", "15: Pelt Systems"}));
    EXPECT_EQ(Systems.Count(), 4);
}

TEST_F(ModelTest, TablesReadAreThoseOfTheLastLoadUpToTheTableItStoppedIn)
{
    const std::string players = Report({"Blind Nebrix game Lantern Report for Quor, Turn 5",
        "Status of Players", "", "N D W S C", "Quor 1 1 1 1", "Pelt 2 2 2 2", ""});
    Load(players + Report({"Pelt Ship Types", "", "", "Raider 4 2 2 1 0"}));
    EXPECT_THROW(Load(players + Report({"Your Ship Types", "", "", "Moth 1 x"})), ConversionError);
    EXPECT_EQ(Read(CurrentReportModel()),
        (std::vector<std::string>{"1: Status of Players", "7: Your Ship Types"}));
    Load("");
    EXPECT_EQ(Read(CurrentReportModel()), std::vector<std::string>{});
}
