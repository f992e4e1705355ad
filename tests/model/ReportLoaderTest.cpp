#include "ModelFixture.h"
#include "RecordIndex.h"
#include "ReportErrors.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace starfold;

namespace {

// A complete report with a row in every kind of list.
const std::string kFirst = Report({"Blind Nebrix game Tarn Report for Ixion, Turn 12",
    "Showopts         on", "Forecast         on", "Status of Players", "", "", "Ixion 1 1 1 1",
    "Korvath 2 2 2 2", "", "Your Ship Types", "", "", "Drone 1 0 0 0 0 1 15 0 2 2", "",
    "Your Systems", "", "", "Ixhome 23 1 1 1000 1000 1000 10 Lancer 1 0 38", "", "Your Groups", "",
    "", "1 3 Drone 2.35 0 0 0 a b c d e f Ixhome", "2 1 Drone 2.35 0 0 0 a b c d e f Ixhome"});

std::string SecondWith(const std::string& tables)
{
    return Report({"Blind Nebrix game Vale Report for Oru, Turn 3", "Status of Players", "", "",
               "Oru 1 1 1 1", "Pell 1 1 1 1", "Pell 1 1 1 1", "Pell 1 1 1 1", ""})
        + tables;
}

} // namespace

TEST_F(ModelTest, AnEmptyFileLoads)
{
    Load("");
    EXPECT_EQ(GameName, "");
    EXPECT_EQ(RaceName, "");
    EXPECT_EQ(TurnNumber, "");
    EXPECT_EQ(SearchLimit, 0);
    // No heading was found: the search result 0 plus the 3 lines from a heading to its first row.
    EXPECT_EQ(OwnShipTypesLine, 3);
    EXPECT_EQ(OwnSystemsLine, 3);
    EXPECT_EQ(OwnGroupsLine, 3);
    // A players table that ends adds two records after its rows, so even a report without players
    // has two empires.
    EXPECT_EQ(Empires.Count(), 2);
    EXPECT_EQ(LastEmpire, 1);
    EXPECT_EQ(ShipTypes.Count() + Systems.Count() + Groups.Count(), 0);
    EXPECT_EQ(LastShipType, -1);
    EXPECT_EQ(LastSystem, -1);
    EXPECT_EQ(LastGroup, -1);
}

TEST_F(ModelTest, ASecondCompleteLoadReplacesEverything)
{
    Load(kFirst);
    EXPECT_TRUE(ReportOptions.Forecast);
    EXPECT_EQ(Groups.Count(), 2);
    Load(SecondWith(""));
    EXPECT_EQ(GameName, "Vale");
    EXPECT_FALSE(ReportOptions.Forecast);
    EXPECT_FALSE(ReportOptions.ShowOpts);
    // Four player rows and the two added records.
    EXPECT_EQ(Empires.Count(), 6);
    EXPECT_EQ(LastEmpire, 5);
    for (auto count : {ShipTypes.Count(), Systems.Count(), Groups.Count()})
        EXPECT_EQ(count, 0);
    EXPECT_EQ(LastShipType, -1);
    EXPECT_EQ(LastSystem, -1);
    EXPECT_EQ(LastGroup, -1);
}

TEST_F(ModelTest, AStoppedLoadKeepsWhatTheLaterParsersWouldHaveReplaced)
{
    Load(kFirst);
    // The third own system holds a word that is no number.
    const std::string second = SecondWith(Report({"Your Systems", "", "", "A 1 1 1 1 1 1 1 P 1 1 1",
        "B 2 1 1 1 1 1 1 P 1 1 1", "C 3 4 N/A 1 1 1 1 P 1 1 1"}));
    EXPECT_THROW_MSG(Load(second), ConversionError, "'N/A' is not a valid floating point value");
    EXPECT_EQ(GameName, "Vale");
    EXPECT_EQ(OwnSystemsLine, 12);
    EXPECT_EQ(Empires.Count(), 6);
    // The ship types parser did run: it emptied the list and found no table to fill it from.
    EXPECT_EQ(ShipTypes.Count(), 0);
    ASSERT_EQ(Systems.Count(), 3);
    EXPECT_EQ(LastSystem, 0); // the first report's counter: the table never ended
    // The record joins the list before its row is converted. The row stopped at its fourth word,
    // so the values before it and the owner are set, while Y keeps its initial 0.
    EXPECT_EQ(Systems[2].Name, "C");
    EXPECT_EQ(Systems[2].Number, 3);
    EXPECT_EQ(Systems[2].X, 4);
    EXPECT_EQ(Systems[2].Owner, "Oru");
    EXPECT_EQ(Systems[2].Y, 0);
    EXPECT_EQ(Groups.Count(), 2); // the first report's groups
    EXPECT_EQ(Groups[0].Location, "Ixhome");
    EXPECT_EQ(LastGroup, 1);
}

