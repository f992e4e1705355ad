// The threats of the turn digest: the other races' groups near the own systems, over a small
// galaxy whose distances are known (tests/data/digest-threats.txt) and against a search over
// every pair on a larger one.

#include "DigestThreats.h"
#include "WriterOutput.h"

#include "ModelFixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <sstream>

using ::testing::HasSubstr;
using namespace starfold;

namespace {

using outputs::Written;

// What a row says, for comparing: the group's owner and ships, where it is, the nearest own
// system's name and the distance.
struct Row {
    std::string owner;
    double ships;
    std::string at;
    std::string nearest;
    double distance;
    bool war;
    bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Row& row)
{
    return out << row.owner << ' ' << row.ships << " at " << row.at << " near " << row.nearest
               << ' ' << row.distance << (row.war ? " war" : "");
}

std::vector<Row> Rows(const ReportModel& model, const digest::Threats& threats)
{
    std::vector<Row> rows;
    for (const digest::Threat& threat : threats.rows) {
        const TGroup& group = model.Groups[threat.group];
        rows.push_back(
            {std::string(group.Owner), group.Ships, std::string(model.Systems[threat.at].Name),
                std::string(model.Systems[threat.nearest].Name), threat.distance, threat.war});
    }
    return rows;
}

// The groups' columns as the header words give them, each other race's group with `speed`
// (Rusk's with `ruskSpeed`).
std::vector<GroupColumns> Speeds(
    const ReportModel& model, std::string_view speed, std::string_view ruskSpeed)
{
    std::vector<GroupColumns> columns(static_cast<std::size_t>(model.LastGroup + 1));
    for (std::int64_t g = 0; g <= model.LastGroup; ++g) {
        if (model.Groups[g].Owner == model.RaceName)
            continue;
        const std::string_view text = model.Groups[g].Owner == "Rusk" ? ruskSpeed : speed;
        columns[static_cast<std::size_t>(g)].Speed
            = ColumnValue{text, std::stod(std::string(text))};
    }
    return columns;
}

} // namespace

class ThreatsTest : public ModelTest {
protected:
    static ReportModel Galaxy()
    {
        LoadReport(Model(), STARFOLD_SOURCE_DIR "/tests/data/digest-threats.txt");
        return TakeReportModel();
    }
};

