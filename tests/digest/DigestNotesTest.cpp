// The notes of the turn digest: the parts of the report that the model does not read.

#include "DigestNotes.h"
#include "WriterOutput.h"

#include "ModelFixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <sstream>

using ::testing::HasSubstr;
using ::testing::Not;
using namespace starfold;

namespace {

using outputs::Written;

std::vector<std::string> Headings(const std::vector<digest::NotePart>& parts)
{
    std::vector<std::string> headings;
    for (const digest::NotePart& part : parts)
        headings.push_back(part.heading);
    return headings;
}

std::string Notes(const ReportModel& model)
{
    return Written([&](outputs::BufferedWriter& out) {
        digest::WriteNotesSection(out, model, digest::NoteParts(model));
    });
}

} // namespace

TEST_F(ModelTest, NotesArePartsOfTheExampleOutsideItsHeaderOptionsAndTablesInReportOrder)
{
    LoadReport(Model(), STARFOLD_SOURCE_DIR "/examples/turn13.txt");
    const ReportModel model = TakeReportModel();
    const std::vector<digest::NotePart> parts = digest::NoteParts(model);
    EXPECT_EQ(Headings(parts),
        (std::vector<std::string>{"From: Tarn Game Master <gm@tarn.example>",
            "Galaxy size 200.00 x 200.00, 5 races, 248 planets", "Messages", "Battles", "Bombings",
            "The map is not printed this turn (map printing is off).", "Your Fleets",
            "Production forecast for turn 14", "End of report for Ixion, turn 13."}));
    // Lines from 0: "Messages" at 32, its last message line at 44; "Battles" at 96.
    EXPECT_EQ(parts[2].title, 32);
    EXPECT_EQ(parts[2].end, 45);
    EXPECT_EQ(parts[3].title, 96);

    const std::string notes = Notes(model);
    EXPECT_THAT(notes, HasSubstr("<h3 id=\"note-3\">Messages</h3>\n<pre class=\"note\""));
    EXPECT_THAT(notes, HasSubstr("Orders for turn 14 are due on Friday at 18:00 server time."));
    EXPECT_THAT(notes,
        HasSubstr("  Battle at <a class=\"system-link\" href=\"#system-57\">Caldera</a> (<a "
                  "class=\"system-link\" href=\"#system-57\">57</a>), "));
    EXPECT_THAT(notes, HasSubstr("  Spear       2      7   18.80  <a class=\"system-link\""));
    // What the model reads stays out: the header, the options with their title, every table.
    for (const std::string_view read : {"Blind Nebrix game", "Report options", "Showopts",
             "Cartesian", "Status of Players", "Korvath Ship Types", "Your Groups", "Lumenor"})
        EXPECT_THAT(notes, Not(HasSubstr(std::string(read)))) << read;
}

TEST_F(ModelTest, NotesEscapeTheReportsTextAndStayBoundedOnALongPart)
{
    std::string text
        = "Blind Nebrix game Vale Report for Quor, Turn 2\n\n"
          "Status of Players\n\nN  D  W  S  C\nQuor 1 1 1 1\n\n"
          "Your Systems\n\nN # X Y S P I R Prod COL CAP MAT\n"
          "<b>&\"x' 7 1 1 1 1 1 1 Drive 0 0 0\n\n"
          "<script>alert(1)</script>\n\n  From <b>&\"x' (to Quor), about (<b>&\"x'):\n";
    for (int i = 0; i < digest::kMostPartLines + 5; ++i)
        text += "    line " + std::to_string(i) + " <i>\n";
    Load(text);
    const ReportModel model = TakeReportModel();
    const std::string notes = Notes(model);
    EXPECT_THAT(notes, HasSubstr("<h3 id=\"note-1\">&lt;script&gt;alert(1)&lt;/script&gt;</h3>"));
    EXPECT_THAT(notes,
        HasSubstr("  From <a class=\"system-link\" href=\"#system-7\">&lt;b&gt;&amp;&quot;x&#39;"
                  "</a> (to Quor), about (<a class=\"system-link\" href=\"#system-7\">&lt;b&gt;"
                  "&amp;&quot;x&#39;</a>):"));
    EXPECT_THAT(notes, Not(HasSubstr("<i>")));
    EXPECT_THAT(notes, Not(HasSubstr("<script>")));
    // One title line, then the part's lines up to the bound, and where the rest stands.
    EXPECT_THAT(notes, HasSubstr("    line 998 &lt;i&gt;\n"));
    EXPECT_THAT(notes, Not(HasSubstr("    line 999 &lt;i&gt;\n")));
    EXPECT_THAT(notes,
        HasSubstr("<p class=\"hint\">6 more lines of this part from line 1015 in the report's "
                  "text.</p>"));
}

TEST_F(ModelTest, NotesOfAReportOfTablesAloneSaySo)
{
    Load("Blind Nebrix game Vale Report for Quor, Turn 2\n\nStatus of Players\n\n"
         "N  D  W  S  C\nQuor 1 1 1 1\n");
    const ReportModel model = TakeReportModel();
    EXPECT_TRUE(digest::NoteParts(model).empty());
    EXPECT_THAT(Notes(model), HasSubstr("<p>The report holds nothing beyond its header"));
}