TEST_F(ModelTest, RecordTextsOutliveTheLoadThatReplacesTheirLines)
{
    Load(kFirst);
    const std::weak_ptr<const LineStore> firstLines = CurrentReportModel().Lines;
    // The players table stops: the race name is the second report's, while the first
    // report's ship types, systems and groups stay, texts and owners included.
    EXPECT_THROW(Load(Report({"Blind Nebrix game Vale Report for Oru, Turn 3", "Status of Players",
                     "", "", "Oru 1 x 1 1"})),
        ConversionError);
    EXPECT_EQ(RaceName, "Oru");
    EXPECT_FALSE(firstLines.expired());
    EXPECT_EQ(ShipTypes[0].Name, "Drone");
    EXPECT_EQ(ShipTypes[0].Owner, "Ixion");
    EXPECT_EQ(Systems[0].Owner, "Ixion");
    EXPECT_EQ(Systems[0].Production, "Lancer");
    EXPECT_EQ(Groups[1].ShipType, "Drone");
    EXPECT_EQ(Groups[1].Location, "Ixhome");
    // Once a load has replaced every list, nothing holds the first report's lines.
    Load(SecondWith(""));
    EXPECT_TRUE(firstLines.expired());
}

TEST_F(ModelTest, AMessageKeepsEveryByteOfTheBadWord)
{
    // The literal is in two pieces because a 5 directly after the \0 would become part of the
    // octal escape. The length is passed because the constructor would otherwise stop at the zero
    // byte.
    const std::string word("2.4\0"
                           "5",
        5);
    EXPECT_THROW_MSG(Load(Report({"Status of Players", "", "", "Solo 1 " + word + " 1 1"})),
        ConversionError, "'" + word + "' is not a valid floating point value");
}

TEST_F(ModelTest, AStoppedPlayersTableLeavesItsCounterBeyondTheList)
{
    Load(SecondWith("")); // LastEmpire 5
    // 1e39 is beyond the 3.4e38 or so that a 32-bit float can hold, though a double could take it,
    // so the word is a valid number that overflows.
    EXPECT_THROW_MSG(Load(Report({"Status of Players", "", "", "Solo 1 1e39 1 1"})), OverflowError,
        "Floating point overflow");
    // Solo is alone, since the two extra records are added after the last row, which was not
    // reached. Its first value was stored before the second one failed.
    ASSERT_EQ(Empires.Count(), 1);
    EXPECT_EQ(Empires[0].Name, "Solo");
    EXPECT_EQ(Empires[0].DriveTech, 1);
    EXPECT_EQ(Empires[0].WeaponsTech, 0);
    EXPECT_EQ(LastEmpire, 5);
    // A reader that walks to the counter runs past the end.
    EXPECT_THROW((void)Empires[LastEmpire], ListIndexError);
    EXPECT_THROW_MSG((void)Empires[1], ListIndexError, "List index out of bounds");
    // The next load starts afresh.
    Load(kFirst);
    // The two players and the two added records make four, the last at position 3.
    EXPECT_EQ(LastEmpire, 3);
    EXPECT_EQ(Empires.Count(), 4);
}

TEST_F(ModelTest, AFileThatCannotBeOpenedChangesNothing)
{
    Load(kFirst);
    const std::int64_t count = ReportLines().Count();
    const std::uint64_t loads = ReportLoadCount();
    EXPECT_THROW(LoadReport(Model(), "/nonexistent/turn12.txt"), FileOpenError);
    EXPECT_EQ(GameName, "Tarn");
    EXPECT_EQ(ReportLoadCount(), loads);
    EXPECT_EQ(ReportLines().Count(), count);
    EXPECT_EQ(ReportLines().Line(0), "Blind Nebrix game Tarn Report for Ixion, Turn 12");
}

TEST_F(ModelTest, TheExampleReportLoadsInFull)
{
    const std::uint64_t loads = ReportLoadCount();
    LoadReport(Model(), STARFOLD_EXAMPLES_DIR "/turn12.txt");
    EXPECT_EQ(ReportLoadCount(), loads + 1);
    EXPECT_EQ(GameName, "Tarn");
    EXPECT_EQ(RaceName, "Ixion");
    EXPECT_EQ(TurnNumber, "12");
    EXPECT_EQ(SearchLimit, ReportLines().Count());
    EXPECT_TRUE(ReportOptions.ShowOpts);
    EXPECT_GT(OwnShipTypesLine, 3);
    EXPECT_GT(OwnSystemsLine, 3);
    EXPECT_GT(OwnGroupsLine, 3);
    EXPECT_EQ(LastEmpire, Empires.Count() - 1);
    EXPECT_EQ(LastShipType, ShipTypes.Count() - 1);
    EXPECT_EQ(LastSystem, Systems.Count() - 1);
    EXPECT_EQ(LastGroup, Groups.Count() - 1);
    EXPECT_EQ(Empires.Count(), 8);
    EXPECT_EQ(ShipTypes.Count(), 17);
    EXPECT_EQ(Systems.Count(), 26);
    EXPECT_EQ(Groups.Count(), 17);
}

