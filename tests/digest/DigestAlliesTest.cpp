// Allies' reports merged into one view: systems by number with the figures of the report that
// tells most, groups that two reports both list kept once, ship types from their owner's
// table; and the page of a series with allies' reports.

#include "DigestAllies.h"
#include "DigestThreats.h"
#include "DigestWriter.h"
#include "WriterOutput.h"

#include "ModelFixture.h"

#include <gmock/gmock.h>

#include <map>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using namespace starfold;

namespace {

using outputs::Written;

// A report of the game Reach, turn `turn`, for `race`: the header, the players table of the
// four races, then `tables` as they stand.
std::string Report(std::string_view race, std::string_view tables, std::string_view turn = "4",
    std::string_view game = "Reach")
{
    std::string text = "                 Blind Nebrix game " + std::string(game) + " Report for "
        + std::string(race) + ", Turn " + std::string(turn) + "\n\n"
        + "                          Status of Players\n\n"
          "N          D      W      S      C         P         I   # R       VOTES\n"
          "Quor    1.50   1.00   1.25   1.00    500.00    300.00   2 -        1.00\n"
          "Pelt    2.00   1.10   1.00   1.30    900.00    100.00   3 Peace    2.00\n"
          "Rusk    1.00   1.00   1.00   1.00    100.00     50.00   1 Peace    0.50\n"
          "Vex     2.50   2.00   1.50   1.00    700.00    400.00   1 War      1.50\n\n\n";
    text += tables;
    return text;
}

constexpr std::string_view kOwnShipTypesHeader
    = "N               D   A      W      S      C    Mass  Speed   Shld  Blt  Ext\n";
constexpr std::string_view kShipTypesHeader
    = "N               D   A      W      S      C    Mass\n";
constexpr std::string_view kSystemsHeader
    = "N           #       X       Y        S        P        I  "
      "    R Prod         COL    CAP    MAT\n";
constexpr std::string_view kOwnGroupsHeader
    = "  G   # T             D     W     S     C T         Q  "
      "  Mass  Speed Fleet  Status  Location\n";
constexpr std::string_view kGroupsHeader
    = "  # T             D     W     S     C T         Q    Mass  Speed Status Location\n";

std::string Table(std::string_view heading, std::string_view header, std::string_view rows)
{
    return "                    " + std::string(heading) + "\n\n" + std::string(header)
        + std::string(rows) + "\n\n";
}

// Quor's own report: its two systems, Pelt's Spire as Quor sees it, 5 and 6 unknown; its Moth
// group at Spire, a Pelt group of Raiders at Spire and a Vex group at 5 (by number).
std::string QuorReport()
{
    return Report("Quor",
        Table("Your Ship Types", kOwnShipTypesHeader,
            "Moth         1.00   0   0.00   0.00   0.00    1.00  30.00   0.00    3    2\n")
            + Table("Pelt Ship Types", kShipTypesHeader,
                "Raider       4.00   2   2.00   1.00   0.00   24.00\n")
            + Table("Vex Ship Types", kShipTypesHeader,
                "Lancer       9.00   1   8.00   4.00   0.00   21.00\n")
            + Table("Your Systems", kSystemsHeader,
                "Home        1    0.00    0.00  1000.00   500.00   300.00   5.00 Drive       "
                "0.00   0.00   0.00\n"
                "Far         2  100.00    0.00   200.00     0.00     0.00   1.00 Capital     "
                "0.00   0.00   0.00\n")
            + Table("Pelt Systems", kSystemsHeader,
                "Spire       3    3.00    4.00   300.00   100.00    10.00   1.00 Raider      "
                "0.00   0.00   0.00\n")
            + Table("Unknown Systems", "   #       X       Y\n",
                "   5   50.00    0.00\n   6    0.00  300.00\n")
            + Table("Your Groups", kOwnGroupsHeader,
                "  1   2 Moth       1.50  0.00  0.00  0.00 -      0.00    2.00  30.00 -      "
                "Orbit   Spire\n")
            + Table("Pelt Groups", kGroupsHeader,
                "  4 Raider     2.00  1.10  1.00  0.00 -      0.00   96.00  12.00 Orbit  Spire\n")
            + Table("Vex Groups", kGroupsHeader,
                "  2 Lancer     2.50  2.00  1.50  0.00 -      0.00   42.00  14.00 Orbit  5\n"));
}

// Pelt's report of the same turn: Spire with its own figures, 5 (Nest) and 7 (Den) known to it
// alone, Home as Quor's, Far unknown; two alike Raider groups at Spire, one of which Quor
// sees; Quor's Moth group; the Vex group at 5 by name and another at Den.
std::string PeltReport(std::string_view turn = "4", std::string_view game = "Reach")
{
    return Report("Pelt",
        Table("Your Ship Types", kOwnShipTypesHeader,
            "Raider       4.00   2   2.00   1.00   0.00   24.00  12.00   1.50    9    6\n")
            + Table("Quor Ship Types", kShipTypesHeader,
                "Moth         1.00   0   0.00   0.00   0.00    1.00\n")
            + Table("Your Systems", kSystemsHeader,
                "Spire       3    3.00    4.00   300.00   180.00    40.00   1.00 Raider      "
                "2.00   0.00   1.00\n"
                "Nest        5   50.00    0.00   400.00   210.00    30.00   2.00 Capital     "
                "0.00   0.00   0.00\n"
                "Den         7   60.00   10.00   150.00    20.00     0.00   0.50 Capital     "
                "0.00   0.00   0.00\n")
            + Table("Quor Systems", kSystemsHeader,
                "Home        1    0.00    0.00  1000.00   500.00   300.00   5.00 Drive       "
                "0.00   0.00   0.00\n")
            + Table("Unknown Systems", "   #       X       Y\n", "   2  100.00    0.00\n")
            + Table("Your Groups", kOwnGroupsHeader,
                "  3   4 Raider     2.00  1.10  1.00  0.00 -      0.00   96.00  12.00 Guard  "
                "Orbit   Spire\n"
                "  4   4 Raider     2.00  1.10  1.00  0.00 -      0.00   96.00  12.00 -      "
                "Orbit   Spire\n")
            + Table("Quor Groups", kGroupsHeader,
                "  2 Moth       1.50  0.00  0.00  0.00 -      0.00    2.00  30.00 Orbit  Spire\n")
            + Table("Vex Groups", kGroupsHeader,
                "  2 Lancer     2.50  2.00  1.50  0.00 -      0.00   42.00  14.00 Orbit  Nest\n"
                "  1 Lancer     2.50  2.00  1.50  0.00 -      0.00   21.00  14.00 Orbit  Den\n"),
        turn, game);
}

// Rusk's report (under the name `race`): only its one system, far away, and no group.
std::string RuskReport(std::string_view race = "Rusk")
{
    return Report(race,
        Table("Your Systems", kSystemsHeader,
            "Burrow      9  300.00  300.00   100.00    50.00    50.00   1.00 Capital     "
            "0.00   0.00   0.00\n"));
}

} // namespace

