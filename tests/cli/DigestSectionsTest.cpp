// The sections of the turn digest, each written from a small model.

#include "DigestChanges.h"
#include "DigestSummary.h"
#include "DigestTables.h"
#include "DigestText.h"

#include "ModelFixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <sstream>
#include <string_view>

using namespace std::string_view_literals;

using ::testing::HasSubstr;
using ::testing::Not;
using namespace starfold;

namespace {

// The header names the reporting race and the turn, so Quor is the own race in each report built
// from it, and "own" rows and "yours" counts below refer to Quor.
const std::string_view kHeader = "Blind Nebrix game Lantern Report for Quor, Turn 5";

// What `write` writes, as one string.
std::string Written(const std::function<void(cli::BufferedWriter&)>& write)
{
    // The writer lives in an inner scope, so it is destroyed before the stream is read. Text it
    // still holds when `write` returns would otherwise be missing from the result.
    std::ostringstream out;
    {
        cli::BufferedWriter writer(out);
        write(writer);
    }
    return out.str();
}

// A turn of Quor: the players table, the own and Pelt's ship types and systems, uninhabited and
// unknown systems, and groups of both races.
std::string Turn(std::string_view home, std::string_view ridgeOwner, std::string_view production)
{
    std::string ridge = std::string(ridgeOwner) + " Systems";
    const bool ownRidge = ridgeOwner == "Your";
    std::string ridgeRow = "Ridge   7  30.00  40.00  120.00  60.00  20.00  1.00 ";
    ridgeRow.append(production).append("  0.00  0.00  0.00");
    std::string homeRow(home);
    homeRow += "  3  10.50  20.25  800.00  640.00  300.00  5.00 Drive  1.00  0.00  2.50";
    // Ridge's row and the second table's title each have a slot that is filled or left empty by
    // `ownRidge`. The number of lines is therefore the same either way, and the tables after them
    // keep their line numbers, which the text section's test relies on.
    return Report({kHeader, "", "Status of Players", "",
        "N     D     W     S     C      P      I   # R   VOTES",
        "Quor  1.50  1.00  1.25  1.00  640.00  300.00  2 -   1.00",
        "Pelt  2.00  1.10  1.00  1.30  90.00  10.00  4 War 2.50", "", "Your Ship Types", "",
        "N     D  A  W     S     C     Mass  Speed  Shld  Blt  Ext",
        "Moth  1.00  0  0.00  0.00  0.00  1.00  30.00  0.00  3  2", "", "Pelt Ship Types", "",
        "N     D  A  W     S     C", "Raider  4.00  2  2.00  1.00  0.00", "", "Your Systems", "",
        "N  #  X  Y  S  P  I  R  Prod  COL  CAP  MAT", homeRow,
        ownRidge ? std::string_view(ridgeRow) : std::string_view(), ownRidge ? "" : ridge, "",
        "N  #  X  Y  S  P  I  R  Prod  COL  CAP  MAT", ownRidge ? "" : std::string_view(ridgeRow),
        "", "Uninhabited Systems", "", "N  #  X  Y  S  R",
        "Cinder  117  98.40  136.22  88.15  0.42", "", "Unknown Systems", "", "#  X  Y",
        "5  12.44  20.10", "", "Your Groups", "",
        " G  # T  D  W  S  C T  Q  Mass Speed Fleet Status Location",
        " 1  2 Moth  1.50  0.00  0.00  0.00 -  0.00  2.00 30.00 -  Orbit  Ridge",
        " 2  1 Moth  1.50  0.00  0.00  0.00 -  0.00  2.00 30.00 -  Orbit  Nowhere", "",
        "Pelt Groups", "", "#  T  D  W  S  C T  Q  Mass Speed Status Location",
        "3  Raider  4.00  2.00  1.00  0.00 - 0.00 24.00 12.00 Orbit  5", "", "End of report."});
}

} // namespace

