// The sections of the turn digest, each written from a small model.

#include "DigestChanges.h"
#include "DigestCharts.h"
#include "DigestMap.h"
#include "DigestSummary.h"
#include "DigestTables.h"
#include "DigestText.h"
#include "DigestWriter.h"
#include "MapWriter.h"
#include "OwnerColours.h"
#include "SummaryWriter.h"
#include "WriterOutput.h"

#include "ModelFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

using namespace std::string_view_literals;

using ::testing::HasSubstr;
using ::testing::Not;
using namespace starfold;

namespace {

const std::string_view kHeader = "Blind Nebrix game Lantern Report for Quor, Turn 5";

// What `write` writes, as one string.
using outputs::Written;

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

// The part of `text` from the first `from` to the first `to` after it.
std::string Between(const std::string& text, std::string_view from, std::string_view to)
{
    const std::size_t start = text.find(from);
    if (start == std::string::npos)
        return {};
    return text.substr(start, text.find(to, start) - start);
}

// The WCAG contrast ratio of two colours "#rrggbb".
double Contrast(std::string_view a, std::string_view b)
{
    const auto luminance = [](std::string_view colour) {
        double sum = 0;
        const double weights[3] = {0.2126, 0.7152, 0.0722};
        for (int i = 0; i < 3; ++i) {
            const double c
                = std::stoi(std::string(colour.substr(1 + 2 * i, 2)), nullptr, 16) / 255.0;
            sum += weights[i] * (c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return sum;
    };
    const double x = luminance(a);
    const double y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The CIEDE2000 colour difference of two colours "#rrggbb" (sRGB, D65): about 2 is just
// noticeable, and colours told apart at a glance on a map differ by well over 10.
double Difference(std::string_view a, std::string_view b)
{
    constexpr double kPi = 3.14159265358979323846;
    const auto lab = [](std::string_view colour) {
        double linear[3];
        for (int i = 0; i < 3; ++i) {
            const double c
                = std::stoi(std::string(colour.substr(1 + 2 * i, 2)), nullptr, 16) / 255.0;
            linear[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        const double x = (0.4124 * linear[0] + 0.3576 * linear[1] + 0.1805 * linear[2]) / 0.95047;
        const double y = 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2];
        const double z = (0.0193 * linear[0] + 0.1192 * linear[1] + 0.9505 * linear[2]) / 1.08883;
        const auto f = [](double t) {
            return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
        };
        return std::array<double, 3>{116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
    };
    const auto degrees = [&](double radians) { return radians * 180 / kPi; };
    const auto radians = [&](double degree) { return degree * kPi / 180; };
    const auto [l1, a1, b1] = lab(a);
    const auto [l2, a2, b2] = lab(b);
    const double cBar = (std::hypot(a1, b1) + std::hypot(a2, b2)) / 2;
    const double g
        = 0.5 * (1 - std::sqrt(std::pow(cBar, 7) / (std::pow(cBar, 7) + std::pow(25, 7))));
    const double a1p = (1 + g) * a1;
    const double a2p = (1 + g) * a2;
    const double c1 = std::hypot(a1p, b1);
    const double c2 = std::hypot(a2p, b2);
    const auto hue = [&](double bb, double aa) {
        const double h = degrees(std::atan2(bb, aa));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(b1, a1p);
    const double h2 = hue(b2, a2p);
    double dh = 0;
    if (c1 * c2 != 0) {
        dh = h2 - h1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dL = l2 - l1;
    const double dC = c2 - c1;
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(radians(dh / 2));
    const double lBar = (l1 + l2) / 2;
    const double cBarP = (c1 + c2) / 2;
    double hBar = h1 + h2;
    if (c1 * c2 != 0)
        hBar = std::abs(h1 - h2) <= 180 ? (h1 + h2) / 2
            : h1 + h2 < 360             ? (h1 + h2 + 360) / 2
                                        : (h1 + h2 - 360) / 2;
    const double t = 1 - 0.17 * std::cos(radians(hBar - 30)) + 0.24 * std::cos(radians(2 * hBar))
        + 0.32 * std::cos(radians(3 * hBar + 6)) - 0.20 * std::cos(radians(4 * hBar - 63));
    const double rotation = 30 * std::exp(-std::pow((hBar - 275) / 25, 2));
    const double rc = 2 * std::sqrt(std::pow(cBarP, 7) / (std::pow(cBarP, 7) + std::pow(25, 7)));
    const double sl = 1 + 0.015 * std::pow(lBar - 50, 2) / std::sqrt(20 + std::pow(lBar - 50, 2));
    const double sc = 1 + 0.045 * cBarP;
    const double sh = 1 + 0.015 * cBarP * t;
    const double rt = -std::sin(radians(2 * rotation)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2)
        + rt * (dC / sc) * (dH / sh));
}

} // namespace

TEST_F(ModelTest, DigestTablesShowNumbersAsPeopleReadThemAndLeaveOutWhatNoTableGives)
{
    Load(Turn("Home", "Pelt", "Drive"));
    const ReportModel model = TakeReportModel();
    const std::string tables = Written([&](outputs::BufferedWriter& out) {
        digest::WriteTableSections(out, model, GroupsAtEachSystem(model), ReadGroupColumns(model),
            ReadShipTypeColumns(model));
    });
    // The races alone, the own one marked, the players' own figures as the report writes them,
    // then what the report lists.
    EXPECT_THAT(tables,
        HasSubstr("<tr class=\"own\"><td>Quor<td>1.50<td>1.00<td>1.25<td>1.00<td>640.00<td>300.00"
                  "<td>2<td>-<td>1.00<td>1<td>640.00<td>300.00<td>800.00<td>1</tr>"));
    EXPECT_THAT(tables,
        HasSubstr("<tr><td>Pelt<td>2.00<td>1.10<td>1.00<td>1.30<td>90.00<td>10.00"
                  "<td>4<td>War<td>2.50<td>1<td>60.00<td>20.00<td>120.00<td>1</tr>"));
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
    // Another race's ship type: no speed, shield or counts, and no mass where its table's
    // header names none.
    EXPECT_THAT(tables,
        HasSubstr("<tr class=\"own\"><td>Moth<td>Quor<td>1.00<td>0<td>0.00<td>0.00<td>0.00"
                  "<td>1.00<td>30.00<td>0.00<td>3<td>2</tr>"));
    EXPECT_THAT(tables,
        HasSubstr("<tr><td>Raider<td>Pelt<td>4.00<td>2<td>2.00<td>1.00<td>0.00<td><td><td><td><td>"
                  "</tr>"));
    // Groups with their owners, the own ones with their numbers (the model's Number is none of
    // the page's columns); a location at a system links to it, by its name and number.
    EXPECT_THAT(tables,
        HasSubstr("<tr class=\"own\"><td>1<td>2<td>Moth<td>1.50<td>0.00<td>0.00<td>0.00<td>2.00"
                  "<td>30.00<td>-<td>Orbit<td><a class=\"system-link\" href=\"#system-7\">Ridge "
                  "(7)</a><td>Quor</tr>"));
    EXPECT_THAT(tables,
        HasSubstr("<tr class=\"own\"><td>2<td>1<td>Moth<td>1.50<td>0.00<td>0.00<td>0.00<td>2.00"
                  "<td>30.00<td>-<td>Orbit<td>Nowhere<td>Quor</tr>"));
    EXPECT_THAT(tables,
        HasSubstr("<tr><td><td>3<td>Raider<td>4.00<td>2.00<td>1.00<td>0.00<td>24.00<td>12.00<td>"
                  "<td>Orbit<td><a class=\"system-link\" href=\"#system-5\">5</a><td>Pelt</tr>"));
    EXPECT_THAT(tables, HasSubstr("<tr id=\"system-5\" data-groups=\"2\">"));
}

TEST_F(ModelTest, DigestTablesShowAFractionalCountWithTwoDecimalsAsTheSummaryDoes)
{
    // A report may write a fraction where a count stands: the ships of a group, the ship types
    // built and existing, a race's votes (which, read by its header word, shows as written).
    Load(Report({kHeader, "", "Status of Players", "",
        "N     D     W     S     C      P      I   # R   VOTES",
        "Quor  1.50  1.00  1.25  1.00  640.00  300.00  2 -   2.5", "", "Your Ship Types", "",
        "N     D  A  W     S     C     Mass  Speed  Shld  Blt  Ext",
        "Moth  1.00  0  0.00  0.00  0.00  1.00  30.00  0.00  3.5  2", "", "Your Groups", "",
        " G  # T  D  W  S  C T  Q  Mass Speed Fleet Status Location",
        " 1  2.5 Moth  1.50  0.00  0.00  0.00 -  0.00  2.00 30.00 -  Orbit  Nowhere", "",
        "End of report."}));
    const ReportModel model = TakeReportModel();
    const std::string tables = Written([&](outputs::BufferedWriter& out) {
        digest::WriteTableSections(out, model, GroupsAtEachSystem(model), ReadGroupColumns(model),
            ReadShipTypeColumns(model));
    });
    const std::string summary
        = Written([&](outputs::BufferedWriter& out) { outputs::WriteSummary(out, model, "t"); });
    EXPECT_THAT(tables, HasSubstr("<td>2<td>-<td>2.5<td>"));
    EXPECT_THAT(tables,
        HasSubstr("<tr class=\"own\"><td>Moth<td>Quor<td>1.00<td>0<td>0.00<td>0.00<td>0.00"
                  "<td>1.00<td>30.00<td>0.00<td>3.50<td>2</tr>"));
    EXPECT_THAT(tables, HasSubstr("<tr class=\"own\"><td>1<td>2.50<td>Moth<td>"));
    // The summary shows the same texts: 3.50 built, 2 existing; 2.50 ships.
    EXPECT_THAT(summary, HasSubstr("  3.50         2"));
    EXPECT_THAT(summary, HasSubstr("     2.50  Moth"));
}

TEST_F(ModelTest, DigestTablesStandInANoscriptWithPlainHeadings)
{
    Load(Turn("Home", "Pelt", "Drive"));
    const ReportModel model = TakeReportModel();
    const std::string tables = Written([&](outputs::BufferedWriter& out) {
        digest::WriteTableSections(out, model, GroupsAtEachSystem(model), ReadGroupColumns(model),
            ReadShipTypeColumns(model));
    });
    // The script reads the markup as text; without it, the whole table shows.
    const std::string systems = Between(tables, "<section id=\"systems\">", "</section>");
    EXPECT_THAT(systems,
        HasSubstr("<div class=\"scroller\">\n<noscript><table>\n<caption>Systems (4 rows)"
                  "</caption>\n<thead><tr><th scope=\"col\">Name</th><th scope=\"col\" "
                  "class=\"num\">Number</th>"));
    EXPECT_THAT(systems, HasSubstr("</tr>\n</tbody>\n</table></noscript>\n</div>\n"));
    EXPECT_THAT(tables, Not(HasSubstr("<button")));
}

TEST_F(ModelTest, DigestMapOfASmallGalaxyIsTheInlinePicture)
{
    Load(Turn("<b>H&amp;</b>", "Pelt", "Drive"));
    const ReportModel model = TakeReportModel();
    const std::string map = Written([&](outputs::BufferedWriter& out) {
        digest::WriteMapSection(out, model, GroupsAtEachSystem(model));
    });
    // The frame names the own home world for the script's names.
    EXPECT_THAT(map,
        HasSubstr("<div class=\"map-frame\" data-home=\"3\" data-threatened=\"\">\n<svg xmlns="));
    EXPECT_THAT(map,
        HasSubstr("<g class=\"system\" data-number=\"3\" data-owner=\"Quor\">"
                  "<title>&lt;b&gt;H&amp;amp;&lt;/b&gt; #3, Quor"));
    // Inline: no XML declaration, no white background, no legend in the picture; the page's
    // colours: the own race's red, and the page's grey for the uninhabited.
    EXPECT_THAT(map, Not(HasSubstr("<?xml")));
    EXPECT_THAT(map, Not(HasSubstr("<rect")));
    EXPECT_THAT(map, Not(HasSubstr("legend-entry")));
    EXPECT_THAT(map, HasSubstr("fill=\"#d62728\""));
    EXPECT_THAT(map, HasSubstr("fill=\"#7a7a7a\""));
    EXPECT_THAT(map, Not(HasSubstr("<template")));
    // The legend: the own race first, then the larger owners; the markers the map holds.
    const std::string legend = Between(map, "<ul class=\"legend\"", "</ul>");
    EXPECT_THAT(legend,
        HasSubstr("<li class=\"own\" data-owner=\"Quor\" data-show=\"own\"><svg "
                  "class=\"swatch\" viewBox=\"0 0 "
                  "12 12\" aria-hidden=\"true\"><circle cx=\"6\" cy=\"6\" r=\"5\" "
                  "fill=\"#d62728\" stroke=\"#303030\" stroke-width=\"0.5\"/></svg> Quor <span "
                  "class=\"count\">(1 system)</span></li>"));
    EXPECT_LT(legend.find("data-owner=\"Quor\""), legend.find("data-owner=\"Pelt\""));
    // "Show" keeps in view the own race, the races at war with it (the players table's R:
    // Pelt), or every owner.
    EXPECT_THAT(legend, HasSubstr("<li data-owner=\"Pelt\" data-show=\"war\">"));
    EXPECT_THAT(legend, HasSubstr("<li data-owner=\"Uninhabited\" data-show=\"other\">"));
    EXPECT_THAT(map, HasSubstr("<legend>Show</legend>"));
    EXPECT_THAT(map, Not(HasSubstr("legend-others")));
    EXPECT_THAT(legend, HasSubstr("stroke=\"#6b6b6b\""));
    EXPECT_THAT(map, HasSubstr("your groups</li>"));
    EXPECT_THAT(map, HasSubstr("other races' groups</li>"));
    EXPECT_THAT(map, Not(HasSubstr("class=\"legend more\"")));
}

TEST_F(ModelTest, DigestMapOfALargeGalaxyIsDataForTheScriptAndOnlyText)
{
    Load(Turn("<b>H&amp;</b>", "Pelt", "Drive"));
    const ReportModel model = TakeReportModel();
    const std::string map = Written([&](outputs::BufferedWriter& out) {
        digest::WriteMapSection(out, model, GroupsAtEachSystem(model), 3);
    });
    EXPECT_THAT(map, Not(HasSubstr("<svg xmlns")));
    EXPECT_THAT(map,
        HasSubstr(
            "<div class=\"map-frame\" data-home=\"3\" data-threatened=\"\" data-systems=\"4\">\n"
            "<noscript><p "
            "class=\"map-note\">This galaxy of 4 systems is drawn by the page's script"));
    const std::string data = Between(map, "<template id=\"map-data\">", "</template>");
    ASSERT_FALSE(data.empty());
    // Between the template's tags, text only.
    EXPECT_EQ(data.find('<', 1), std::string::npos);
    std::vector<std::string> lines;
    std::istringstream in(data.substr(data.find('>') + 1));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 1u + 1u + 4u + 4u);
    // The whole galaxy's box, then the owners in the order of their first system: the own
    // race, the others, the unknown systems drawn hollow.
    EXPECT_EQ(lines[1], "4");
    EXPECT_EQ(lines[2], "#d62728 o Quor");
    EXPECT_EQ(lines[3], std::string(outputs::OwnerColours(model).Of("Pelt")) + " - Pelt");
    EXPECT_EQ(lines[4], "#7a7a7a - Uninhabited");
    EXPECT_EQ(lines[5], "#6b6b6b h Unknown");
    // x, y, radius, owner, own and others' groups, number, name. Home stands at the axes'
    // corner; Ridge holds one of Quor's groups, the unknown #5 one of Pelt's.
    EXPECT_THAT(lines[6], ::testing::StartsWith("94.0 "));
    EXPECT_THAT(lines[6], ::testing::EndsWith(" 0 0 0 3 &lt;b&gt;H&amp;amp;&lt;/b&gt;"));
    EXPECT_THAT(lines[7], ::testing::EndsWith(" 1 1 0 7 Ridge"));
    EXPECT_THAT(lines[8], ::testing::EndsWith(" 2 0 0 117 Cinder"));
    EXPECT_THAT(lines[9], ::testing::EndsWith(" 3 0 1 5 5"));
    EXPECT_EQ(std::count(lines[6].begin(), lines[6].end(), ' '), 7);
}

TEST_F(ModelTest, DigestMapNamesTheSystemsThatChangedOwnerSinceTheTurnBefore)
{
    // Ridge (#7) goes from Pelt to Quor; the others keep their owners.
    Load(Turn("Home", "Pelt", "Drive"));
    const ReportModel old = TakeReportModel();
    Load(Turn("Home", "Your", "Drive"));
    const ReportModel now = TakeReportModel();
    const auto frame = [&](const ReportModel* previous) {
        const std::string map = Written([&](outputs::BufferedWriter& out) {
            digest::WriteMapSection(out, now, GroupsAtEachSystem(now), 3, previous);
        });
        return Between(map, "<div class=\"map-frame\"", ">");
    };
    EXPECT_THAT(frame(&old), HasSubstr(" data-changed=\"7\""));
    EXPECT_THAT(frame(&now), HasSubstr(" data-changed=\"\""));
    EXPECT_THAT(frame(nullptr), Not(HasSubstr("data-changed")));
    // The home world: the own system of the largest population, Home (#3), not Ridge.
    EXPECT_THAT(frame(&old), HasSubstr(" data-home=\"3\""));
}

TEST_F(ModelTest, DigestMapOfAStoppedLoadShowsTheGroupsUpToLastGroup)
{
    // The load stops in Zorn's groups: its first row, at Quorra, stays in the list beyond
    // LastGroup, which keeps the value Pelt's table left.
    EXPECT_THROW(LoadReport(Model(), STARFOLD_SOURCE_DIR "/tests/data/map-stopped-groups.txt"),
        ConversionError);
    const ReportModel model = TakeReportModel();
    ASSERT_EQ(model.LastGroup, 1);
    ASSERT_EQ(model.Groups.Count(), 4);
    ASSERT_EQ(model.Groups[2].Location, "Quorra");
    const auto map = [&model](std::int64_t inlineSystems) {
        return Written([&](outputs::BufferedWriter& out) {
            digest::WriteMapSection(out, model, GroupsAtEachSystem(model), inlineSystems);
        });
    };
    const std::string inlined = map(digest::kInlineMapSystems);
    EXPECT_THAT(inlined, HasSubstr("<title>Quor, 1 group, 2 ships: 2 Moth</title>"));
    EXPECT_THAT(inlined, HasSubstr("<title>Pelt, 1 group, 4 ships: 4 Wasp</title>"));
    EXPECT_THAT(inlined, Not(HasSubstr("2 groups")));
    // Drawn by the script: own groups 1, other races' 1, then the number and the name.
    EXPECT_THAT(Between(map(0), "<template id=\"map-data\">", "</template>"),
        ::testing::EndsWith(" 0 1 1 12 Quorra\n"));
}

TEST_F(ModelTest, DigestMapLegendOfManyOwnersShowsTheOwnAndTheLargestFirst)
{
    // Fourteen races besides Quor, race k owning k systems; Quor one.
    std::vector<std::string> lines{
        std::string(kHeader), "", "Status of Players", "", "N  D  W  S  C", "Quor  1  1  1  1"};
    for (int k = 1; k <= 14; ++k)
        lines.push_back("R" + std::to_string(k) + "  1  1  1  1");
    lines.insert(lines.end(),
        {"", "Your Systems", "", "N  #  X  Y  S  P  I  R  Prod  COL  CAP  MAT",
            "Home  1000  1  1  10  1  1  1  -  0  0  0"});
    int number = 0;
    for (int k = 1; k <= 14; ++k) {
        lines.insert(lines.end(),
            {"", "R" + std::to_string(k) + " Systems", "",
                "N  #  X  Y  S  P  I  R  Prod  COL  CAP  MAT"});
        for (int s = 0; s < k; ++s, ++number)
            lines.push_back("S" + std::to_string(number) + "  " + std::to_string(number) + "  "
                + std::to_string(number) + "  2  10  1  1  1  -  0  0  0");
    }
    std::string report;
    for (const std::string& line : lines)
        report += line + '\n';
    Load(report);
    const ReportModel model = TakeReportModel();
    const std::string map = Written([&](outputs::BufferedWriter& out) {
        digest::WriteMapSection(out, model, GroupsAtEachSystem(model));
    });
    const std::string shown = Between(map, "<ul class=\"legend\"", "</ul>");
    const std::string more = Between(map, "<ul class=\"legend more\"", "</ul>");
    const auto owners = [](const std::string& list) {
        std::vector<std::string> names;
        for (std::size_t at = list.find("data-owner=\""); at != std::string::npos;
             at = list.find("data-owner=\"", at + 1)) {
            const std::size_t start = at + 12;
            names.push_back(list.substr(start, list.find('"', start) - start));
        }
        return names;
    };
    EXPECT_EQ(owners(shown),
        (std::vector<std::string>{
            "Quor", "R14", "R13", "R12", "R11", "R10", "R9", "R8", "R7", "R6", "R5", "R4"}));
    EXPECT_EQ(owners(more), (std::vector<std::string>{"R3", "R2", "R1"}));
    EXPECT_THAT(more, HasSubstr("tabindex=\"0\" aria-label=\"The other 3 owners\""));
}

TEST(DigestCharts, ManyRacesDrawTheOwnAndTheElevenLargestInColoursOfTheirOwn)
{
    // Two turns of sixteen races: Own, and R1 to R15 whose planets grow with their number,
    // but R1 the largest in population.
    std::vector<digest::TurnFigures> turns(2);
    for (std::size_t t = 0; t < turns.size(); ++t) {
        turns[t].turn = std::to_string(t + 4);
        turns[t].position = static_cast<double>(t + 4);
        turns[t].races.push_back({"Own", true, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}});
        for (int k = 1; k <= 15; ++k) {
            const double planets = k * 10.0 + static_cast<double>(t);
            turns[t].races.push_back({"R" + std::to_string(k), false,
                {planets, k == 1 ? 1e6 : 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}});
        }
    }
    const std::string charts = Written([&](outputs::BufferedWriter& out) {
        digest::WriteChartsSection(out, turns, ReportModel{});
    });
    const std::string planets
        = Between(charts, "<figure class=\"chart\" id=\"chart-Planets\"", "</figure>");
    std::vector<std::string> drawn;
    std::set<std::string> colours;
    for (std::size_t at = planets.find("<g class=\"race"); at != std::string::npos;
         at = planets.find("<g class=\"race", at + 1)) {
        const std::size_t name = planets.find("data-race=\"", at) + 11;
        drawn.push_back(planets.substr(name, planets.find('"', name) - name));
        const std::size_t colour = planets.find("stroke=\"", at) + 8;
        colours.insert(planets.substr(colour, 7));
    }
    // The own race and the eleven largest by planets, in the charts' order; the others named.
    EXPECT_EQ(drawn,
        (std::vector<std::string>{
            "Own", "R5", "R6", "R7", "R8", "R9", "R10", "R11", "R12", "R13", "R14", "R15"}));
    EXPECT_EQ(colours.size(), drawn.size());
    EXPECT_THAT(planets, HasSubstr("<p class=\"others\">Others: R1, R2, R3, R4</p>"));
    EXPECT_THAT(planets, HasSubstr("<g class=\"race own\" data-race=\"Own\""));
    EXPECT_THAT(planets, HasSubstr("<li class=\"own\" data-race=\"Own\">"));
    EXPECT_THAT(planets, HasSubstr("(you)</li>"));
    // The measure is the title of the value axis.
    EXPECT_THAT(planets,
        HasSubstr("<text class=\"axis-title measure\" text-anchor=\"middle\" "
                  "transform=\"rotate(-90)\" x=\"-129.0\" y=\"16\">Planets</text>"));
    // Another measure, another choice: R1 is the largest in population.
    const std::string population
        = Between(charts, "<figure class=\"chart\" id=\"chart-Population\"", "</figure>");
    EXPECT_THAT(population, HasSubstr("data-race=\"R1\""));
    EXPECT_THAT(population, HasSubstr("<p class=\"others\">Others: "));
}

TEST(DigestCharts, FewRacesAreAllDrawnAndNoneUnderOthers)
{
    std::vector<digest::TurnFigures> turns(2);
    for (std::size_t t = 0; t < turns.size(); ++t) {
        turns[t].turn = std::to_string(t + 1);
        turns[t].position = static_cast<double>(t + 1);
        for (int k = 0; k < 12; ++k)
            turns[t].races.push_back({"R" + std::to_string(k), k == 3, {1.0 * k}});
    }
    const std::string charts = Written([&](outputs::BufferedWriter& out) {
        digest::WriteChartsSection(out, turns, ReportModel{});
    });
    const std::string planets = Between(charts, "id=\"chart-Planets\"", "</figure>");
    std::size_t races = 0;
    for (std::size_t at = planets.find("<g class=\"race"); at != std::string::npos;
         at = planets.find("<g class=\"race", at + 1))
        ++races;
    EXPECT_EQ(races, 12u);
    EXPECT_THAT(charts, Not(HasSubstr("Others")));
}

TEST_F(ModelTest, DigestChartsReadEachMeasureAndDrawItAsItsKindSays)
{
    // Two turns of Quor, each figure of its own, so that a measure read from another column or
    // drawn as another kind shows.
    const auto turn = [](std::string_view row) {
        Load(Report({kHeader, "", "Status of Players", "",
            "N     D     W     S     C      P      I   # R   VOTES", row,
            "Pelt  1.00  1.00  1.00  1.00  90.00  10.00  4 War 2.50", "", "End of report."}));
        return digest::ComputeRaceFigures(TakeReportModel());
    };
    std::vector<digest::TurnFigures> turns(2);
    turns[0] = {"4", 4, turn("Quor  1.10  1.20  1.30  1.40  640.00  300.00  2 -   1.00")};
    turns[1] = {"5", 5, turn("Quor  1.60  1.70  1.80  1.90  700.00  350.00  3 -   1.00")};
    ASSERT_EQ(turns[1].races.size(), 2u);
    // Each measure: Quor's figure in turn 5, whether its axis starts at zero, and the title of
    // Quor's point there.
    struct Expected {
        std::string_view name;
        double latest;
        bool fromZero;
        std::string_view point;
    };
    const std::vector<Expected> expected{
        {"Planets", 3, true, "Quor, turn 5: 3<"},
        {"Population", 700, true, "Quor, turn 5: 700.00<"},
        {"Industry", 350, true, "Quor, turn 5: 350.00<"},
        {"DriveTech", 1.6, false, "Quor, turn 5: 1.60<"},
        {"WeaponsTech", 1.7, false, "Quor, turn 5: 1.70<"},
        {"ShieldsTech", 1.8, false, "Quor, turn 5: 1.80<"},
        {"CargoTech", 1.9, false, "Quor, turn 5: 1.90<"},
    };
    ASSERT_EQ(digest::kChartMeasures.size(), expected.size());
    const std::string charts = Written([&](outputs::BufferedWriter& out) {
        digest::WriteChartsSection(out, turns, ReportModel{});
    });
    std::size_t last = 0;
    for (std::size_t m = 0; m < expected.size(); ++m) {
        const Expected& measure = expected[m];
        SCOPED_TRACE(measure.name);
        EXPECT_EQ(digest::kChartMeasures[m].name, measure.name);
        EXPECT_EQ(turns[1].races[0].values[m], measure.latest);
        // The charts in the measures' order, each with its lowest tick first: zero for counts
        // and figures, about the lowest level drawn for a tech level (every race starts at 1).
        const std::string id = "<figure class=\"chart\" id=\"chart-" + std::string(measure.name);
        const std::size_t at = charts.find(id);
        ASSERT_NE(at, std::string::npos);
        EXPECT_GE(at, last);
        last = at;
        const std::string chart = Between(charts, id, "</figure>");
        const std::string tick = Between(chart, "<text text-anchor=\"end\"", "</text>");
        ASSERT_FALSE(tick.empty());
        const double lowest = std::stod(tick.substr(tick.find('>') + 1));
        if (measure.fromZero)
            EXPECT_EQ(lowest, 0);
        else
            EXPECT_GE(lowest, 1);
        EXPECT_THAT(chart, HasSubstr(measure.point));
    }
}

TEST(DigestCharts, EachRaceIsFoundInEachTurnByNameAndATurnWithoutItBreaksItsLine)
{
    // Planets over three turns: Gone is missing from the second, Twice listed twice in it (its
    // first row counts), Early only in the first.
    const auto race = [](std::string name, double planets) {
        return digest::RaceFigures{std::move(name), false, {planets}};
    };
    std::vector<digest::TurnFigures> turns{
        {"1", 1, {{"Own", true, {1.0}}, race("Gone", 2), race("Early", 5)}},
        {"2", 2, {race("Twice", 3), {"Own", true, {1.0}}, race("Twice", 9)}},
        {"3", 3, {{"Own", true, {1.0}}, race("Gone", 2), race("Twice", 4)}},
    };
    const std::string charts = Written([&](outputs::BufferedWriter& out) {
        digest::WriteChartsSection(out, turns, ReportModel{});
    });
    const std::string planets = Between(charts, "id=\"chart-Planets\"", "</figure>");
    // The latest turn's races in its order, then the others, latest turns first.
    std::vector<std::string> drawn;
    for (std::size_t at = planets.find("<g class=\"race"); at != std::string::npos;
         at = planets.find("<g class=\"race", at + 1)) {
        const std::size_t name = planets.find("data-race=\"", at) + 11;
        drawn.push_back(planets.substr(name, planets.find('"', name) - name));
    }
    EXPECT_EQ(drawn, (std::vector<std::string>{"Own", "Gone", "Twice", "Early"}));
    const auto lines = [&](std::string_view name) {
        const std::string line = Between(planets, "data-race=\"" + std::string(name), "</g>");
        std::size_t count = 0;
        for (std::size_t at = line.find("<polyline"); at != std::string::npos;
             at = line.find("<polyline", at + 1))
            ++count;
        return count;
    };
    EXPECT_EQ(lines("Own"), 1u);
    EXPECT_EQ(lines("Gone"), 2u);
    EXPECT_EQ(lines("Twice"), 1u);
    EXPECT_THAT(planets, HasSubstr("<title>Twice, turn 2: 3</title>"));
    EXPECT_THAT(planets, Not(HasSubstr("Twice, turn 2: 9")));
    EXPECT_THAT(planets, HasSubstr("<title>Early, turn 1: 5</title>"));
}

TEST(DigestColours, EveryOwnerColourStandsOutOnBothBackgroundsAndApartFromTheOthers)
{
    // The filled colours; the unknown systems' grey is drawn hollow, as a ring.
    std::vector<std::string_view> colours{
        outputs::kOwnColour, outputs::kUninhabitedColour, outputs::kOthersColour};
    for (std::size_t i = 0; i < outputs::PaletteSize(); ++i)
        colours.push_back(outputs::PaletteColour(i));
    EXPECT_GE(outputs::PaletteSize(), 12u);
    colours.push_back(outputs::kUnknownColour);
    for (const std::string_view colour : colours) {
        EXPECT_GE(Contrast(colour, outputs::kPageLightBackground), 3.0) << colour;
        EXPECT_GE(Contrast(colour, outputs::kPageDarkBackground), 3.0) << colour;
    }
    colours.pop_back();
    for (std::size_t i = 0; i < colours.size(); ++i) {
        for (std::size_t j = i + 1; j < colours.size(); ++j)
            EXPECT_GE(Difference(colours[i], colours[j]), 15.0) << colours[i] << " " << colours[j];
    }
    // The measure itself: a pair of greens that the old palette held is too close.
    EXPECT_LT(Difference("#3cb44b", "#089428"), 15.0);
    EXPECT_NEAR(Difference("#ff0000", "#0000ff"), 52.9, 0.1);
    // The page's style sheet paints its backgrounds in the same two colours.
    EXPECT_THAT(
        digest::DigestStyle(), HasSubstr("--bg: " + std::string(outputs::kPageLightBackground)));
    EXPECT_THAT(
        digest::DigestStyle(), HasSubstr("--bg: " + std::string(outputs::kPageDarkBackground)));
}

TEST_F(ModelTest, DigestPaintsEveryRaceInColoursThatStandOutOnBothBackgrounds)
{
    // Quor and thirty other races, each owning a system, with uninhabited and unknown systems.
    std::vector<std::string> lines{std::string(kHeader), "", "Status of Players", "",
        "N  D  W  S  C  P  I  #", "Quor  1  1  1  1  10  10  1"};
    std::vector<std::string> races{"Quor"};
    for (int k = 1; k <= 30; ++k) {
        races.push_back("Race" + std::to_string(k));
        lines.push_back(races.back() + "  1  1  1  1  " + std::to_string(k) + "  1  1");
    }
    for (std::size_t r = 0; r < races.size(); ++r) {
        const std::string n = std::to_string(r + 1);
        lines.insert(lines.end(),
            {"", r == 0 ? "Your Systems" : races[r] + " Systems", "",
                "N  #  X  Y  S  P  I  R  Prod  COL  CAP  MAT",
                "S" + n + "  " + n + "  " + n + "  " + n + "  10  1  1  1  -  0  0  0"});
    }
    lines.insert(lines.end(),
        {"", "Uninhabited Systems", "", "N  #  X  Y  S  R", "Cinder  100  50  50  10  1", "",
            "Unknown Systems", "", "#  X  Y", "101  60  60", "", "End of report."});
    std::string report;
    for (const std::string& line : lines)
        report += line + '\n';
    Load(report);
    const ReportModel model = TakeReportModel();
    const auto standsOut = [](std::string_view colour) {
        return Contrast(colour, outputs::kPageLightBackground) >= 3.0
            && Contrast(colour, outputs::kPageDarkBackground) >= 3.0;
    };
    // The picture of --map.
    const std::string document
        = Written([&](outputs::BufferedWriter& out) { outputs::WriteMap(out, model); });

    // The page's pictures: the inline map with its legend, the map as the script's data, and
    // the charts over two turns.
    const std::string inlineMap = Written([&](outputs::BufferedWriter& out) {
        digest::WriteMapSection(out, model, GroupsAtEachSystem(model));
    });
    const std::string dataMap = Written([&](outputs::BufferedWriter& out) {
        digest::WriteMapSection(out, model, GroupsAtEachSystem(model), 0);
    });
    std::vector<digest::TurnFigures> turns(2);
    for (std::size_t t = 0; t < turns.size(); ++t)
        turns[t] = {
            std::to_string(t + 1), static_cast<double>(t + 1), digest::ComputeRaceFigures(model)};
    const std::string charts = Written(
        [&](outputs::BufferedWriter& out) { digest::WriteChartsSection(out, turns, model); });
    // The colour each element of a race is painted in: the first colour after its name.
    const auto painted = [](const std::string& text, std::string_view attribute) {
        std::multimap<std::string, std::string> colours;
        for (std::size_t at = text.find(attribute); at != std::string::npos;
             at = text.find(attribute, at + 1)) {
            const std::size_t name = at + attribute.size();
            const std::size_t colour = text.find("=\"#", name);
            colours.emplace(text.substr(name, text.find('"', name) - name),
                colour == std::string::npos ? "" : text.substr(colour + 2, 7));
        }
        return colours;
    };
    std::multimap<std::string, std::string> colours = painted(inlineMap, " data-owner=\"");
    colours.merge(painted(dataMap, " data-owner=\""));
    colours.merge(painted(charts, " data-race=\""));
    colours.merge(painted(document, " data-owner=\""));
    std::istringstream data(Between(dataMap, "<template id=\"map-data\">", "</template>"));
    std::string line;
    std::getline(data, line); // the view box
    std::getline(data, line);
    for (int owner = std::stoi(line); owner > 0 && std::getline(data, line); --owner)
        colours.emplace(line.substr(line.find(' ', 9) + 1), line.substr(0, 7));
    // Each race in one colour everywhere: the inline map, its legend twice, the data's owners,
    // the charts' lines and legends, --map's systems and legend.
    std::map<std::string, std::string> colourOf;
    std::size_t shared = 0;
    for (const std::string& race : races) {
        EXPECT_GE(colours.count(race), 6u) << race;
        const auto [from, to] = colours.equal_range(race);
        std::set<std::string> seen;
        for (auto at = from; at != to; ++at)
            seen.insert(at->second);
        ASSERT_EQ(seen.size(), 1u) << race;
        colourOf[race] = *seen.begin();
        if (colourOf[race] == outputs::kOthersColour) {
            ++shared;
            // Listed under "Others" in the page's legend.
            EXPECT_THAT(Between(inlineMap, "<ul class=\"legend more others\"", "</ul>"),
                HasSubstr("data-owner=\"" + race + "\""));
        }
    }
    for (const auto& [race, colour] : colours)
        EXPECT_TRUE(standsOut(colour)) << race << " in " << colour;
    // The own race and as many others as the palette holds each in a colour of its own, the
    // rest in the shared colour.
    EXPECT_EQ(colourOf["Quor"], outputs::kOwnColour);
    EXPECT_EQ(shared, races.size() - 1 - outputs::PaletteSize());
    std::set<std::string> distinct;
    for (const auto& [race, colour] : colourOf)
        distinct.insert(colour);
    EXPECT_EQ(distinct.size(), 1 + outputs::PaletteSize() + 1);
}

TEST_F(ModelTest, DigestSummaryCountsRacesApartFromOwners)
{
    Load(Turn("Home", "Pelt", "Drive"));
    const ReportModel model = TakeReportModel();
    const std::string summary = Written([&](outputs::BufferedWriter& out) {
        digest::WriteSummarySection(out, model, "t5.txt", {"4", "5"});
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

TEST_F(ModelTest, DigestSummaryOpensWithThisTurnOfTheExamples)
{
    LoadReport(Model(), STARFOLD_SOURCE_DIR "/examples/turn12.txt");
    const ReportModel previous = TakeReportModel();
    LoadReport(Model(), STARFOLD_SOURCE_DIR "/examples/turn13.txt");
    const ReportModel model = TakeReportModel();
    const digest::OwnerChanges changes = digest::FindOwnerChanges(previous, model);
    ASSERT_EQ(changes.gained.size(), 1u);
    EXPECT_EQ(model.Systems[changes.gained[0]].Name, "Frost");
    ASSERT_EQ(changes.lost.size(), 1u);
    EXPECT_EQ(model.Systems[changes.lost[0]].Name, "Caldera");
    // Korvath's Raiders at Caldera, 12.98 from Vesper, and its Drones at Cinder, 9.24 from it,
    // both at war, within a radius of 15; the rest beyond it.
    digest::Threats threats = digest::FindThreats(model, GroupsAtEachSystem(model),
        std::vector<GroupColumns>(static_cast<std::size_t>(model.LastGroup + 1)));
    threats.radius = 15;
    const std::vector<digest::NotePart> notes = digest::NoteParts(model);
    const std::string summary = Written([&](outputs::BufferedWriter& out) {
        digest::WriteSummarySection(
            out, model, "turn13.txt", {"12", "13"}, {&previous, &threats, &notes});
    });
    const std::string thisTurn = Between(summary, "<h3>This turn</h3>", "</ul>");
    EXPECT_THAT(thisTurn,
        HasSubstr("<li>Systems you gained: <a class=\"system-link\" href=\"#system-126\">Frost "
                  "(126)</a></li>\n<li>Systems you lost: <a class=\"system-link\" "
                  "href=\"#system-57\">Caldera (57)</a></li>"));
    EXPECT_THAT(thisTurn,
        HasSubstr("<li>Other races' groups at your systems: 0 groups; near them (within 15.0): 2 "
                  "groups (2 of races at war) \u2013 <a href=\"#threats\">Threats</a></li>"));
    // Ixion: 2210.40 people behind Korvath's 2705.93; 7 planets as Drusk, behind 10 and 8.
    EXPECT_THAT(thisTurn,
        HasSubstr("<li>Your race: 2nd of 5 by population, 2nd of 5 by industry, 3rd of 5 (tied) by "
                  "planets</li>"));
    EXPECT_THAT(thisTurn,
        HasSubstr("<a href=\"#note-3\">Messages</a>, <a href=\"#note-4\">Battles</a>, <a "
                  "href=\"#note-5\">Bombings</a>"));
    EXPECT_THAT(thisTurn, HasSubstr("<a href=\"#note-8\">Production forecast for turn 14</a>"));

    // A turn alone: nothing gained or lost to tell.
    const std::string alone = Written([&](outputs::BufferedWriter& out) {
        digest::WriteSummarySection(out, model, "turn13.txt", {"13"}, {nullptr, &threats, &notes});
    });
    EXPECT_THAT(alone, Not(HasSubstr("Systems you gained")));
}

TEST_F(ModelTest, DigestChangesPutOwnerChangesFirstAndLinkTheSystems)
{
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
    const ReportModel old = TakeReportModel();
    Load(turn("Haven  3  10  20  800  640  300  5  Drive  1  0  2\n"
              "Ridge  7  30  40  120  60  20  1  Drive  0  0  0\n"
              "Cinder  117  98  136  88  1  1  0.42  Cap  0  0  0",
        "Spire  8  50  50  100  10  10  1  Drive  0  0  0\n"
        "Dunmore  9  70  70  100  10  10  1  Drive  0  0  0",
        ""));
    const ReportModel now = TakeReportModel();
    const std::string changes = Written([&](outputs::BufferedWriter& out) {
        digest::WriteChangesSection(
            out, old, now, "4", GroupsAtEachSystem(now), ReadGroupColumns(now));
    });
    // In this order: gained, lost, new and gone, the other changes.
    std::size_t last = 0;
    for (const std::string_view text : {
             "<h2>Changes since turn 4</h2>"sv,
             "<input type=\"checkbox\" class=\"only-yours\"> Only yours"sv,
             "<noscript>\n<h3>Systems you gained</h3>"sv,
             "<h3>Systems you gained</h3>"sv,
             "<li class=\"yours\"><a class=\"system-link\" href=\"#system-7\">#7 Ridge</a>: Pelt "
             "\xe2\x86\x92 "
             "Quor</li>"sv,
             "<li class=\"yours\"><a class=\"system-link\" href=\"#system-117\">#117 Cinder</a>: "
             "Uninhabited "
             "\xe2\x86\x92 Quor</li>"sv,
             "<h3>Systems you lost</h3>"sv,
             "<li class=\"yours\"><a class=\"system-link\" href=\"#system-8\">#8 Spire</a>: Quor "
             "\xe2\x86\x92 "
             "Pelt</li>"sv,
             "<h3>New and gone</h3>"sv,
             "<li><span class=\"list\">System</span> <a class=\"system-link\" "
             "href=\"#system-9\">#9 Dunmore</a> new (Pelt)</li>"sv,
             "<h3>Other changes</h3>"sv,
             "<li class=\"yours\"><span class=\"list\">System</span> <a class=\"system-link\" "
             "href=\"#system-3\">#3 Haven</a>: Name Home \xe2\x86\x92 Haven</li>"sv,
             "<li class=\"yours\"><span class=\"list\">System</span> <a class=\"system-link\" "
             "href=\"#system-7\">#7 Ridge</a>: Production - \xe2\x86\x92 Drive</li>"sv,
             "<li class=\"yours\"><span class=\"list\">System</span> <a class=\"system-link\" "
             "href=\"#system-117\">#117 Cinder</a>: Population 0.00 \xe2\x86\x92 1.00; Industry "
             "0.00 \xe2\x86\x92 1.00; Production (none) \xe2\x86\x92 Cap</li>"sv,
         }) {
        const std::size_t found = changes.find(text, last);
        ASSERT_NE(found, std::string::npos) << text << "\nin\n" << changes;
        last = found;
    }
    EXPECT_THAT(changes, HasSubstr("</ul>\n</noscript>\n"));
    EXPECT_THAT(changes, Not(HasSubstr("Systems that changed hands")));
    EXPECT_THAT(changes, Not(HasSubstr("Your groups")));
}

// Turns of the own groups (G, ships, location; each of type Moth) and one of Pelt's, with the
// columns that their header words give: the own groups' numbers, none for Pelt's.
class GroupChangesTest : public ModelTest {
protected:
    struct Turn {
        ReportModel model;
        std::vector<GroupColumns> columns;
    };
    struct Group {
        std::string_view number;
        int ships;
        std::string_view location;
    };

    static Turn LoadTurn(const std::vector<Group>& own)
    {
        std::string text(kHeader);
        text += "\n\nStatus of Players\n\nN  D  W  S  C\nQuor  1.50  1.00  1.25  1.00\n"
                "Pelt  2.00  1.10  1.00  1.30\n\nYour Systems\n\n"
                "N  #  X  Y  S  P  I  R  Prod  COL  CAP  MAT\n"
                "Ridge  7  30  40  120  60  20  1  Drive  0  0  0\n\nUninhabited Systems\n\n"
                "N  #  X  Y  S  R\nCinder  117  98  136  88  0.42\n\nYour Groups\n\n"
                " G  # T  D  W  S  C T  Q  Mass Speed Fleet Status Location\n";
        for (const Group& group : own) {
            text += " " + std::string(group.number) + "  " + std::to_string(group.ships)
                + " Moth  1.50  0.00  0.00  0.00 -  0.00  2.00 30.00 -  Orbit  "
                + std::string(group.location) + "\n";
        }
        text += "\nPelt Groups\n\n#  T  D  W  S  C T  Q  Mass Speed Status Location\n"
                "3  Raider  4.00  2.00  1.00  0.00 - 0.00 24.00 12.00 Orbit  Ridge\n\n"
                "End of report.\n";
        Load(text);
        Turn turn{TakeReportModel(), {}};
        turn.columns.resize(static_cast<std::size_t>(turn.model.LastGroup + 1));
        for (std::size_t g = 0; g < own.size(); ++g) {
            const std::string_view number = own[g].number;
            turn.columns[g].Group = ColumnValue{number, std::stod(std::string(number))};
        }
        return turn;
    }
};

TEST_F(GroupChangesTest, OwnGroupsPairByNumberAndOthersByNothing)
{
    // Group 2 gains a ship, 9 moves, 4 goes and 12 comes; 1 stays; the second group 5 is new;
    // Pelt's group moves and is not compared.
    const Turn old = LoadTurn({{"1", 2, "Ridge"}, {"2", 4, "Ridge"}, {"4", 1, "Ridge"},
        {"5", 1, "Ridge"}, {"9", 3, "117"}});
    Turn now = LoadTurn({{"1", 2, "Ridge"}, {"2", 5, "Ridge"}, {"5", 1, "Ridge"},
        {"5", 2, "Cinder"}, {"9", 3, "Nowhere"}, {"12", 6, "Ridge"}});
    const std::vector<digest::GroupChange> changes
        = digest::FindGroupChanges(old.model, old.columns, now.model, now.columns);
    using outputs::ChangeKind;
    struct Expected {
        ChangeKind kind;
        std::int64_t old, now;
        bool ships, location;
    };
    const std::vector<Expected> expected{{ChangeKind::Changed, 1, 1, true, false},
        {ChangeKind::New, -1, 3, false, false}, {ChangeKind::Changed, 4, 4, false, true},
        {ChangeKind::New, -1, 5, false, false}, {ChangeKind::Gone, 2, -1, false, false}};
    ASSERT_EQ(changes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(changes[i].kind, expected[i].kind);
        EXPECT_EQ(changes[i].old, expected[i].old);
        EXPECT_EQ(changes[i].now, expected[i].now);
        EXPECT_EQ(changes[i].ships, expected[i].ships);
        EXPECT_EQ(changes[i].location, expected[i].location);
        EXPECT_FALSE(changes[i].shipType);
    }
    // Without numbers, nothing is compared.
    now.columns.assign(now.columns.size(), {});
    const std::vector<digest::GroupChange> unnumbered
        = digest::FindGroupChanges(old.model, old.columns, now.model, now.columns);
    EXPECT_EQ(std::count_if(unnumbered.begin(), unnumbered.end(),
                  [](const auto& change) { return change.kind == outputs::ChangeKind::Gone; }),
        5);
    EXPECT_EQ(unnumbered.size(), 5u);
}

TEST_F(ModelTest, DigestChangesListTheExamplesOwnGroupsByNumber)
{
    LoadReport(Model(), STARFOLD_SOURCE_DIR "/examples/turn12.txt");
    const ReportModel old = TakeReportModel();
    LoadReport(Model(), STARFOLD_SOURCE_DIR "/examples/turn13.txt");
    const ReportModel now = TakeReportModel();
    const std::vector<GroupColumns> columns = ReadGroupColumns(now);
    ASSERT_FALSE(columns.empty());
    ASSERT_TRUE(columns.front().Group);
    const std::string changes = Written([&](outputs::BufferedWriter& out) {
        digest::WriteChangesSection(
            out, old, now, "12", GroupsAtEachSystem(now), ReadGroupColumns(now));
    });
    const std::string groups = Between(changes, "<h3>Your groups</h3>", "</ul>");
    std::size_t last = 0;
    for (const std::string_view text :
        {
            "<li class=\"yours\"><span class=\"key\">Group 2</span>: ships 4 \xe2\x86\x92 5</li>"sv,
            "<li class=\"yours\"><span class=\"key\">Group 9</span>: moved <a "
            "class=\"system-link\" href=\"#system-117\">#117 Cinder</a> \xe2\x86\x92 <a "
            "class=\"system-link\" href=\"#system-212\">#212</a></li>"sv,
            "<span class=\"key\">Group 12</span> new: 1 Drone at <a class=\"system-link\" "
            "href=\"#system-126\">#126 Frost</a>"sv,
            "<span class=\"key\">Group 4</span> gone: 2 Bastion at <a class=\"system-link\" "
            "href=\"#system-57\">#57 Caldera</a>"sv,
            "<span class=\"key\">Group 8</span> gone: "sv,
        }) {
        const std::size_t found = groups.find(text, last);
        ASSERT_NE(found, std::string::npos) << text << "\nin\n" << groups;
        last = found;
    }
    EXPECT_EQ(std::count(groups.begin(), groups.end(), '\n'), 7) << groups;
    // After the systems that changed owner, before the new and gone records.
    EXPECT_LT(changes.find("Systems that changed hands"), changes.find("Your groups"));
    EXPECT_LT(changes.find("Your groups"), changes.find("New and gone"));
}

TEST_F(ModelTest, DigestTextLinksEachTableTheModelReadsToItsLine)
{
    // Tables the model does not read: the own race's under its name, a pseudo-empire's groups.
    Load("\n" + Turn("<b>Home</b>", "Pelt", "Drive")
        + Report({"", "Quor Systems", "", "", "Rim 9 1 1 1 1 1 1 Drive 0 0 0", "", "Unknown Groups",
            "", "", "3 Raider 4 2 1 0 - 0 24 12 Orbit 5"}));
    const ReportModel model = TakeReportModel();
    const std::string text = Written([&](outputs::BufferedWriter& out) {
        digest::WriteTextSection(out, model, digest::TableLinks(model));
    });
    EXPECT_THAT(text, HasSubstr("<li><a href=\"#line-4\">Status of Players</a>"));
    EXPECT_THAT(text, HasSubstr("<li><a href=\"#line-15\">Pelt Ship Types</a>"));
    EXPECT_THAT(
        text, HasSubstr("<span id=\"line-4\" class=\"heading\">Status of Players</span>\n"));
    EXPECT_THAT(text, HasSubstr("<span id=\"line-15\" class=\"heading\">Pelt Ship Types</span>\n"));
    EXPECT_THAT(text, HasSubstr("<a href=\"#line-35\">Unknown Systems</a>"));
    EXPECT_THAT(text, Not(HasSubstr("Quor Systems</a>")));
    EXPECT_THAT(text, Not(HasSubstr("Unknown Groups</a>")));
    // The report's first line, empty, stays; its markup is text.
    EXPECT_THAT(text, HasSubstr("<pre>\n\nBlind Nebrix game Lantern"));
    EXPECT_THAT(text, HasSubstr("&lt;b&gt;Home&lt;/b&gt;  3"));
}