// A system of the view as the tests state it: number, name, owner, population, whose reports
// list it and whether only an ally's does.
struct SystemSeen {
    double number;
    std::string name;
    std::string owner;
    double population;
    std::string seenBy;
    bool allyOnly;
    bool operator==(const SystemSeen&) const = default;
};

void PrintTo(const SystemSeen& s, std::ostream* out)
{
    *out << s.number << ' ' << s.name << ' ' << s.owner << ' ' << s.population << " [" << s.seenBy
         << "]" << (s.allyOnly ? " ally only" : "");
}

// A group of the view: owner, ships, type, location, its Group column and whose reports list
// it.
struct GroupSeen {
    std::string owner;
    double ships;
    std::string type;
    std::string location;
    std::string number;
    std::string seenBy;
    bool operator==(const GroupSeen&) const = default;
};

void PrintTo(const GroupSeen& g, std::ostream* out)
{
    *out << g.owner << ' ' << g.ships << ' ' << g.type << " at " << g.location << " #" << g.number
         << " [" << g.seenBy << "]";
}

class AlliesTest : public ModelTest {
protected:
    static ReportModel Loaded(std::string text)
    {
        Load(std::move(text));
        return TakeReportModel();
    }

    static std::vector<SystemSeen> Systems(const digest::AllianceView& view)
    {
        std::vector<SystemSeen> systems;
        for (std::int64_t s = 0; s <= view.model.LastSystem; ++s) {
            const TSystem& system = view.model.Systems[s];
            systems.push_back({system.Number, std::string(system.Name), std::string(system.Owner),
                system.Population,
                digest::SeenByText(view.reports, view.systemSeenBy[static_cast<std::size_t>(s)]),
                view.allyOnly[static_cast<std::size_t>(s)]});
        }
        return systems;
    }

