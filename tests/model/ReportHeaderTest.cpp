#include "ModelFixture.h"

using namespace starfold;

namespace {

const std::string kHeader = "Blind Nebrix game Tarn Turn Report: Ixion, Turn 12 Stardate 3";

} // namespace

TEST_F(ModelTest, HeaderOnALaterLine)
{
    Use(Report({"banner", "", kHeader}));
    PrepareReport();
    EXPECT_EQ(GameName, "Tarn");
    EXPECT_EQ(RaceName, "Ixion");
    EXPECT_EQ(TurnNumber, "12");
}

TEST_F(ModelTest, HeaderOnLineZeroOrMissingReadsLineZero)
{
    Use(Report({kHeader, "more"}));
    PrepareReport();
    EXPECT_EQ(GameName, "Tarn");
    EXPECT_EQ(RaceName, "Ixion");
    EXPECT_EQ(TurnNumber, "12");

    Use(Report({"w1 w2 w3 game-x w5 w6 R w8 turn-y", "Blind Nebrix gam"}));
    PrepareReport();
    EXPECT_EQ(GameName, "game-x");
    EXPECT_EQ(RaceName, ""); // one character, less its last
    EXPECT_EQ(TurnNumber, "turn-y");

    Use(Report({"", "Blind Nebrix game Short header"}));
    PrepareReport();
    EXPECT_EQ(GameName, "Short");
    EXPECT_EQ(RaceName, "");
    EXPECT_EQ(TurnNumber, "");
}

TEST_F(ModelTest, OptionsNeedTheShowoptsGate)
{
    Use(Report({kHeader, "Forecast         on", "twocol           on"}));
    PrepareReport();
    for (const OptionInfo& option : kOptionTable)
        EXPECT_FALSE(ReportOptions.*option.Flag) << option.Name;

    Use(Report({kHeader, "xx Forecast         on", "Showopts         on", "Long forecasts   on",
        "Techs           on", "TechPlus         on", "twocol           on"}));
    PrepareReport();
    for (const OptionInfo& option : kOptionTable) {
        const bool expected
            = option.Name == "ShowOpts" || option.Name == "Forecast" || option.Name == "twocol";
        EXPECT_EQ(ReportOptions.*option.Flag, expected) << option.Name;
    }
}

TEST_F(ModelTest, EveryOptionLineSetsItsFlag)
{
    std::string text = Report({kHeader});
    for (const OptionInfo& option : kOptionTable)
        text += std::string(option.Text) + "\n";
    text += "Full Report on System 1\n";
    Use(text);
    PrepareReport();
    for (const OptionInfo& option : kOptionTable)
        EXPECT_TRUE(ReportOptions.*option.Flag) << option.Name;
    EXPECT_EQ(kOptionTable[2].Text.size(), 20u); // "Long forecasts    on"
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
    PrepareReport();
    EXPECT_EQ(SearchLimit, 119);
    EXPECT_TRUE(ReportOptions.FullReport);
    EXPECT_TRUE(ReportOptions.Forecast);
    LocateSections();
    EXPECT_EQ(OwnSystemsLine, 43);
    EXPECT_EQ(OwnGroupsLine, 3);
    EXPECT_EQ(OwnShipTypesLine, 3);

    // The next report starts again from its own count.
    Use(Report({kHeader, "a", "b"}));
    PrepareReport();
    EXPECT_EQ(SearchLimit, 3);
    EXPECT_FALSE(ReportOptions.FullReport);
}

TEST_F(ModelTest, FullReportsWithoutTheMarkerFindNothingMore)
{
    Use(Report({kHeader, "Showopts         on", "Full reports (F) on", "Your Ship Types",
        "Your Systems", "Your Groups"}));
    PrepareReport();
    EXPECT_EQ(SearchLimit, -1);
    EXPECT_EQ(GameName, "Tarn");
    EXPECT_TRUE(ReportOptions.ShowOpts);
    LocateSections();
    EXPECT_EQ(OwnShipTypesLine, 3);
    EXPECT_EQ(OwnSystemsLine, 3);
    EXPECT_EQ(OwnGroupsLine, 3);
}
