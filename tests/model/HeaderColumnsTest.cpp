#include "HeaderColumns.h"

#include "ModelFixture.h"
#include "ReportModel.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

using namespace starfold;

namespace {

const char* kHeader = "Blind Nebrix game Tarn Report for Ixion, Turn 13";

// A players table of Ixion, Korvath and Drusk.
const char* kPlayersHeading = "Status of Players";
const char* kPlayersColumns = "N D W S C";
const char* kPlayers[] = {"Ixion 2 2 2 2", "Korvath 2 2 2 2", "Drusk 2 2 2 2"};

// A value as "text" for a text, "text=number" for a number, "_" where it is empty.
std::string Described(const std::optional<ColumnValue>& value)
{
    if (!value)
        return "_";
    std::string text(value->Text);
    if (value->Number) {
        char shortest[32];
        text += '=';
        text.append(shortest, std::to_chars(shortest, shortest + 32, *value->Number).ptr);
    }
    return text;
}

// Each group's "Group Fleet Status Speed Mass".
std::vector<std::string> DescribedGroups(const ReportModel& model)
{
    std::vector<std::string> all;
    for (const GroupColumns& group : ReadGroupColumns(model)) {
        all.push_back(Described(group.Group) + ' ' + Described(group.Fleet) + ' '
            + Described(group.Status) + ' ' + Described(group.Speed) + ' ' + Described(group.Mass));
    }
    return all;
}

std::vector<std::string> DescribedShipTypes(const ReportModel& model)
{
    std::vector<std::string> all;
    for (const ShipTypeColumns& type : ReadShipTypeColumns(model))
        all.push_back(Described(type.Mass));
    return all;
}

// The report's lines: the header line, the players table, then `tables`, each its heading,
// an empty line, its column header line and its rows, with an empty line after it.
std::string GroupReport(std::initializer_list<std::initializer_list<std::string_view>> tables)
{
    std::string text = Report(
        {kHeader, kPlayersHeading, "", kPlayersColumns, kPlayers[0], kPlayers[1], kPlayers[2], ""});
    for (const auto& table : tables) {
        auto line = table.begin();
        text += Report({*line++, ""});
        for (; line != table.end(); ++line)
            text += Report({*line});
        text += '\n';
    }
    return text;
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

struct HeaderWordsCase {
    const char* name;
    std::string header;
    std::vector<std::string_view> names;
    std::vector<std::size_t> numbers;
};

namespace {

class HeaderWordsCases : public ::testing::TestWithParam<HeaderWordsCase> { };

} // namespace

TEST_P(HeaderWordsCases, NumberTheWordsNamedOnce)
{
    EXPECT_EQ(HeaderWordNumbers(GetParam().header, GetParam().names), GetParam().numbers);
}

INSTANTIATE_TEST_SUITE_P(Headers, HeaderWordsCases,
    ::testing::Values(HeaderWordsCase{"InOrder", "  G   # T   D  Mass  Speed Fleet",
                          {"G", "Mass", "Fleet"}, {1, 5, 7}},
        HeaderWordsCase{"Missing", "# T D", {"G", "T"}, {0, 2}},
        // Case counts, and a word is named only whole.
        HeaderWordsCase{"WholeWordsOnly", "mass Masses Mass2 xMass", {"Mass"}, {0}},
        HeaderWordsCase{"Repeated", "G # T D T Mass", {"T", "Mass"}, {0, 6}},
        HeaderWordsCase{"RepeatedThrice", "T T T", {"T"}, {0}},
        HeaderWordsCase{"Empty", "", {"G"}, {0}},
        // Far along a long line, and repeated across the runs it is split in.
        HeaderWordsCase{"FarAlong", "G " + Words(200) + "Mass " + Words(300) + "Speed",
            {"G", "Mass", "Speed"}, {1, 202, 503}},
        HeaderWordsCase{
            "RepeatedFarApart", "Mass " + Words(500) + "Mass Speed", {"Mass", "Speed"}, {0, 503}}),
    CaseName());

struct GroupColumnsCase {
    const char* name;
    std::string report;
    std::vector<std::string> groups;
};

namespace {

class GroupColumnsCases : public ModelTest,
                          public ::testing::WithParamInterface<GroupColumnsCase> { };

} // namespace

TEST_P(GroupColumnsCases, ReadTheColumnsEachHeaderNames)
{
    Load(GetParam().report);
    EXPECT_EQ(DescribedGroups(CurrentReportModel()), GetParam().groups);
}

INSTANTIATE_TEST_SUITE_P(Tables, GroupColumnsCases,
    ::testing::Values(
        // The example's columns: `T` twice names no column, which none of these is.
        GroupColumnsCase{"ExampleColumns",
            GroupReport({{"Your Groups",
                             "  G   # T             D     W     S     C T         Q    Mass  "
                             "Speed Fleet  Status  Location",
                             "  1   3 Drone      2.35  0.00  0.00  0.00 -      0.00    3.00  "
                             "47.00 -      Orbit   Ixhome",
                             " 12   5 Lancer     2.35  1.80  1.65  0.00 -      0.00  150.00  "
                             "18.80 Spear  In_Space   Ixhome"},
                {"Korvath Groups",
                    "  # T             D     W     S     C T         Q    Mass  Speed Status "
                    "Location",
                    "  3 Drone      2.85  0.00  0.00  0.00 -      0.00    3.00  57.00 Orbit  "
                    "117"}}),
            {"1=1 - Orbit 47.00=47 3.00=3", "12=12 Spear In_Space 18.80=18.8 150.00=150",
                "_ _ Orbit 57.00=57 3.00=3"}},
        // Another order of the free columns; the other race's G and Fleet are not read.
        GroupColumnsCase{"ColumnsInAnotherOrder",
            GroupReport({{"Your Groups", "G # T D W S C Fleet Mass Status Speed Q T Location",
                             "7 1 Drone 1 0 0 0 Spear 0.90 Orbit 1e2 0 - Ixhome"},
                {"Drusk Groups", "# T D W S C Speed G Fleet Mass Q Location",
                    "2 Maul 2 2 2 0 16.15 4 Hammer 78.00 0 Brakka"}}),
            {"7=7 Spear Orbit 1e2=100 0.90=0.9", "_ _ _ 16.15=16.15 78.00=78"}},
        // A row that ends early, words that are no numbers where numbers stand (texts are
        // taken as written), a header that names no Status.
        GroupColumnsCase{"MissingAndBadWords",
            GroupReport({{"Your Groups", "G # T D W S C Q Mass Speed Fleet Location",
                "x 1 Drone 1 0 0 0 0 1e999 fast 17 Ixhome", "3 1 Drone 1 0 0 0 0 2"}}),
            {"_ 17 _ _ _", "3=3 _ _ _ 2=2"}},
        // A name twice in one header names no column: Mass in the own table, Status in the
        // other race's; the other columns stay.
        GroupColumnsCase{"RepeatedHeaderWords",
            GroupReport({{"Your Groups", "G # T D W S C Mass Mass Speed Fleet Status Q Location",
                             "1 1 Drone 1 0 0 0 3 4 47 - Orbit 0 Ixhome"},
                {"Korvath Groups", "# T D W S C Status Status Speed Mass Location",
                    "1 Drone 1 0 0 0 Orbit Out 57 3 117"}}),
            {"1=1 - Orbit 47=47 _", "_ _ _ 57=57 3=3"}},
        // The tables in the order the load reads them, whatever their order in the report:
        // the own groups, then the races' in the players table's order.
        GroupColumnsCase{"TablesInTheOrderRead",
            GroupReport({{"Drusk Groups", "# T D W S C Mass Location", "2 Maul 2 2 2 0 78 Brakka"},
                {"Korvath Groups", "# T D W S C Mass Location", "3 Drone 1 0 0 0 3 117",
                    "1 Raider 1 1 1 0 72 Caldera"},
                {"Your Groups", "G # T D W S C Q Q Q Q Q Mass Location",
                    "5 1 Drone 1 0 0 0 0 0 0 0 0 1 Ixhome"}}),
            {"5=5 _ _ _ 1=1", "_ _ _ _ 3=3", "_ _ _ _ 72=72", "_ _ _ _ 78=78"}},
        // Without a table the list is empty; a heading without a header line above its rows
        // names nothing.
        GroupColumnsCase{"NoHeaderLine",
            std::string(kHeader) + "\nStatus of Players\n\nN D W S C\nIxion 2 2 2 2\n\n"
                + "Your Groups\n\n\n1 1 Drone 1 0 0 0 0 0 0 0 0 Ixhome\n",
            {"_ _ _ _ _"}},
        GroupColumnsCase{"NoGroups", GroupReport({}), {}}),
    CaseName());

TEST_F(ModelTest, GroupColumnsOfAStoppedLoadAreThoseOfTheRowsItRead)
{
    // Five groups, then a load that stops at the second row of three: the counter keeps the
    // earlier load's value, the list holds the two rows read, the third row is none of its.
    const std::string_view columns = "G # T D W S C Mass Location";
    Load(GroupReport({{"Your Groups", columns, "1 1 Drone 1 0 0 0 1 A", "2 1 Drone 1 0 0 0 2 A",
        "3 1 Drone 1 0 0 0 3 A", "4 1 Drone 1 0 0 0 4 A", "5 1 Drone 1 0 0 0 5 A"}}));
    EXPECT_THROW(Load(GroupReport({{"Your Groups", columns, "8 1 Drone 1 0 0 0 1.50 A",
                     "9 1 Drone x 0 0 0 2.50 A", "10 1 Drone 1 0 0 0 3.50 A"}})),
        ConversionError);
    ASSERT_EQ(CurrentReportModel().LastGroup, 4);
    ASSERT_EQ(CurrentReportModel().Groups.Count(), 2);
    EXPECT_EQ(DescribedGroups(CurrentReportModel()),
        (std::vector<std::string>{
            "8=8 _ _ _ 1.50=1.5", "9=9 _ _ _ 2.50=2.5", "_ _ _ _ _", "_ _ _ _ _", "_ _ _ _ _"}));

    // Stopped in another race's table, after the own table: the rows read of both.
    EXPECT_THROW(Load(GroupReport({{"Your Groups", columns, "8 1 Drone 1 0 0 0 1.50 A"},
                     {"Korvath Groups", "# T D W S C Mass Location", "3 Drone 1 0 0 0 3 117",
                         "y Drone 1 0 0 0 4 117", "5 Drone 1 0 0 0 5 117"}})),
        ConversionError);
    ASSERT_EQ(CurrentReportModel().LastGroup, 0);
    EXPECT_EQ(
        DescribedGroups(CurrentReportModel()), (std::vector<std::string>{"8=8 _ _ _ 1.50=1.5"}));
}

TEST_F(ModelTest, GroupColumnsReadTheLinesOfTheModelGiven)
{
    Load(GroupReport(
        {{"Your Groups", "G # T D W S C Fleet Location", "4 1 Drone 1 0 0 0 Spear A"}}));
    const ReportModel held = TakeReportModel();
    Load(GroupReport({{"Korvath Groups", "# T D W S C Status Location", "1 Drone 1 0 0 0 Orbit A",
        "1 Drone 1 0 0 0 Orbit A"}}));
    EXPECT_EQ(DescribedGroups(held), (std::vector<std::string>{"4=4 Spear _ _ _"}));
}

TEST_F(ModelTest, ShipTypeMassOfTheOtherRacesTables)
{
    // The own table's Mass is the parser's; Drusk's header names none; the pseudo-empires'
    // tables give none; Korvath's Mass as written.
    Load(GroupReport({{"Your Ship Types", "N D A W S C Mass Speed Shld Blt Ext",
                          "Drone 1 0 0 0 0 1.00 47 0 15 9"},
        {"Korvath Ship Types", "N D A W S C Mass", "Drone 1 0 0 0 0 1.00",
            "Raider 10 2 6 5 0 24.00", "Odd 1 0 0 0 0 heavy"},
        {"Drusk Ship Types", "N D A W S C", "Maul 30 1 28 20 0 78.00"},
        {"Unknown Ship Types", "N D A W S C Mass", "Ghost 1 1 1 1 1 5"}}));
    ASSERT_EQ(CurrentReportModel().LastShipType, 5);
    EXPECT_EQ(DescribedShipTypes(CurrentReportModel()),
        (std::vector<std::string>{"_", "1.00=1", "24.00=24", "_", "_", "_"}));
}