    static std::vector<GroupSeen> Groups(const digest::AllianceView& view)
    {
        std::vector<GroupSeen> groups;
        for (std::int64_t g = 0; g <= view.model.LastGroup; ++g) {
            const TGroup& group = view.model.Groups[g];
            const auto& number = view.groupColumns[static_cast<std::size_t>(g)].Group;
            groups.push_back({std::string(group.Owner), group.Ships, std::string(group.ShipType),
                std::string(group.Location), number ? std::string(number->Text) : "",
                digest::SeenByText(view.reports, view.groupSeenBy[static_cast<std::size_t>(g)])});
        }
        return groups;
    }
};

TEST_F(AlliesTest, SystemsByNumberTakeTheFiguresOfTheTableThatTellsMost)
{
    const ReportModel quor = Loaded(QuorReport());
    const ReportModel pelt = Loaded(PeltReport());
    const digest::AllianceView view = digest::MergeAlliance({"quor", &quor}, {{"pelt", &pelt}});
    // Far stays Quor's own (Pelt knows it as unknown only); Spire takes Pelt's own figures over
    // Quor's view of them; 5 becomes known through Pelt; 6 is Quor's alone; Den Pelt's alone.
    EXPECT_THAT(Systems(view),
        ElementsAre(SystemSeen{1, "Home", "Quor", 500, "Quor, Pelt", false},
            SystemSeen{2, "Far", "Quor", 0, "Quor, Pelt", false},
            SystemSeen{3, "Spire", "Pelt", 180, "Quor, Pelt", false},
            SystemSeen{5, "Nest", "Pelt", 210, "Quor, Pelt", true},
            SystemSeen{6, "6", "Unknown", 0, "Quor", false},
            SystemSeen{7, "Den", "Pelt", 20, "Pelt", true}));
    ASSERT_EQ(view.reports.size(), 2U);
    EXPECT_EQ(view.reports[0].systemsAdded, 3); // Home, Far, 6
    EXPECT_EQ(view.reports[1].systemsAdded, 3); // Spire, Nest, Den
    EXPECT_THAT(view.friends, ElementsAre("Quor", "Pelt"));
    // The own report's text, header and players stay the page's.
    EXPECT_EQ(view.model.Lines, quor.Lines);
    EXPECT_EQ(view.model.RaceName, "Quor");
    EXPECT_EQ(view.model.LastEmpire, quor.LastEmpire);
}

