#include "GroupTables.h"
#include "ModelFixture.h"
#include "ReportErrors.h"
#include "ShipTypeTables.h"
#include "SystemTables.h"

#include <optional>

using namespace starfold;

namespace {

// The name between "for" and the comma is the own race, so rows of the "Your ..." tables get the
// owner Ixion in the reports that begin with this line.
const char* kHeader = "Blind Nebrix game Tarn Report for Ixion, Turn 12";

// Gives the names in list order, so one comparison checks the order, the duplicates and the
// pseudo-empires at the end.
std::vector<std::string> EmpireNames()
{
    std::vector<std::string> names;
    for (const TEmpire& empire : Empires.Items())
        names.emplace_back(empire.Name);
    return names;
}

} // namespace

TEST_F(ModelTest, PlayersRowsThenThePseudoEmpires)
{
    Load(Report({kHeader, "", "x Status of Players x", "Name Drive Weapons Shields Cargo", "",
        "Ixion 2.35 1.80 1.65 1.20 War 17 more words", "Korvath 2.6 2.1 1.9 1.0", "Korvath 3 3 3 3",
        "", "Status of Players", "", "", "Late 1 1 1 1"}));
    EXPECT_EQ(PlayersLine, 5);
    EXPECT_EQ(EmpireNames(),
        (std::vector<std::string>{"Ixion", "Korvath", "Korvath", "Uninhabited", "Unknown"}));
    // The index of the last record, not the count: five empires give 4.
    EXPECT_EQ(LastEmpire, 4);
    EXPECT_EQ(Empires[0].CargoTech, 1.2);
    // Rows with the same name are not merged. The second Korvath keeps its own 3, beside the 2.6
    // of the first.
    EXPECT_EQ(Empires[2].DriveTech, 3);
    // The pseudo-empires have no row in the report, so their techs stay 0.
    EXPECT_EQ(Empires[4].DriveTech + Empires[4].WeaponsTech + Empires[4].ShieldsTech, 0);
}

TEST_F(ModelTest, PlayersWithoutHeadingReadFromLineThree)
{
    Load(Report({"Status of Players", "a", "b", "Ghost 1 2 3 4", "Other 1 1 1 1"}));
    EXPECT_EQ(PlayersLine, 3);
    EXPECT_EQ(
        EmpireNames(), (std::vector<std::string>{"Ghost", "Other", "Uninhabited", "Unknown"}));

    Load(Report({"a", "b", "c", "", "Nobody 1 1 1 1"}));
    EXPECT_EQ(EmpireNames(), (std::vector<std::string>{"Uninhabited", "Unknown"}));
    EXPECT_EQ(LastEmpire, 1);
}

TEST_F(ModelTest, ShipTypesOwnThenOtherRacesInEmpireOrder)
{
    // Own rows have ten numbers after the name, rows of other races five; words beyond these, such
    // as "ignored" and "extra", are skipped. Gone has no table and adds nothing.
    Load(Report({kHeader, "Status of Players", "", "", "Ixion 1 1 1 1", "Zorg 1 1 1 1",
        "BigZorg 1 1 1 1", "Gone 1 1 1 1", "", "BigZorg Ship Types", "", "", "Titan 9 1 9 9 0", "",
        "Your Ship Types", "", "", "Drone 1 0 0 0 0 1 15.41 0 2 2 ignored",
        "Bastion 20 3 8 25 0 61 15.41 32.56 2 2", "", "Zorg Ship Types", "", "",
        "Raider 10 2 6 5 0 extra", "", "Ixion Ship Types", "", "", "Shadow 1 1 1 1 1", "",
        "Unknown Ship Types", "", "", "Ghost 1 1 1 1 1"}));
    // Zorg takes the first line that contains "Zorg Ship Types": BigZorg's heading. The own
    // race's table is never looked up; the pseudo-empires' are.
    const std::vector<std::pair<std::string, std::string>> expected{{"Drone", "Ixion"},
        {"Bastion", "Ixion"}, {"Titan", "Zorg"}, {"Titan", "BigZorg"}, {"Ghost", "Unknown"}};
    // Must stop the test on a wrong count, since the loop below indexes up to the expected size
    // and an index past the end throws.
    ASSERT_EQ(ShipTypes.Count(), 5);
    EXPECT_EQ(LastShipType, 4);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(ShipTypes[i].Name, expected[i].first) << i;
        EXPECT_EQ(ShipTypes[i].Owner, expected[i].second) << i;
    }
    // Mass is the sixth number after the name, 61, and EffectiveShield the eighth, 32.56.
    const TShipType& bastion = ShipTypes[1];
    EXPECT_EQ(bastion.Owner, "Ixion");
    EXPECT_EQ(bastion.Drive, 20);
    EXPECT_EQ(bastion.Mass, 61);
    EXPECT_EQ(bastion.EffectiveShield, 32.56);
    EXPECT_EQ(bastion.Existing, 2);
    // The row of another race ends before the mass, so the fields that only own rows fill keep
    // their 0.
    EXPECT_EQ(ShipTypes[2].Mass, 0);
    EXPECT_EQ(ShipTypes[2].Existing, 0);
}