TEST_F(ModelTest, DigestTablesShowNumbersAsPeopleReadThemAndLeaveOutWhatNoTableGives)
{
    Load(Turn("Home", "Pelt", "Drive"));
    const std::string tables = Written(
        [](cli::BufferedWriter& out) { cli::WriteTableSections(out, CurrentReportModel()); });
    // The races alone, the own one marked, the players' own figures, then what the report lists.
    EXPECT_THAT(tables,
        HasSubstr("<tr class=\"own\"><td>Quor<td>1.50<td>1.00<td>1.25<td>1.00<td>640.00<td>300.00"
                  "<td>2<td>-<td>1<td>1<td>640.00<td>300.00<td>800.00<td>1</tr>"));
    EXPECT_THAT(tables,
        HasSubstr("<tr><td>Pelt<td>2.00<td>1.10<td>1.00<td>1.30<td>90.00<td>10.00"
                  "<td>4<td>War<td>2.5<td>1<td>60.00<td>20.00<td>120.00<td>1</tr>"));
    EXPECT_THAT(tables, HasSubstr("<caption>Empires (2 rows)</caption>"));
    const std::string empires = tables.substr(0, tables.find("<section id=\"systems\">"));
    EXPECT_THAT(empires, Not(HasSubstr("Uninhabited")));
    EXPECT_THAT(empires, Not(HasSubstr("Unknown")));
    // Systems: numbers without decimals; an uninhabited one gives its size and resources only,
    // an unknown one its position only. The groups at a system come with its row.
    EXPECT_THAT(tables,
        HasSubstr("<tr id=\"system-117\"><td>Cinder<td><a class=\"system-link\" "
                  "href=\"#system-117\">117</a><td>Uninhabited<td>98.40<td>136.22<td>88.15<td><td>"
                  "<td>0.42<td><td><td><td></tr>"));
    EXPECT_THAT(tables,
        HasSubstr("<tr id=\"system-5\" data-groups=\"2\"><td>5<td><a class=\"system-link\" "
                  "href=\"#system-5\">5</a>"
                  "<td>Unknown<td>12.44<td>20.10<td><td><td><td><td><td><td><td></tr>"));
    EXPECT_THAT(tables, HasSubstr("<tr id=\"system-7\" data-groups=\"0\"><td>Ridge"));
    // Another race's ship type: no mass, speed, shield or counts.
    EXPECT_THAT(tables,
        HasSubstr("<tr class=\"own\"><td>Moth<td>Quor<td>1.00<td>0<td>0.00<td>0.00<td>0.00"
                  "<td>1.00<td>30.00<td>0.00<td>3<td>2</tr>"));
    EXPECT_THAT(tables,
        HasSubstr("<tr><td>Raider<td>Pelt<td>4.00<td>2<td>2.00<td>1.00<td>0.00<td><td><td><td><td>"
                  "</tr>"));
    // Groups with their owners and no number; a location at a system links to it.
    EXPECT_THAT(tables,
        HasSubstr("<tr class=\"own\"><td>2<td>Moth<td>1.50<td>0.00<td>0.00<td>0.00<td><a "
                  "class=\"system-link\" href=\"#system-7\">Ridge</a><td>Quor</tr>"));
    EXPECT_THAT(tables,
        HasSubstr("<tr class=\"own\"><td>1<td>Moth<td>1.50<td>0.00<td>0.00<td>0.00<td>Nowhere"
                  "<td>Quor</tr>"));
    EXPECT_THAT(tables,
        HasSubstr("<tr><td>3<td>Raider<td>4.00<td>2.00<td>1.00<td>0.00<td><a class=\"system-link\" "
                  "href=\"#system-5\">5</a><td>Pelt</tr>"));
    EXPECT_THAT(tables, HasSubstr("<tr id=\"system-5\" data-groups=\"2\">"));
}

TEST_F(ModelTest, DigestSummaryCountsRacesApartFromOwners)
{
    Load(Turn("Home", "Pelt", "Drive"));
    const std::string summary = Written([](cli::BufferedWriter& out) {
        cli::WriteSummarySection(out, CurrentReportModel(), "t5.txt", {"4", "5"});
    });
    EXPECT_THAT(summary, HasSubstr("<dt>Races</dt><dd><a href=\"#empires\">2</a></dd>"));
    EXPECT_THAT(summary,
        HasSubstr("<dt>Systems</dt><dd><a href=\"#systems\">4</a> (1 yours, 1 uninhabited, 1 "
                  "unknown)</dd>"));
    EXPECT_THAT(summary,
        HasSubstr("<dt>Groups</dt><dd><a href=\"#groups\">3</a> (2 yours, 1 of other races)</dd>"));
    EXPECT_THAT(summary, HasSubstr("<dt>Turns</dt><dd>4, 5</dd>"));
    EXPECT_THAT(summary, HasSubstr("<dd class=\"own\">Quor</dd>"));
}