TEST_F(ThreatsTest, NoSpeedReadTakesATenthOfTheWidthAndListsRacesAtWarFirstThenByDistance)
{
    const ReportModel model = Galaxy();
    const digest::Threats threats = digest::FindThreats(
        model, GroupsAtEachSystem(model), std::vector<GroupColumns>(model.LastGroup + 1));
    // X spans 0 to 100: radius 10, rows to 30. Pelt (War) at Home itself and at Spire (3, 4),
    // 5 from Home; Rusk at Gap (100, 6), 6 from Far. Rusk at #5, 50 from both, and Pelt at #6,
    // 300 away, lie beyond; the group at "Nowhere" is at no system; the own group is no threat.
    EXPECT_EQ(threats.radius, 10);
    EXPECT_EQ(threats.farthest, 30);
    EXPECT_EQ(Rows(model, threats),
        (std::vector<Row>{{"Pelt", 2, "Home", "Home", 0, true},
            {"Pelt", 4, "Spire", "Home", 5, true}, {"Rusk", 3, "Gap", "Far", 6, false}}));
    EXPECT_EQ(digest::ThreatenedSystems(threats, 10), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(digest::ThreatenedSystems(threats, 5.5), (std::vector<std::int32_t>{0}));
}

TEST_F(ThreatsTest, TheLargestSpeedOfAnotherRaceSetsTheRadiusAndEqualDistancesTakeTheFirstSystem)
{
    const ReportModel model = Galaxy();
    const digest::Threats threats
        = digest::FindThreats(model, GroupsAtEachSystem(model), Speeds(model, "12.00", "20.00"));
    EXPECT_EQ(threats.radius, 20);
    EXPECT_EQ(threats.farthest, 60);
    // Now Rusk's group at #5, 50 from Home and from Far, is a row: Home comes first in the list.
    EXPECT_EQ(Rows(model, threats),
        (std::vector<Row>{{"Pelt", 2, "Home", "Home", 0, true},
            {"Pelt", 4, "Spire", "Home", 5, true}, {"Rusk", 3, "Gap", "Far", 6, false},
            {"Rusk", 1, "5", "Home", 50, false}}));
}

TEST_F(ThreatsTest, TheSectionShowsTheTypesFiguresTheLocationsAsLinksAndSaysWhenNoneIsNear)
{
    const ReportModel model = Galaxy();
    const std::vector<GroupColumns> columns = Speeds(model, "12.00", "20.00");
    std::vector<ShipTypeColumns> types(static_cast<std::size_t>(model.LastShipType + 1));
    types[0].Mass = ColumnValue{"24.00", 24};
    digest::Threats threats = digest::FindThreats(model, GroupsAtEachSystem(model), columns);
    const std::string page = Written([&](outputs::BufferedWriter& out) {
        digest::WriteThreatsSection(out, model, threats, columns, types);
    });
    EXPECT_THAT(page, HasSubstr("<section id=\"threats\" data-threatened=\"0 1\">"));
    EXPECT_THAT(page, HasSubstr("value=\"20.0\""));
    EXPECT_THAT(page, HasSubstr("max=\"60.0\""));
    EXPECT_THAT(page,
        HasSubstr("<tr data-nearest=\"0\"><td>Pelt<td>War<td>4<td>Raider<td>2<td>2.00<td>1.00"
                  "<td>24.00<td>12.00<td><a class=\"system-link\" href=\"#system-3\">Spire (3)</a>"
                  "<td><a class=\"system-link\" href=\"#system-1\">Home (1)</a><td>5.00</tr>"));
    // A type its owner's table does not list: empty cells; an unknown system by its number.
    EXPECT_THAT(page,
        HasSubstr("<td>Rusk<td>Peace<td>1<td>Ferry<td><td><td><td><td>20.00<td><a class=\"system-"
                  "link\" href=\"#system-5\">5</a>"));
    EXPECT_THAT(page, HasSubstr("<p class=\"threats-empty\" hidden>"));

    threats.rows.clear();
    threats.radius = 20;
    const std::string none = Written([&](outputs::BufferedWriter& out) {
        digest::WriteThreatsSection(out, model, threats, columns, types);
    });
    EXPECT_THAT(none,
        HasSubstr("<p class=\"threats-empty\">No other race's group within 20.0 of your "
                  "systems.</p>"));
    EXPECT_THAT(none, HasSubstr("data-threatened=\"\""));
}

TEST_F(ThreatsTest, TheGridFindsTheNearestOwnSystemAsASearchOverEveryPairDoes)
{
    // 400 own systems and 600 of another race in a galaxy 1000 wide and 40 high (cells far
    // from square), some stacked on one spot, each foreign system with a group.
    std::string text = "Blind Nebrix game Grid Report for Quor, Turn 1\n\nStatus of Players\n\n"
                       "N  D  W  S  C\nQuor 1 1 1 1\nPelt 1 1 1 1\n\nYour Systems\n\n"
                       "N # X Y S P I R Prod COL CAP MAT\n";
    std::uint32_t seed = 12345;
    const auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(range));
    };
    for (int i = 0; i < 400; ++i) {
        const bool stacked = i % 50 == 0;
        text += "O" + std::to_string(i) + " " + std::to_string(i + 1) + " "
            + std::to_string(stacked ? 500 : next(100000) / 100.0) + " "
            + std::to_string(stacked ? 20 : next(4000) / 100.0) + " 1 1 1 1 Drive 0 0 0\n";
    }
    text += "\nPelt Systems\n\nN # X Y S P I R Prod COL CAP MAT\n";
    for (int i = 0; i < 600; ++i) {
        text += "P" + std::to_string(i) + " " + std::to_string(1000 + i) + " "
            + std::to_string(next(140000) / 100.0 - 200) + " "
            + std::to_string(next(12000) / 100.0 - 40) + " 1 1 1 1 Drive 0 0 0\n";
    }
    text += "\nPelt Groups\n\n# T D W S C T Q Mass Speed Status Location\n";
    for (int i = 0; i < 600; ++i)
        text += "1 Raider 1 1 1 0 - 0 1 1 Orbit P" + std::to_string(i) + "\n";
    Load(text);
    const ReportModel model = TakeReportModel();
    ASSERT_EQ(model.LastGroup, 599);
    std::vector<GroupColumns> columns(600);
    for (auto& column : columns)
        column.Speed = ColumnValue{"1000", 1000}; // every group reaches every system
    const digest::Threats threats = digest::FindThreats(model, GroupsAtEachSystem(model), columns);
    ASSERT_EQ(threats.rows.size(), 600u);
    for (const digest::Threat& threat : threats.rows) {
        const TSystem& at = model.Systems[threat.at];
        double best = INFINITY;
        std::int32_t nearest = -1;
        for (std::int32_t s = 0; s < 400; ++s) {
            const double d = std::hypot(model.Systems[s].X - at.X, model.Systems[s].Y - at.Y);
            if (d < best) {
                best = d;
                nearest = s;
            }
        }
        EXPECT_EQ(threat.nearest, nearest) << at.Name;
        EXPECT_EQ(threat.distance, std::round(best * 100) / 100) << at.Name;
    }
}