TEST_F(ModelTest, ShipTypeRowsNeedTheirWords)
{
    // The empty string at the end closes the players table. Without it the heading joined on below
    // would be read as one more player.
    const std::string players
        = Report({kHeader, "Status of Players", "", "", "Ixion 1 1 1 1", "Zorg 1 1 1 1", ""});
    // Nine numbers follow the name where an own row needs ten.
    EXPECT_THROW(Load(players + Report({"Your Ship Types", "", "", "Drone 1 0 0 0 0 1 15 0 2"})),
        ConversionError);
    // Five numbers are enough for another race; the load below, with four, stops.
    EXPECT_NO_THROW(Load(players + Report({"Zorg Ship Types", "", "", "Raider 10 2 6 5 0"})));
    EXPECT_THROW(
        Load(players + Report({"Zorg Ship Types", "", "", "Raider 10 2 6 5"})), ConversionError);
}

TEST_F(ModelTest, SystemsOfEveryKindInTheirOrder)
{
    // Both Korvath empires look up the same heading, so Dunmere is read twice, and Silent finds no
    // table. The Unknown table stands first in the text but its system comes last, because Unknown
    // is the last empire.
    Load(Report({kHeader, "Status of Players", "", "", "Ixion 1 1 1 1", "Korvath 1 1 1 1",
        "Silent 1 1 1 1", "Korvath 1 1 1 1", "", "Unknown Systems", "", "", "17 1.25 3.5 x", "",
        "Korvath Systems", "", "", "Dunmere 40 1 2 500 300 200 5 Drive 1 2 3 x", "", "Your Systems",
        "", "", "Ixhome 23 84.12 131.40 1000 1000 1000 10 Lancer 14.52 0 38.25", "",
        "Uninhabited Systems", "", "", "Cinder 117 98.40 136.22 88.15 0.42 more", ""}));
    ASSERT_EQ(Systems.Count(), 5);
    EXPECT_EQ(LastSystem, 4);
    const std::vector<std::pair<std::string, std::string>> expected{{"Ixhome", "Ixion"},
        {"Dunmere", "Korvath"}, {"Dunmere", "Korvath"}, {"Cinder", "Uninhabited"},
        {"17", "Unknown"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Systems[i].Name, expected[i].first) << i;
        EXPECT_EQ(Systems[i].Owner, expected[i].second) << i;
    }
    // The ninth word, Lancer, is kept as text in the middle of the numbers. Colonists is the word
    // after it, and Material the twelfth, past a 0 that lies between them.
    const TSystem& home = Systems[0];
    EXPECT_EQ(home.Number, 23);
    EXPECT_EQ(home.X, 84.12);
    EXPECT_EQ(home.Y, 131.4);
    EXPECT_EQ(home.Industry, 1000);
    EXPECT_EQ(home.Resources, 10);
    EXPECT_EQ(home.Production, "Lancer");
    EXPECT_EQ(home.Colonists, 14.52);
    EXPECT_EQ(home.Material, 38.25);
    // A row of this table goes from the size, its fifth word, straight to the resources, its
    // sixth. Population and Production have no word here and keep their defaults.
    const TSystem& cinder = Systems[3];
    EXPECT_EQ(cinder.Number, 117);
    EXPECT_EQ(cinder.Size, 88.15);
    EXPECT_EQ(cinder.Resources, 0.42);
    EXPECT_EQ(cinder.Population, 0);
    EXPECT_EQ(cinder.Production, "");
    // These rows have no name: the first word, 17, is both the Name, as text, and the Number.
    const TSystem& unknown = Systems[4];
    EXPECT_EQ(unknown.Number, 17);
    EXPECT_EQ(unknown.X, 1.25);
    EXPECT_EQ(unknown.Y, 3.5);
    EXPECT_EQ(unknown.Size, 0);
}