TEST_F(ModelTest, ResetReturnsToTheStateBeforeAnyLoadButKeepsTheLoadCount)
{
    Load(kFirst);
    const std::uint64_t loads = ReportLoadCount();
    ResetReportModel();
    EXPECT_EQ(ReportLoadCount(), loads);
    EXPECT_EQ(ReportLines().Count(), 0);
    EXPECT_EQ(SearchLimit, 0);
    EXPECT_EQ(GameName + RaceName + TurnNumber, "");
    EXPECT_FALSE(ReportOptions.ShowOpts || ReportOptions.Forecast);
    // Zero differs from the 3 that loading an empty file leaves, as no search for the sections has
    // run since the reset.
    EXPECT_EQ(OwnShipTypesLine + OwnSystemsLine + OwnGroupsLine + PlayersLine, 0);
    EXPECT_EQ(Empires.Count() + ShipTypes.Count() + Systems.Count() + Groups.Count(), 0);
    // With -1 a loop from 0 up to the counter visits nothing.
    for (const std::int32_t last : {LastEmpire, LastShipType, LastSystem, LastGroup})
        EXPECT_EQ(last, -1);
}

TEST_F(ModelTest, ATakenReportIsAValueThatCanBeMadeCurrentAgain)
{
    Load(kFirst);
    const std::uint64_t loads = ReportLoadCount();
    // Taking moves the report out and leaves the current model empty, without counting as a load.
    ReportModel first = TakeReportModel();
    EXPECT_EQ(ReportLoadCount(), loads);
    EXPECT_EQ(ReportLines().Count(), 0);
    EXPECT_EQ(GameName, "");
    EXPECT_EQ(Empires.Count() + ShipTypes.Count() + Systems.Count() + Groups.Count(), 0);
    EXPECT_EQ(LastEmpire, -1);

    // The next load starts afresh; the taken report keeps its lines and texts.
    Load(SecondWith(""));
    EXPECT_EQ(RaceName, "Oru");
    EXPECT_EQ(first.RaceName, "Ixion");
    EXPECT_EQ(first.Systems[0].Name, "Ixhome");
    EXPECT_EQ(first.Groups[1].Location, "Ixhome");
    EXPECT_EQ(first.LastGroup, 1);

    // The report is moved back in, so first must not be read after this.
    UseReportModel(std::move(first));
    // The global names refer to members of the current model, and that must still hold once
    // another report has been put into it.
    EXPECT_EQ(&CurrentReportModel().Empires, &Empires);
    EXPECT_EQ(RaceName, "Ixion");
    EXPECT_EQ(LastSystem, 0);
    EXPECT_EQ(Systems[0].Owner, "Ixion");
    // The lines came back together with the lists: the first row stands 3 lines below its heading.
    EXPECT_EQ(GetWord(FindLine("Your Systems") + 3, 1), "Ixhome");
    // Oru occurs in the second report alone, and 0 is the answer for a text not found.
    EXPECT_EQ(FindLine("Oru"), 0);
}

