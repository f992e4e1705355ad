// The page's tables: the columns read by their header words, the races' headings, the groups'
// locations by name and number.

#include "DigestTables.h"
#include "DigestChanges.h"
#include "WriterOutput.h"

#include "ModelFixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <sstream>
#include <string_view>

using ::testing::HasSubstr;
using ::testing::Not;
using namespace starfold;

namespace {

// What `write` writes, as one string.
using outputs::Written;

// The page's tables of the current report.
std::string Tables()
{
    const ReportModel model = TakeReportModel();
    return Written([&](outputs::BufferedWriter& out) {
        digest::WriteTableSections(out, model, GroupsAtEachSystem(model), ReadGroupColumns(model),
            ReadShipTypeColumns(model));
    });
}

// The part of `text` from the first `from` to the first `to` after it.
std::string Between(const std::string& text, std::string_view from, std::string_view to)
{
    const std::size_t start = text.find(from);
    if (start == std::string::npos)
        return {};
    return text.substr(start, text.find(to, start) - start);
}

// A turn of Quor whose groups stand at a system named by the report (Ridge), one given by its
// number (117, Cinder), an unknown one (5) and nowhere known; `fleet` names the own group's
// fleet, `ridge` the system 7.
std::string Turn(std::string_view fleet, std::string_view ridge)
{
    const std::string ridgeRow
        = std::string(ridge) + "  7  30.00  40.00  120.00  60.00  20.00  1.00 Drive 0 0 0";
    const std::string ownGroup = " 4  2 Moth  1.50  0.00  0.00  0.00 -  0.00  2.00 30.00 "
        + std::string(fleet) + " Orbit " + std::string(ridge);
    return Report({"Blind Nebrix game Lantern Report for Quor, Turn 5", "", "Status of Players", "",
        "N     D     W     S     C      P      I   # R   VOTES",
        "Quor  1.50  1.00  1.25  1.00  640.00  300.00  2 -   0.90",
        "Pelt  2.00  1.10  1.00  1.30  90.0  10.00  4 War 2.5", "", "Your Ship Types", "",
        "N     D  A  W     S     C     Mass  Speed  Shld  Blt  Ext",
        "Moth  1.00  0  0.00  0.00  0.00  1.00  30.00  0.00  3  2", "", "Pelt Ship Types", "",
        "N     D  A  W     S     C   Mass", "Raider  4.00  2  2.00  1.00  0.00  24.00",
        "Odd  4.00  2  2.00  1.00  0.00  heavy", "", "Your Systems", "",
        "N  #  X  Y  S  P  I  R  Prod  COL  CAP  MAT", ridgeRow, "", "Uninhabited Systems", "",
        "N  #  X  Y  S  R", "Cinder  117  98.40  136.22  88.15  0.42", "", "Unknown Systems", "",
        "#  X  Y", "5  12.44  20.10", "", "Your Groups", "",
        " G  # T  D  W  S  C T  Q  Mass Speed Fleet Status Location", ownGroup,
        "12  1 Moth  1.50  0.00  0.00  0.00 -  0.00  2.00 fast -  In_Space  Nowhere", "",
        "Pelt Groups", "", "#  T  D  W  S  C T  Q  Mass Speed Status Location",
        "3  Raider  4.00  2.00  1.00  0.00 - 0.00 72.00 12.00 Orbit  117",
        "1  Raider  4.00  2.00  1.00  0.00 - 0.00 24.00 12.00 Orbit  5", "", "End of report."});
}

} // namespace