TEST_F(ModelTest, DigestChangesPutOwnerChangesFirstAndLinkTheSystems)
{
    // Each argument is the block of rows of one table and may hold several lines separated by
    // '\n'. An empty one leaves the table with its column heads only.
    const auto turn = [](std::string_view own, std::string_view pelt,
                          std::string_view uninhabited) {
        return Report({kHeader, "", "Status of Players", "", "N  D  W  S  C",
            "Quor  1.50  1.00  1.25  1.00", "Pelt  2.00  1.10  1.00  1.30", "", "Your Systems", "",
            "N  #  X  Y  S  P  I  R  Prod  COL  CAP  MAT", own, "", "Pelt Systems", "",
            "N  #  X  Y  S  P  I  R  Prod  COL  CAP  MAT", pelt, "", "Uninhabited Systems", "",
            "N  #  X  Y  S  R", uninhabited, "", "End of report."});
    };
    Load(turn("Home  3  10  20  800  640  300  5  Drive  1  0  2\n"
              "Spire  8  50  50  100  10  10  1  Drive  0  0  0",
        "Ridge  7  30  40  120  60  20  1  -  0  0  0", "Cinder  117  98  136  88  0.42"));
    // The first model is taken before the second report is loaded, as both are needed for the
    // comparison.
    const ReportModel old = TakeReportModel();
    // Systems are matched by number. System 3 only changes its name, 7 and 117 come to Quor, 8
    // goes to Pelt, and 9 is new; Cinder's resources stay 0.42, so they must not be listed.
    Load(turn("Haven  3  10  20  800  640  300  5  Drive  1  0  2\n"
              "Ridge  7  30  40  120  60  20  1  Drive  0  0  0\n"
              "Cinder  117  98  136  88  1  1  0.42  Cap  0  0  0",
        "Spire  8  50  50  100  10  10  1  Drive  0  0  0\n"
        "Dunmore  9  70  70  100  10  10  1  Drive  0  0  0",
        ""));
    const ReportModel now = TakeReportModel();
    const std::string changes
        = Written([&](cli::BufferedWriter& out) { cli::WriteChangesSection(out, old, now, "4"); });
    // In this order: gained, lost, new and gone, the other changes.
    std::size_t last = 0;
    for (const std::string_view text : {
             "<h2>Changes since turn 4</h2>"sv,
             "<h3>Systems you gained</h3>"sv,
             "<li><a class=\"system-link\" href=\"#system-7\">#7 Ridge</a>: Pelt \xe2\x86\x92 "
             "Quor</li>"sv,
             "<li><a class=\"system-link\" href=\"#system-117\">#117 Cinder</a>: Uninhabited "
             "\xe2\x86\x92 Quor</li>"sv,
             "<h3>Systems you lost</h3>"sv,
             "<li><a class=\"system-link\" href=\"#system-8\">#8 Spire</a>: Quor \xe2\x86\x92 "
             "Pelt</li>"sv,
             "<h3>New and gone</h3>"sv,
             "<li><span class=\"list\">System</span> <a class=\"system-link\" "
             "href=\"#system-9\">#9 Dunmore</a> new (Pelt)</li>"sv,
             "<h3>Other changes</h3>"sv,
             "<li><span class=\"list\">System</span> <a class=\"system-link\" "
             "href=\"#system-3\">#3 Haven</a>: Name Home \xe2\x86\x92 Haven</li>"sv,
             "<li><span class=\"list\">System</span> <a class=\"system-link\" "
             "href=\"#system-7\">#7 Ridge</a>: Production - \xe2\x86\x92 Drive</li>"sv,
             "<li><span class=\"list\">System</span> <a class=\"system-link\" "
             "href=\"#system-117\">#117 Cinder</a>: Population 0.00 \xe2\x86\x92 1.00; Industry "
             "0.00 \xe2\x86\x92 1.00; Production (none) \xe2\x86\x92 Cap</li>"sv,
         }) {
        // Each search begins where the last text was found, so a text that is present but comes
        // too early fails as well. The assertion ends the test at once, because npos would be a
        // useless starting point for the next search.
        const std::size_t found = changes.find(text, last);
        ASSERT_NE(found, std::string::npos) << text << "\nin\n" << changes;
        last = found;
    }
    // Each change of owner in this pair of turns has Quor on one side, so nothing is left for a
    // heading about systems passing between others.
    EXPECT_THAT(changes, Not(HasSubstr("Systems that changed hands")));
}

TEST_F(ModelTest, DigestTextLinksEachTableTheModelReadsToItsLine)
{
    Load("\n" + Turn("<b>Home</b>", "Pelt", "Drive"));
    const std::string text = Written([](cli::BufferedWriter& out) {
        cli::WriteTextSection(out, CurrentReportModel(), cli::ReadTables());
    });
    EXPECT_THAT(text, HasSubstr("<li><a href=\"#line-4\">Status of Players</a>"));
    EXPECT_THAT(text, HasSubstr("<li><a href=\"#line-15\">Pelt Ship Types</a>"));
    EXPECT_THAT(
        text, HasSubstr("<span id=\"line-4\" class=\"heading\">Status of Players</span>\n"));
    EXPECT_THAT(text, HasSubstr("<span id=\"line-15\" class=\"heading\">Pelt Ship Types</span>\n"));
    EXPECT_THAT(text, HasSubstr("<a href=\"#line-35\">Unknown Systems</a>"));
    // The report's first line, empty, stays; its markup is text.
    EXPECT_THAT(text, HasSubstr("<pre>\n\nBlind Nebrix game Lantern"));
    EXPECT_THAT(text, HasSubstr("&lt;b&gt;Home&lt;/b&gt;  3"));
}
