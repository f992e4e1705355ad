#include "SummaryWriter.h"

#include "ModelFixture.h"
#include "ReportErrors.h"

#include <gmock/gmock.h>

#include <sstream>

using ::testing::HasSubstr;
using ::testing::Not;
using namespace starfold;

namespace {

// The race named here also fills the Owner column of the "Your ..." sections, even when the report
// has no "Status of Players".
const std::string kHeader = "Blind Nebrix game Lantern Report for Quor, Turn 5";

} // namespace

TEST_F(ModelTest, SummaryShowsTheHeaderAndEachListAsAnAlignedTable)
{
    Load(Report({kHeader, "Showopts         on", "Techs            on", "Status of Players", "", "",
        "Quor 1.5 1 1.25 1", "Pelt 12.346 0.125 -0.001 1234.567", "", "Your Systems", "", "",
        "Quorra 3 10.5 20.25 800 640 300 5 Drive 1 0 2.5"}));
    std::ostringstream out;
    cli::WriteSummary(out, "turn5.txt");
    EXPECT_EQ(out.str(),
        "File            turn5.txt\n"
        "Game            Lantern\n"
        "Race            Quor\n"
        "Turn            5\n"
        "Lines           13\n"
        "Search limit    13\n"
        "Options on      Techs ShowOpts\n"
        "Players line    6\n"
        "Ship types line 3\n"
        "Systems line    12\n"
        "Groups line     3\n"
        "\n"
        "Empires (last 3, 4 in the list)\n"
        "Name         DriveTech  WeaponsTech  ShieldsTech  CargoTech\n"
        "Quor              1.50         1.00         1.25       1.00\n"
        "Pelt             12.35         0.13        -0.00    1234.57\n"
        "Uninhabited       0.00         0.00         0.00       0.00\n"
        "Unknown           0.00         0.00         0.00       0.00\n"
        "\n"
        "Ship types (last -1, 0 in the list)\n"
        "\n"
        "Systems (last 0, 1 in the list)\n"
        "Name     Number  Owner        X        Y     Size  Population  Industry  Resources  "
        "Production  Colonists  Capital  Material\n"
        "Quorra     3.00  Quor     10.50    20.25   800.00      640.00    300.00       5.00  "
        "Drive            1.00     0.00      2.50\n"
        "\n"
        "Groups (last -1, 0 in the list)\n");
}

TEST_F(ModelTest, SummaryStopsAtACounterBeyondItsList)
{
    Load(Report({kHeader, "Your Groups", "", "", "1 2 Moth 1.5 0 0 0 - 0 2 30 - Orbit Home",
        "2 1 Moth 1.5 0 0 0 - 0 1 30 - Orbit Home"}));
    EXPECT_THROW(
        Load(Report({kHeader, "Your Groups", "", "", "1 2 Moth 1.5 0 0 n/a"})), ConversionError);
    std::ostringstream out;
    EXPECT_THROW(cli::WriteSummary(out, "stopped.txt"), ListIndexError);
    // Everything before the groups is written; nothing of their table is.
    EXPECT_THAT(out.str(), HasSubstr("Systems (last -1, 0 in the list)\n"));
    EXPECT_THAT(out.str(), Not(HasSubstr("Groups (")));
}