TEST_F(ModelTest, AHeadingIsASubstringTest)
{
    // A race named Your reads the own table again; a missing heading adds nothing.
    Load(Report({kHeader, "Status of Players", "", "", "Ixion 1 1 1 1", "Your 1 1 1 1",
        "Missing 1 1 1 1", "", "Your Systems", "", "", "Ixhome 1 1 1 1 1 1 1 P 1 1 1", "",
        "Your Groups", "", "", "1 3 7 2.35 0 0 0 a b c d e f Ixhome"}));
    // The single row gives two records, the first for Ixion as the own race and the second for the
    // empire named Your.
    ASSERT_EQ(Systems.Count(), 2);
    EXPECT_EQ(Systems[1].Owner, "Your");
    EXPECT_EQ(Groups.Count(), 2);
}

TEST_F(ModelTest, GroupsOwnThenOtherRaces)
{
    // An own row has its location in the fourteenth word: a number, the ships, the type, four
    // techs and six more words come before it. Rows of other races lack the leading number and
    // have five words after the techs, so theirs is the twelfth.
    Load(Report({kHeader, "Status of Players", "", "", "Ixion 1 1 1 1", "Korvath 1 1 1 1",
        "Drusk 1 1 1 1", "", "Drusk Groups", "", "", "1 Maul 3 2 1 0 a b c d e 183", "",
        "Your Groups", "", "", "1 3 Drone 2.35 0.5 0.25 1 a b c d e f Ixhome",
        "2 2 Scout 2.35 0 0 0 a b c d e f 117", "3 1 Scout 1 1 1 1 a b c d e", "", "Korvath Groups",
        "", "", "2 Freighter 2.40 0 1.90 1.00 x y z w v Dunmere", "3 Drone 1 1 1 1 x y z w v"}));
    ASSERT_EQ(Groups.Count(), 6);
    EXPECT_EQ(LastGroup, 5);
    // The views are made from string literals, which live as long as the program, so they can't
    // dangle.
    struct Expected {
        std::string_view shipType, location, owner;
    };
    const std::vector<Expected> expected{{"Drone", "Ixhome", "Ixion"}, {"Scout", "117", "Ixion"},
        {"Scout", "", "Ixion"}, {"Freighter", "Dunmere", "Korvath"}, {"Drone", "", "Korvath"},
        {"Maul", "183", "Drusk"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Groups[i].ShipType, expected[i].shipType) << i;
        // A row that ends before its location still loads and leaves it empty, as the third and
        // fifth records show.
        EXPECT_EQ(Groups[i].Location, expected[i].location) << i;
        EXPECT_EQ(Groups[i].Owner, expected[i].owner) << i;
        // Number stays 0 even for own rows, though these begin with 1, 2 and 3.
        EXPECT_EQ(Groups[i].Number, 0) << i;
    }
    EXPECT_EQ(Groups[0].Ships, 3);
    EXPECT_EQ(Groups[0].DriveTech, 2.35);
    EXPECT_EQ(Groups[0].WeaponsTech, 0.5);
    EXPECT_EQ(Groups[0].ShieldsTech, 0.25);
    EXPECT_EQ(Groups[0].CargoTech, 1);
    EXPECT_EQ(Groups[3].Ships, 2);
    EXPECT_EQ(Groups[3].ShieldsTech, 1.9);
}