TEST_F(ThreatsTest, TensOfThousandsOfGroupsNearMakeRowsOfTheNearestAndTheCountsOfAll)
{
    // One own system at 0; another race's systems at 1 to 101 on X, each with 100 groups.
    std::string text = "Blind Nebrix game Grid Report for Quor, Turn 1\n\nStatus of Players\n\n"
                       "N  D  W  S  C  R\nQuor 1 1 1 1 -\nPelt 1 1 1 1 War\n\nYour Systems\n\n"
                       "N # X Y S P I R Prod COL CAP MAT\nHome 1 0 0 1 1 1 1 Drive 0 0 0\n\n"
                       "Pelt Systems\n\nN # X Y S P I R Prod COL CAP MAT\n";
    for (int i = 1; i <= 101; ++i)
        text += "P" + std::to_string(i) + " " + std::to_string(i + 1) + " " + std::to_string(i)
            + " 0 1 1 1 1 Drive 0 0 0\n";
    text += "\nPelt Groups\n\n# T D W S C T Q Mass Speed Status Location\n";
    for (int i = 1; i <= 101; ++i) {
        for (int g = 0; g < 100; ++g)
            text += "1 Raider 1 1 1 0 - 0 1 50 Orbit P" + std::to_string(i) + "\n";
    }
    Load(text);
    const ReportModel model = TakeReportModel();
    std::vector<GroupColumns> columns(static_cast<std::size_t>(model.LastGroup + 1));
    for (auto& column : columns)
        column.Speed = ColumnValue{"50.00", 50};
    const digest::Threats threats = digest::FindThreats(model, GroupsAtEachSystem(model), columns);
    ASSERT_EQ(threats.rows.size(), digest::kMostThreatRows);
    EXPECT_EQ(threats.found, 10100);
    EXPECT_EQ(threats.farthest, 100);
    EXPECT_EQ(threats.rows.back().distance, 100);
    EXPECT_EQ(threats.near, 5000);
    EXPECT_EQ(threats.nearWar, 5000);
    EXPECT_EQ(threats.atOwn, 0);
    const std::string page = Written([&](outputs::BufferedWriter& out) {
        digest::WriteThreatsSection(out, model, threats, columns, {});
    });
    EXPECT_THAT(page,
        HasSubstr("<caption>Other races' groups within 100.0 of your systems (10000 rows, the "
                  "nearest of 10100, 5000 within 50.0)</caption>"));
}