TEST_F(AlliesTest, AGroupThatBothSeeIsOneAndAnAllysOwnGroupsKeepItsNumbers)
{
    const ReportModel quor = Loaded(QuorReport());
    const ReportModel pelt = Loaded(PeltReport());
    const digest::AllianceView view = digest::MergeAlliance({"quor", &quor}, {{"pelt", &pelt}});
    // Pelt lists two alike Raider groups at Spire, Quor one of them: two in all, with Pelt's
    // own numbers. The Vex group that Quor places at 5 and Pelt at Nest is the same group.
    EXPECT_THAT(Groups(view),
        ElementsAre(GroupSeen{"Quor", 2, "Moth", "Spire", "1", "Quor, Pelt"},
            GroupSeen{"Pelt", 4, "Raider", "Spire", "3", "Quor, Pelt"},
            GroupSeen{"Vex", 2, "Lancer", "5", "", "Quor, Pelt"},
            GroupSeen{"Pelt", 4, "Raider", "Spire", "4", "Pelt"},
            GroupSeen{"Vex", 1, "Lancer", "Den", "", "Pelt"}));
    EXPECT_EQ(view.reports[0].groupsAdded, 3);
    EXPECT_EQ(view.reports[1].groupsAdded, 2);
    const auto& fleet = view.groupColumns[1].Fleet;
    ASSERT_TRUE(fleet);
    EXPECT_EQ(fleet->Text, "Guard");
}

TEST_F(AlliesTest, AShipTypeComesFromItsOwnersTable)
{
    const ReportModel quor = Loaded(QuorReport());
    const ReportModel pelt = Loaded(PeltReport());
    const digest::AllianceView view = digest::MergeAlliance({"quor", &quor}, {{"pelt", &pelt}});
    ASSERT_EQ(view.model.LastShipType, 2);
    const auto& types = view.model.ShipTypes;
    EXPECT_EQ(std::string(types[0].Name) + "/" + std::string(types[0].Owner), "Moth/Quor");
    EXPECT_EQ(std::string(types[1].Name) + "/" + std::string(types[1].Owner), "Raider/Pelt");
    EXPECT_EQ(std::string(types[2].Name) + "/" + std::string(types[2].Owner), "Lancer/Vex");
    // Raider: Pelt's own table gives its speed and counts, which Quor's view of it lacks.
    EXPECT_EQ(types[1].Speed, 12);
    EXPECT_EQ(types[1].BuiltToDate, 9);
    EXPECT_THAT(view.shipTypeFromOwner, ElementsAre(true, true, false));
    // Another race's table's Mass stays with the record it came with.
    ASSERT_TRUE(view.shipTypeColumns[2].Mass);
    EXPECT_EQ(view.shipTypeColumns[2].Mass->Text, "21.00");
}

TEST_F(AlliesTest, TheThreatsAreOtherRacesGroupsNearTheOwnAndTheAlliesSystems)
{
    const ReportModel quor = Loaded(QuorReport());
    const ReportModel pelt = Loaded(PeltReport());
    const ReportModel rusk = Loaded(RuskReport());
    const digest::AllianceView view
        = digest::MergeAlliance({"quor", &quor}, {{"pelt", &pelt}, {"rusk", &rusk}});
    const std::vector<std::string> allies(view.friends.begin() + 1, view.friends.end());
    const digest::Threats threats = digest::FindThreats(
        view.model, GroupsAtEachSystem(view.model), view.groupColumns, allies);
    std::vector<std::string> rows;
    for (const digest::Threat& threat : threats.rows) {
        rows.push_back(std::string(view.model.Groups[threat.group].Owner) + " at "
            + std::string(view.model.Systems[threat.at].Name) + " near "
            + std::string(view.model.Systems[threat.nearest].Name));
    }
    // Pelt's raiders are no threats; Vex's groups stand at Pelt's systems.
    EXPECT_THAT(rows, ElementsAre("Vex at Nest near Nest", "Vex at Den near Den"));
    EXPECT_EQ(threats.atOwn, 2);
    // Without the allies, Pelt's raiders at Spire, near Home, are another race's group, and
    // Vex's at 5 stand too far from Quor's systems.
    const digest::Threats alone
        = digest::FindThreats(quor, GroupsAtEachSystem(quor), ReadGroupColumns(quor));
    ASSERT_EQ(alone.rows.size(), 1U);
    EXPECT_EQ(quor.Groups[alone.rows[0].group].Owner, "Pelt");
    EXPECT_EQ(view.reports[2].systemsAdded, 1);
    EXPECT_EQ(view.reports[2].groupsAdded, 0);
}