// A row that stops the load keeps the owner of its table: the owner is set before any word.
struct StoppedGroupCase {
    std::string name;
    std::string report;
    // Views a literal in the cases below, so it stays valid for as long as the parameters do.
    std::string_view owner;
};

class StoppedGroupRow : public ModelTest,
                        public ::testing::WithParamInterface<StoppedGroupCase> { };

TEST_P(StoppedGroupRow, KeepsItsOwner)
{
    EXPECT_THROW(Load(GetParam().report), ConversionError);
    // The record is added before its words are read, so the list holds the good row and, after it,
    // the one that stopped the load.
    ASSERT_EQ(Groups.Count(), 2);
    EXPECT_EQ(Groups[1].Owner, GetParam().owner);
    EXPECT_EQ(Groups[1].Ships, 0); // the bad word is the row's first number
}

// The "x" stands where the ships are read: the second word of an own row, the first of another
// race's. In both cases one good own row comes before it, which puts the stopped row at index 1.
INSTANTIATE_TEST_SUITE_P(OwnAndOtherTables, StoppedGroupRow,
    ::testing::Values(
        StoppedGroupCase{"Own",
            Report({kHeader, "Status of Players", "", "", "Ixion 1 1 1 1", "", "Your Groups", "",
                "", "1 3 Drone 1 1 1 1 a b c d e f X", "1 x Drone 1 1 1 1 a b c d e f X"}),
            "Ixion"},
        StoppedGroupCase{"Other",
            Report({kHeader, "Status of Players", "", "", "Ixion 1 1 1 1", "Zorg 1 1 1 1", "",
                "Your Groups", "", "", "1 3 Drone 1 1 1 1 a b c d e f X", "", "Zorg Groups", "", "",
                "x Raider 1 1 1 1 a b c d e X"}),
            "Zorg"}),
    CaseName());

TEST_F(ModelTest, OwnGroupsKeepTheirOwnerAfterTheModelMoves)
{
    // The own groups' owner views a copy of RaceName that the list keeps, not the model's
    // string, which a move of the model or the next load replaces.
    Load(Report({kHeader, "Status of Players", "", "", "Ixion 1 1 1 1", "", "Your Groups", "", "",
        "1 3 Drone 1 1 1 1 a b c d e f X"}));
    ASSERT_EQ(Groups.Count(), 1);
    // Shares the records of Groups, so they outlive the load below. Owner is only a view, so the
    // text behind it has to live on as well.
    const RecordList<TGroup> held = Groups;
    // Taking the model and putting it back moves its strings, and the load that follows makes Zorg
    // the race. A view into the model's own RaceName would not survive both.
    ReportModel taken = TakeReportModel();
    UseReportModel(std::move(taken));
    Load(Report({"Blind Nebrix game Tarn Report for Zorg, Turn 13", "Status of Players", "", "",
        "Zorg 1 1 1 1"}));
    EXPECT_EQ(held[0].Owner, "Ixion");
}

TEST_F(ModelTest, ALineOfBlanksAfterATableIsARow)
{
    // Only an empty line ends a table. A line of blanks has a length but no words, so it is read
    // as a row whose first number is the empty word quoted in the message.
    const std::string players = Report({kHeader, "Status of Players", "", "", "Ixion 1 1 1 1", ""});
    for (const std::string& table :
        {Report({"Your Systems", "", "", "A 1 1 1 1 1 1 1 P 1 1 1", "  "}),
            Report({"Unknown Systems", "", "", "5 1 1", " "}),
            Report({"Your Groups", "", "", "1 3 Drone 1 1 1 1 a b c d e f X", "   "})}) {
        SCOPED_TRACE(table);
        EXPECT_THROW_MSG(
            Load(players + table), ConversionError, "'' is not a valid floating point value");
    }
}