// A load into a model of its own reads and fills that model alone: its own race decides which
// tables are other races', and the current report stays whole.
TEST_F(ModelTest, ALoadFillsTheModelItIsGivenAndNoOther)
{
    Load(kFirst);
    const std::int32_t searchLimit = SearchLimit;
    ReportModel other;
    // "Ixion", the current report's race, is another race here; "Oru Systems" is the own race's
    // table under its name, which no parser reads.
    LoadReportLines(other,
        LineStore(Report({"Blind Nebrix game Vale Report for Oru, Turn 3", "Status of Players", "",
            "", "Oru 1 1 1 1", "Ixion 2 2 2 2", "", "Ixion Systems", "", "",
            "Far 7 1 1 1 1 1 1 P 1 1 1", "", "Oru Systems", "", "", "Own 8 1 1 1 1 1 1 P 1 1 1", "",
            "Your Groups", "", "", "1 3 Drone 1 1 1 1 a b c d e f Far"})));
    EXPECT_EQ(other.GameName, "Vale");
    EXPECT_EQ(other.RaceName, "Oru");
    EXPECT_EQ(other.SearchLimit, other.Lines->Count());
    EXPECT_EQ(other.OwnSystemsLine, 3);
    EXPECT_EQ(other.OwnGroupsLine, 20);
    EXPECT_EQ(other.LastEmpire, 3);
    EXPECT_EQ(other.Empires[1].DriveTech, 2);
    EXPECT_EQ(other.LastShipType, -1);
    ASSERT_EQ(other.Systems.Count(), 1);
    EXPECT_EQ(other.LastSystem, 0);
    EXPECT_EQ(other.Systems[0].Name, "Far");
    EXPECT_EQ(other.Systems[0].Owner, "Ixion");
    ASSERT_EQ(other.Groups.Count(), 1);
    EXPECT_EQ(other.Groups[0].Owner, "Oru");
    EXPECT_EQ(other.Groups[0].Location, "Far");
    EXPECT_GT(FindLine(other, "Oru Systems"), 0);

    EXPECT_EQ(ReportLines().Line(0), "Blind Nebrix game Tarn Report for Ixion, Turn 12");
    EXPECT_EQ(SearchLimit, searchLimit);
    EXPECT_EQ(GameName, "Tarn");
    EXPECT_EQ(RaceName, "Ixion");
    EXPECT_TRUE(ReportOptions.Forecast);
    EXPECT_FALSE(other.ReportOptions.Forecast);
    EXPECT_EQ(LastEmpire, 3);
    EXPECT_EQ(ShipTypes.Count(), 1);
    EXPECT_EQ(Systems[0].Name, "Ixhome");
    EXPECT_EQ(Groups.Count(), 2);
    EXPECT_EQ(FindLine("Oru Systems"), 0);
}

TEST_F(ModelTest, ACopyOfTheModelKeepsTheReportAsLaterLoadsLeaveIt)
{
    Load(kFirst);
    const ReportModel copy = CurrentReportModel();
    // The copy shares the lists' records: none was copied.
    EXPECT_EQ(&copy.Systems[0], &Systems[0]);
    EXPECT_EQ(&copy.Groups[1], &Groups[1]);

    // A load that stops in the own systems table replaces the lists before it and that one;
    // the copy keeps the first report whole, counters, texts and queries included.
    EXPECT_THROW(Load(SecondWith(Report({"Your Systems", "", "", "A 1 x"}))), ConversionError);
    EXPECT_EQ(Systems[0].Name, "A");
    EXPECT_EQ(&Groups[1], &copy.Groups[1]); // the groups were not replaced
    Load(SecondWith(Report({"Your Groups", "", "", "1 3 Drone 1 1 1 1 a b c d e f Oruhome"})));
    EXPECT_EQ(Groups[0].Location, "Oruhome");
    EXPECT_EQ(copy.RaceName, "Ixion");
    EXPECT_EQ(copy.Empires.Count(), 4);
    EXPECT_EQ(copy.LastSystem, 0);
    EXPECT_EQ(copy.Systems[0].Name, "Ixhome");
    EXPECT_EQ(copy.Systems[0].Production, "Lancer");
    EXPECT_EQ(copy.ShipTypes[0].Owner, "Ixion");
    EXPECT_EQ(copy.Groups[1].Location, "Ixhome");
    EXPECT_EQ(SystemsOwnedBy(copy, "Ixion").size(), 1u);
    EXPECT_EQ(GroupsAt(copy, copy.Systems[0]), (std::vector<std::int32_t>{0, 1}));
    EXPECT_TRUE(HasOwnShipTypes(copy));
    EXPECT_FALSE(HasOwnShipTypes(CurrentReportModel()));
}

TEST_F(ModelTest, LoadStepsRunBetweenTheLinesTheHeaderAndTheTables)
{
    std::vector<std::string> seen;
    LoadReportLines(Model(), LineStore(std::string(kFirst)),
        {.LinesAdopted =
                [&seen] {
                    seen.push_back("lines " + std::to_string(ReportLines().Count()) + " race '"
                        + RaceName + "'");
                },
            .Prepared =
                [&seen] {
                    seen.push_back(
                        "header " + RaceName + " empires " + std::to_string(Empires.Count()));
                }});
    EXPECT_EQ(seen, (std::vector<std::string>{"lines 24 race ''", "header Ixion empires 0"}));
    EXPECT_EQ(Empires.Count(), 4);

    // A load that stops in the tables has run both steps.
    seen.clear();
    EXPECT_THROW_MSG(LoadReportLines(Model(),
                         LineStore(std::string("Blind Nebrix game A Report for B, "
                                               "Turn 1\nStatus of Players\n\n\nB x 1 "
                                               "1 1\n")),
                         {.LinesAdopted = [&seen] { seen.push_back("lines"); },
                             .Prepared = [&seen] { seen.push_back("header"); }}),
        ConversionError, "'x' is not a valid floating point value");
    EXPECT_EQ(seen, (std::vector<std::string>{"lines", "header"}));
}
