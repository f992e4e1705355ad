#include "ModelFixture.h"

#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

using namespace starfold;

namespace {

// Counted in words, the game is the 4th, the race the 7th without its last character, here the
// comma, and the turn the 9th.
const std::string kHeader = "Blind Nebrix game Tarn Turn Report: Ixion, Turn 12 Stardate 3";

} // namespace

TEST_F(ModelTest, HeaderOnALaterLine)
{
    Use(Report({"banner", "", kHeader}));
    PrepareReport(Model());
    EXPECT_EQ(GameName, "Tarn");
    EXPECT_EQ(RaceName, "Ixion");
    EXPECT_EQ(TurnNumber, "12");
}

TEST_F(ModelTest, HeaderOnLineZeroOrMissingReadsLineZero)
{
    Use(Report({kHeader, "more"}));
    PrepareReport(Model());
    EXPECT_EQ(GameName, "Tarn");
    EXPECT_EQ(RaceName, "Ixion");
    EXPECT_EQ(TurnNumber, "12");

    Use(Report({"w1 w2 w3 game-x w5 w6 R w8 turn-y", "Blind Nebrix gam"}));
    PrepareReport(Model());
    EXPECT_EQ(GameName, "game-x");
    EXPECT_EQ(RaceName, ""); // one character, less its last
    EXPECT_EQ(TurnNumber, "turn-y");

    Use(Report({"", "Blind Nebrix game Short header"}));
    PrepareReport(Model());
    EXPECT_EQ(GameName, "Short");
    EXPECT_EQ(RaceName, "");
    EXPECT_EQ(TurnNumber, "");
}

namespace {

// An option's "on" line as a report prints it, and the flag it sets.
struct OptionLine {
    const char* name;
    std::string_view line;
    // A pointer to member lets one loop read the flags out of the global ReportOptions.
    bool TReportOptions::*flag;
};

// The spacing is part of the text that is searched for: Forecast has 17 characters before its
// "on", Long forecasts has 18. Aligning the two would break the match.
constexpr OptionLine kOptionLines[] = {
    {"FullReport", "Full reports (F) on", &TReportOptions::FullReport},
    {"Forecast", "Forecast         on", &TReportOptions::Forecast},
    {"LongForecasts", "Long forecasts    on", &TReportOptions::LongForecasts},
    {"MapPrinting", "Map printing     on", &TReportOptions::MapPrinting},
    {"Production", "Production       on", &TReportOptions::Production},
    {"TechProduction", "TechProd         on", &TReportOptions::TechProduction},
    {"SmartMap", "Smartmap         on", &TReportOptions::SmartMap},
    {"UnknownListing", "Unknown          on", &TReportOptions::UnknownListing},
    {"BattleSummary", "Battlesum        on", &TReportOptions::BattleSummary},
    {"LongBattle", "Longbattle       on", &TReportOptions::LongBattle},
    {"BattleMass", "Battlemass       on", &TReportOptions::BattleMass},
    {"BombSummary", "Bombsum          on", &TReportOptions::BombSummary},
    {"Techs", "Techs            on", &TReportOptions::Techs},
    {"SortGroups", "Sortgroups       on", &TReportOptions::SortGroups},
    {"SortPlanets", "Sortplanets      on", &TReportOptions::SortPlanets},
    {"TechPlus", "Techplus         on", &TReportOptions::TechPlus},
    {"AutoUnload", "Autounload       on", &TReportOptions::AutoUnload},
    {"UpgradeCost", "Upgradecost      on", &TReportOptions::UpgradeCost},
    {"FullType", "FullType         on", &TReportOptions::FullType},
    {"ShortInt", "Shortint         on", &TReportOptions::ShortInt},
    {"ShowOpts", "Showopts         on", &TReportOptions::ShowOpts},
    {"UnsafeMax", "Unsafemax        on", &TReportOptions::UnsafeMax},
    {"UnsafeBreak", "Unsafebreak      on", &TReportOptions::UnsafeBreak},
    {"ShowFrom", "Showfrom         on", &TReportOptions::ShowFrom},
    {"SysMass", "Sysmass          on", &TReportOptions::SysMass},
    {"twocol", "twocol           on", &TReportOptions::twocol},
    {"Cartesian", "Cartesian        on", &TReportOptions::Cartesian},
    {"Pedantic", "Pedantic         on", &TReportOptions::Pedantic},
};

// GoogleTest finds this overload through the argument's namespace and prints the line in failure
// messages instead of raw bytes.
void PrintTo(const OptionLine& option, std::ostream* out) { *out << '"' << option.line << '"'; }

// The names of the flags that are set, in flag order.
std::vector<std::string> SetFlags()
{
    std::vector<std::string> set;
    for (const OptionLine& option : kOptionLines) {
        if (ReportOptions.*option.flag)
            set.emplace_back(option.name);
    }
    return set;
}

using Flags = std::vector<std::string>;

} // namespace