TEST(RecordListTest, RecordsStayWhereTheyAreAsTheListGrows)
{
    RecordList<TSystem> list;
    TSystem& first = list.Add();
    first.Name = "first";
    std::vector<const TSystem*> places{&first};
    // Starts at 1 because the record above is index 0 with Number 0, so Number equals the index
    // throughout the list.
    for (int i = 1; i < 5000; ++i) {
        TSystem& system = list.Add();
        // A new record has to start from its defaults, since the parsers leave fields without a
        // word untouched.
        EXPECT_EQ(system.Name, "");
        EXPECT_EQ(system.Number, 0);
        system.Number = i;
        places.push_back(&system);
    }
    ASSERT_EQ(list.Count(), 5000);
    std::int64_t i = 0;
    for (const TSystem& system : list.Items()) {
        // Compares addresses, not contents: iteration and indexing must both reach the very record
        // that Add returned, however much was added after it.
        ASSERT_EQ(&system, places[static_cast<std::size_t>(i)]);
        ASSERT_EQ(&list[i], &system);
        ASSERT_EQ(system.Number, static_cast<double>(i));
        ++i;
    }
    EXPECT_EQ(i, 5000);
    EXPECT_EQ(list[0].Name, "first");
    // The last valid index is 4999, so the count itself is already out of range.
    EXPECT_THROW((void)list[5000], ListIndexError);
    list = {};
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Items().begin(), list.Items().end());
}

TEST(RecordListTest, ACopySharesTheRecordsUntilEitherAppends)
{
    RecordList<TSystem> list;
    // An empty list has no records to share, so even its own copy answers false.
    EXPECT_FALSE(list.SharesRecordsWith(RecordList<TSystem>(list)));
    list.Add().Name = "first";
    const RecordList<TSystem> copy = list;
    EXPECT_TRUE(copy.SharesRecordsWith(list));
    EXPECT_EQ(&copy[0], &list[0]);

    // The list appends to records of its own; the copy keeps the one it had, where it was.
    const TSystem* first = &copy[0];
    list.Add().Name = "second";
    EXPECT_FALSE(copy.SharesRecordsWith(list));
    EXPECT_EQ(copy.Count(), 1);
    EXPECT_EQ(&copy[0], first);
    // The copy goes by its own count of 1, whatever the list has appended since.
    EXPECT_THROW((void)copy[1], ListIndexError);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0].Name, "first");
    EXPECT_EQ(list[1].Name, "second");

    // A copy that appends leaves the list it came from as it was.
    RecordList<TSystem> other = copy;
    other.Add().Name = "third";
    EXPECT_EQ(copy.Count(), 1);
    EXPECT_EQ(other.Count(), 2);
    EXPECT_EQ(other[0].Name, "first");

    // A list started anew, as a load starts it, leaves the copy's records alive.
    list = RecordList<TSystem>();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(copy[0].Name, "first");
}

namespace {

// The players table of the reports below, lines 0 to 6; each table that follows has its
// heading at line 7, a row that reads at line 10 and a row that stops at line 11.
const std::string kPlayers
    = Report({kHeader, "Status of Players", "", "", "Ixion 1 1 1 1", "Zorg 1 1 1 1", ""});

std::string TableAfterPlayers(std::string_view heading, std::string_view row, std::string_view bad)
{
    return kPlayers + Report({heading, "", "", row, bad, ""});
}

} // namespace

struct ErrorLineCase {
    const char* name;
    std::string report;
    std::int64_t lineIndex;
    std::string message;
};

class ErrorLine : public ModelTest, public ::testing::WithParamInterface<ErrorLineCase> { };

TEST_P(ErrorLine, TheErrorCarriesTheLineOfTheWordThatRaisedIt)
{
    // The checks sit in the handler, so a load that completes would skip them all and pass without
    // this flag.
    bool thrown = false;
    try {
        Load(GetParam().report);
    } catch (const ReportError& error) {
        thrown = true;
        EXPECT_EQ(error.Message(), GetParam().message);
        EXPECT_EQ(error.LineIndex(), std::optional<std::int64_t>(GetParam().lineIndex));
    }
    EXPECT_TRUE(thrown) << "the load completed";
}