// The page of FILEs given by name, loaded from texts.
class AlliesPageTest : public AlliesTest {
protected:
    struct Page {
        std::string html;
        std::vector<std::string> leftOut;
        bool whole = false;
    };

    static Page Digest(const std::map<std::string, std::string>& texts,
        const std::vector<std::string>& files, const std::optional<std::string>& race = {})
    {
        Page page;
        page.html = Written([&](outputs::BufferedWriter& out) {
            page.whole = digest::WriteDigest(
                out, files, [&](const std::string& file) { return Loaded(texts.at(file)); },
                [&](const std::string& file, const ReportError& error) {
                    page.leftOut.push_back(file + ": " + error.Message());
                },
                race);
        });
        return page;
    }
};

TEST_F(AlliesPageTest, AlliesReportsOfTheLatestTurnAreMergedAndTheOthersSayWhyNot)
{
    const std::map<std::string, std::string> texts{{"quor-3", Report("Quor", "", "3")},
        {"quor-4", QuorReport()}, {"pelt-4", PeltReport()}, {"pelt-4b", PeltReport()},
        {"pelt-9", PeltReport("9")}, {"pelt-brine", PeltReport("4", "Brine")},
        {"rusk-4", RuskReport("<b>Rusk</b>")}};
    const Page page = Digest(
        texts, {"pelt-4", "quor-4", "pelt-9", "quor-3", "pelt-4b", "pelt-brine", "rusk-4"}, "Quor");
    EXPECT_THAT(page.leftOut,
        ElementsAre("pelt-9: no report of Quor for turn 9", "pelt-4b: turn 4 again",
            "pelt-brine: another game (Brine)"));
    EXPECT_FALSE(page.whole);
    EXPECT_THAT(page.html, HasSubstr("<dt>Reports merged</dt>"));
    EXPECT_THAT(page.html, HasSubstr("<li>quor-4 (Quor, yours): 3 systems, 3 groups</li>"));
    EXPECT_THAT(page.html, HasSubstr("<li>pelt-4 (Pelt): added 3 systems, 2 groups</li>"));
    // An ally's name is the report's text, never markup.
    EXPECT_THAT(page.html,
        HasSubstr("<li>rusk-4 (&lt;b&gt;Rusk&lt;/b&gt;): added 1 system, 0 groups</li>"));
    EXPECT_THAT(page.html, HasSubstr("<td>&lt;b&gt;Rusk&lt;/b&gt;</tr>"));
    EXPECT_THAT(page.html, Not(HasSubstr("<b>Rusk")));
    EXPECT_THAT(page.html, HasSubstr("<th scope=\"col\">Seen by</th>"));
    EXPECT_THAT(page.html, HasSubstr("data-ally-only=\"5 7 9\""));
    EXPECT_THAT(page.html, HasSubstr("systems known only through an ally's report"));
    EXPECT_THAT(page.html, HasSubstr("near yours or your allies' (Pelt, &lt;b&gt;Rusk&lt;/b&gt;)"));
    EXPECT_THAT(page.html, HasSubstr("<title>Reach - Quor - Turn 4</title>"));
}

TEST_F(AlliesPageTest, WithoutAlliesThePageSaysNothingOfThem)
{
    const Page page = Digest({{"quor-4", QuorReport()}}, {"quor-4"});
    EXPECT_TRUE(page.whole);
    EXPECT_THAT(page.html, Not(HasSubstr("Reports merged")));
    EXPECT_THAT(page.html, Not(HasSubstr("Seen by")));
    EXPECT_THAT(page.html, Not(HasSubstr("data-ally-only=\"")));
    EXPECT_THAT(page.html, Not(HasSubstr("your allies'")));
}