TEST_F(ModelTest, DigestTablesShowTheColumnsReadByTheirHeaderWordsAsWritten)
{
    Load(Turn("Spear", "Ridge"));
    const std::string tables = Tables();
    // The races: the levels as players say them; the players' figures as the report writes
    // them.
    EXPECT_THAT(Between(tables, "<section id=\"empires\">", "</thead>"),
        HasSubstr("<th scope=\"col\">Name</th><th scope=\"col\" class=\"num\">Drive</th><th "
                  "scope=\"col\" class=\"num\">Weapons</th><th scope=\"col\" class=\"num\">Shields"
                  "</th><th scope=\"col\" class=\"num\">Cargo</th>"));
    EXPECT_THAT(tables, HasSubstr("<td>2<td>-<td>0.90<td>"));
    EXPECT_THAT(tables,
        HasSubstr("<td>Pelt<td>2.00<td>1.10<td>1.00<td>1.30<td>90.0<td>10.00<td>4"
                  "<td>War<td>2.5<td>"));
    // Another race's ship type: its Mass where its table names it, as written; a word that is
    // no number leaves it empty.
    EXPECT_THAT(tables,
        HasSubstr("<tr><td>Raider<td>Pelt<td>4.00<td>2<td>2.00<td>1.00<td>0.00<td>24.00<td><td>"
                  "<td><td></tr>"));
    EXPECT_THAT(tables,
        HasSubstr("<tr><td>Odd<td>Pelt<td>4.00<td>2<td>2.00<td>1.00<td>0.00<td><td><td><td><td>"
                  "</tr>"));
    // The groups: the own groups' numbers, Mass, Speed, Fleet and Status as written, the other
    // races' groups without a number or a fleet; each location at a known system by its name
    // and number, a link to it.
    EXPECT_THAT(Between(tables, "<section id=\"groups\">", "</thead>"),
        HasSubstr("<th scope=\"col\" class=\"num\">Group</th><th scope=\"col\" class=\"num\">"
                  "Ships</th>"));
    EXPECT_THAT(Between(tables, "<section id=\"groups\">", "</thead>"),
        HasSubstr("CargoTech</th><th scope=\"col\" class=\"num\">Mass</th><th scope=\"col\" "
                  "class=\"num\">Speed</th><th scope=\"col\">Fleet</th><th scope=\"col\">Status"
                  "</th><th scope=\"col\">Location</th><th scope=\"col\">Owner</th>"));
    EXPECT_THAT(tables,
        HasSubstr("<tr class=\"own\"><td>4<td>2<td>Moth<td>1.50<td>0.00<td>0.00<td>0.00<td>2.00"
                  "<td>30.00<td>Spear<td>Orbit<td><a class=\"system-link\" href=\"#system-7\">"
                  "Ridge (7)</a><td>Quor</tr>"));
    EXPECT_THAT(tables,
        HasSubstr("<tr class=\"own\"><td>12<td>1<td>Moth<td>1.50<td>0.00<td>0.00<td>0.00<td>2.00"
                  "<td><td>-<td>In_Space<td>Nowhere<td>Quor</tr>"));
    EXPECT_THAT(tables,
        HasSubstr("<tr><td><td>3<td>Raider<td>4.00<td>2.00<td>1.00<td>0.00<td>72.00<td>12.00<td>"
                  "<td>Orbit<td><a class=\"system-link\" href=\"#system-117\">Cinder (117)</a>"
                  "<td>Pelt</tr>"));
    EXPECT_THAT(tables,
        HasSubstr("<td>Orbit<td><a class=\"system-link\" href=\"#system-5\">5</a><td>Pelt</tr>"));
}

TEST_F(ModelTest, DigestTablesEscapeTheNamesInTheColumnsReadByTheirHeaderWords)
{
    // A fleet and a system of hostile names, in the fleet's cell and in the location's.
    Load(Turn("<script>alert(1)</script>", "\"><img/src=x>&amp;"));
    const std::string groups = Between(Tables(), "<section id=\"groups\">", "</section>");
    EXPECT_THAT(groups,
        HasSubstr("<td>&lt;script&gt;alert(1)&lt;/script&gt;<td>Orbit<td><a "
                  "class=\"system-link\" href=\"#system-7\">&quot;&gt;&lt;img/"
                  "src=x&gt;&amp;amp; (7)</a>"));
    EXPECT_THAT(groups, Not(HasSubstr("<script")));
    EXPECT_THAT(groups, Not(HasSubstr("<img")));
}

TEST(DigestTablesStyle, NumberColumnsAlignRightAndTheRacesHeadingsWrap)
{
    const std::string style = digest::NumberColumnStyle();
    // Group (1), Mass (8) and Speed (9) of the groups table are numbers; Fleet (10) is not.
    for (const std::string_view child : {"1", "8", "9"}) {
        EXPECT_THAT(style,
            HasSubstr("#groups td:nth-child(" + std::string(child) + "),#groups th:nth-child("
                + std::string(child) + "){text-align:right}"));
    }
    EXPECT_THAT(style, Not(HasSubstr("#groups td:nth-child(10)")));
    EXPECT_THAT(style, HasSubstr("#empires th{white-space:normal"));
    EXPECT_THAT(style, Not(HasSubstr("#groups th{white-space:normal")));
}

// A system as the tables, the threats and "This turn" name it: one rule for all.
TEST(SystemAsNamed, NameAndNumberAsTheTablesShowThem)
{
    const auto named = [](std::string_view name, double number) {
        TSystem system;
        system.Name = name;
        system.Number = number;
        return digest::SystemAsNamed(system);
    };
    EXPECT_EQ(named("Cinder", 117), "Cinder (117)");
    EXPECT_EQ(named("212", 212), "212");
    EXPECT_EQ(named("", 212), "212");
    EXPECT_EQ(named("Half", 12.5), "Half (12.50)");
    EXPECT_EQ(named("K\xE6l", 3), "K\xE6l (3)");
}