INSTANTIATE_TEST_SUITE_P(EveryParserOfNumbers, ErrorLine,
    ::testing::Values(
        ErrorLineCase{"Players",
            Report({kHeader, "Status of Players", "", "", "Ixion 1 1 1 1", "Zorg 1 x 1 1"}), 5,
            "'x' is not a valid floating point value"},
        ErrorLineCase{"PlayersByLoneCarriageReturns",
            std::string(kHeader) + "\rStatus of Players\r\r\rIxion 1 1 1 1\rZorg 1 1 1 y\r", 5,
            "'y' is not a valid floating point value"},
        ErrorLineCase{"PlayersWithoutHeading", Report({"a", "b", "c", "Ixion 1 1 1 1", "Zorg z"}),
            4, "'z' is not a valid floating point value"},
        ErrorLineCase{"OwnShipTypes",
            TableAfterPlayers(
                "Your Ship Types", "Drone 1 0 0 0 0 1 15 0 2 1", "Probe 1 0 0 0 0 1 15 0 2 n/a"),
            11, "'n/a' is not a valid floating point value"},
        ErrorLineCase{"OtherShipTypes",
            TableAfterPlayers("Zorg Ship Types", "Raider 10 2 6 5 0", "Raider 10 2 6 5 -"), 11,
            "'-' is not a valid floating point value"},
        ErrorLineCase{"OwnSystems",
            TableAfterPlayers(
                "Your Systems", "Ixhome 23 1 1 1 1 1 1 P 1 1 1", "Ixtwo 24 1 1 1 1 1 1 P 1 1 1e39"),
            11, "Floating point overflow"},
        ErrorLineCase{"OtherSystems",
            TableAfterPlayers("Zorg Systems", "Dun 40 1 2 500 300 200 5 Drive 1 2 3",
                "Dun 41 1 2 500 300 200 5 Drive 1 2 ?"),
            11, "'?' is not a valid floating point value"},
        ErrorLineCase{"UninhabitedSystems",
            TableAfterPlayers(
                "Uninhabited Systems", "Cinder 117 98.40 136.22 88.15 0.42", "Ash 118 1 1 1 1,5"),
            11, "'1,5' is not a valid floating point value"},
        ErrorLineCase{"UnknownSystems",
            TableAfterPlayers("Unknown Systems", "17 1.25 3.5", "18 1.25 N/A"), 11,
            "'N/A' is not a valid floating point value"},
        ErrorLineCase{"OwnGroups",
            TableAfterPlayers("Your Groups", "1 3 Drone 2.35 0.5 0.25 1 a b c d e f Ixhome",
                "2 3 Drone 2.35 0.5 0.25 q a b c d e f Ixhome"),
            11, "'q' is not a valid floating point value"},
        ErrorLineCase{"OtherGroups",
            TableAfterPlayers("Zorg Groups", "2 Freighter 2.40 0 1.90 1.00 x y z w v Dunmere",
                "2 Freighter 2.40 0 1.90 1e99 x y z w v Dunmere"),
            11, "Floating point overflow"},
        ErrorLineCase{"AMissingWordOfALineOfBlanks",
            TableAfterPlayers("Unknown Systems", "17 1.25 3.5", "   "), 11,
            "'' is not a valid floating point value"}),
    CaseName());

TEST_F(ModelTest, ErrorsOfNoLineCarryNone)
{
    // The header and the options read no number: their words never stop a load.
    EXPECT_NO_THROW(Load(Report({"Blind Nebrix game x y z Race, Turn ?", "Showopts         on",
        "Full reports (F) on", "", "Full Report on System"})));
    bool thrown = false;
    try {
        LoadReport(Model(), "/nonexistent/turn.txt");
    } catch (const FileOpenError& error) {
        thrown = true;
        EXPECT_EQ(error.LineIndex(), std::nullopt);
    }
    EXPECT_TRUE(thrown);
    thrown = false;
    try {
        (void)Systems[0];
    } catch (const ListIndexError& error) {
        thrown = true;
        EXPECT_EQ(error.LineIndex(), std::nullopt);
    }
    EXPECT_TRUE(thrown);
}