TEST_F(ModelTest, OptionsNeedTheShowoptsGate)
{
    Use(Report({kHeader, "Forecast         on", "twocol           on"}));
    PrepareReport(Model());
    EXPECT_EQ(SetFlags(), Flags{});

    Use(Report({kHeader, "xx Forecast         on", "Showopts         on", "Long forecasts   on",
        "Techs           on", "TechPlus         on", "twocol           on"}));
    PrepareReport(Model());
    EXPECT_EQ(SetFlags(), (Flags{"Forecast", "ShowOpts", "twocol"}));
}

class OptionLineCases : public ModelTest, public ::testing::WithParamInterface<OptionLine> { };

// Each option's line behind the gate sets its own flag and no other.
TEST_P(OptionLineCases, SetsItsOwnFlagOnly)
{
    Use(Report({kHeader, "Showopts         on", GetParam().line}));
    PrepareReport(Model());
    Flags expected;
    for (const OptionLine& option : kOptionLines) {
        if (option.flag == GetParam().flag || option.flag == &TReportOptions::ShowOpts)
            expected.emplace_back(option.name);
    }
    EXPECT_EQ(SetFlags(), expected);
}

INSTANTIATE_TEST_SUITE_P(Options, OptionLineCases, ::testing::ValuesIn(kOptionLines),
    [](const ::testing::TestParamInfo<OptionLine>& row) { return std::string(row.param.name); });

TEST_F(ModelTest, EveryOptionLineSetsItsFlag)
{
    std::string text = Report({kHeader});
    for (const OptionLine& option : kOptionLines)
        text += std::string(option.line) + "\n";
    text += "Full Report on System 1\n";
    Use(text);
    PrepareReport(Model());
    EXPECT_EQ(SetFlags().size(), std::size(kOptionLines));
}

// A line that differs from an option's in spacing, letter case or its last word sets nothing.
TEST_F(ModelTest, NearlyAnOptionLineSetsNothing)
{
    Use(Report({kHeader, "Showopts         on", "Long forecasts   on", "Long forecasts     on",
        "forecast         on", "Forecast         off", "Techs           on",
        "Sysmass         on"}));
    PrepareReport(Model());
    EXPECT_EQ(SetFlags(), Flags{"ShowOpts"});
}

TEST_F(ModelTest, FullReportsLimitTheSearchesToTheLinesBeforeTheMarker)
{
    std::string text = Report({kHeader, "Showopts         on", "Full reports (F) on"});
    for (int i = 3; i < 140; ++i) {
        if (i == 40)
            text += "Your Systems\n";
        else if (i == 120)
            text += "Full Report on System 17\n";
        else if (i == 130)
            text += "Your Groups\n";
        else if (i == 135)
            text += "Forecast         on\n"; // options are read before the limit applies
        else
            text += "filler\n";
    }
    Use(text);
    PrepareReport(Model());
    EXPECT_EQ(SearchLimit, 119);
    EXPECT_TRUE(ReportOptions.FullReport);
    EXPECT_TRUE(ReportOptions.Forecast);
    LocateSections(Model());
    EXPECT_EQ(OwnSystemsLine, 43);
    EXPECT_EQ(OwnGroupsLine, 3);
    EXPECT_EQ(OwnShipTypesLine, 3);

    // The next report starts again from its own count.
    Use(Report({kHeader, "a", "b"}));
    PrepareReport(Model());
    EXPECT_EQ(SearchLimit, 3);
    EXPECT_FALSE(ReportOptions.FullReport);
}

TEST_F(ModelTest, FullReportsWithoutTheMarkerFindNothingMore)
{
    Use(Report({kHeader, "Showopts         on", "Full reports (F) on", "Your Ship Types",
        "Your Systems", "Your Groups"}));
    PrepareReport(Model());
    EXPECT_EQ(SearchLimit, -1);
    EXPECT_EQ(GameName, "Tarn");
    EXPECT_TRUE(ReportOptions.ShowOpts);
    LocateSections(Model());
    EXPECT_EQ(OwnShipTypesLine, 3);
    EXPECT_EQ(OwnSystemsLine, 3);
    EXPECT_EQ(OwnGroupsLine, 3);
}
