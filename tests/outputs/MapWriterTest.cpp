#include "MapWriter.h"

#include "ModelFixture.h"
#include "OwnerColours.h"
#include "ReportErrors.h"

#include <gmock/gmock.h>

#include <sstream>

using ::testing::HasSubstr;
using ::testing::Not;
using namespace starfold;

namespace {

struct XmlCase {
    const char* name;
    std::string bytes;
    std::string xml;
};

class XmlTextCases : public ::testing::TestWithParam<XmlCase> { };

const std::string kHeader = "Blind Nebrix game Lantern Report for Quor, Turn 5";

std::string Map(const ReportModel& model)
{
    std::ostringstream out;
    {
        outputs::BufferedWriter writer(out);
        outputs::WriteMap(writer, model);
    }
    return out.str();
}

} // namespace

TEST_P(XmlTextCases, IsWellFormedLatin1)
{
    std::string out = "x";
    outputs::AppendXmlText(out, GetParam().bytes);
    EXPECT_EQ(out, "x" + GetParam().xml);
}

INSTANTIATE_TEST_SUITE_P(Bytes, XmlTextCases,
    ::testing::Values(XmlCase{"Plain", "Ixhome 12", "Ixhome 12"},
        XmlCase{"Markup", "<a href=\"x\">&'", "&lt;a href=&quot;x&quot;&gt;&amp;'"},
        XmlCase{"HighBytesBecomeUtf8", "\xc6r\xf8\x80", "\xc3\x86r\xc3\xb8\xc2\x80"},
        XmlCase{"LineBreaksAndTabKept", "a\tb\nc\rd", "a&#9;b&#10;c&#13;d"},
        XmlCase{"OtherControlsReplaced", std::string("a\0b\x1b", 4),
            "a\xef\xbf\xbd"
            "b\xef\xbf\xbd"}),
    CaseName());

TEST_F(ModelTest, OwnerColoursAreFixedPerNameAndApartWhileThePaletteLasts)
{
    Load(Report({kHeader}));
    const ReportModel model = TakeReportModel();
    const outputs::OwnerColours colours(model, {"Pelt", "Korvath", "K\xe6l\xf8"});
    EXPECT_EQ(colours.Of("Quor"), "#d62728");
    EXPECT_EQ(colours.Of("Uninhabited"), "#7a7a7a");
    EXPECT_EQ(colours.Of("Unknown"), "#6b6b6b");
    // Other races: a fixed hash of the name into the palette, the same in every run.
    EXPECT_EQ(colours.Of("Pelt"), colours.Of(std::string("Pe") + "lt"));
    EXPECT_EQ(colours.Of("Pelt"), "#c31e69");
    EXPECT_EQ(colours.Of("Korvath"), "#3ca578");
    EXPECT_EQ(colours.Of("K\xe6l\xf8"), "#c38700");
    // A race that the report does not name.
    EXPECT_EQ(colours.Of("Drusk"), outputs::kOthersColour);
    EXPECT_FALSE(colours.Shared("Pelt"));
    EXPECT_TRUE(colours.Shared("Drusk"));

    // More races than the palette holds: each of the first its own colour (a later race
    // whose hash picks a taken one takes the next free one), the rest one shared colour.
    std::vector<std::string> many;
    for (std::size_t k = 0; k < outputs::PaletteSize() + 3; ++k)
        many.push_back("R" + std::to_string(k));
    const outputs::OwnerColours crowded(model, many);
    std::set<std::string_view> distinct;
    for (std::size_t k = 0; k < outputs::PaletteSize(); ++k) {
        EXPECT_FALSE(crowded.Shared(many[k])) << many[k];
        distinct.insert(crowded.Of(many[k]));
    }
    EXPECT_EQ(distinct.size(), outputs::PaletteSize());
    for (std::size_t k = outputs::PaletteSize(); k < many.size(); ++k)
        EXPECT_EQ(crowded.Of(many[k]), outputs::kOthersColour) << many[k];
}

TEST_F(ModelTest, MapMatchesGroupsByNameOrNumberAsTheSystemDialogDoes)
{
    Load(Report({kHeader, "Status of Players", "", "", "Quor 1 1 1 1", "Pelt 1 1 1 1", "",
        "Your Systems", "", "", "Home 12 10 20 800 1 1 1 - 0 0 0", "Far 7.5 30 40 0 1 1 1 - 0 0 0",
        "", "Your Groups", "", "", "1 2 Moth 1 0 0 0 - 0 0 0 - Orbit Home",
        "2 3 Moth 1 0 0 0 - 0 0 0 - Orbit 12", "3 5 Moth 1 0 0 0 - 0 0 0 - Orbit 12.0",
        "4 7 Moth 1 0 0 0 - 0 0 0 - Orbit 8", "5 1 Moth 1 0 0 0 - 0 0 0 - Orbit home", "",
        "Pelt Groups", "", "", "4 Wasp 1 1 1 1 a b c d e Home", "6 Wasp 1 1 1 1 a b c d e 8"}));
    const std::string map = Map(TakeReportModel());
    // Home by name and by number 12 (not "12.0"); Far by its number shown without decimals.
    // The own race's groups and the other races' are markers of their own, each titled with a
    // line per race: its groups, its ships, and each group's ships and type.
    EXPECT_THAT(map,
        HasSubstr("<g class=\"system\" data-number=\"12\" data-owner=\"Quor\"><title>Home #12, "
                  "Quor, size 800</title>"));
    EXPECT_THAT(map,
        HasSubstr("<title>Quor, 2 groups, 5 ships: 2 Moth, 3 Moth</title></path><path "
                  "class=\"group other\""));
    EXPECT_THAT(map,
        HasSubstr("<title>Pelt, 1 group, 4 ships: 4 Wasp</title></path></g>\n"
                  "<g class=\"system\" data-number=\"7.5\""));
    EXPECT_THAT(map,
        HasSubstr("<title>Quor, 1 group, 7 ships: 7 Moth</title></path><path "
                  "class=\"group other\""));
    EXPECT_THAT(map, HasSubstr("<title>Pelt, 1 group, 6 ships: 6 Wasp</title></path></g>\n</g>"));
    EXPECT_THAT(map, HasSubstr("<title>Lantern - Quor - Turn 5</title>"));
    EXPECT_THAT(map, HasSubstr("<g class=\"legend-group own\">"));
    EXPECT_THAT(map, HasSubstr("<g class=\"legend-group other\">"));
}

TEST_F(ModelTest, MapLegendShowsOnlyTheKindsOfGroupMarkerItHolds)
{
    Load(Report({kHeader, "Status of Players", "", "", "Quor 1 1 1 1", "Pelt 1 1 1 1", "",
        "Your Systems", "", "", "Home 12 10 20 800 1 1 1 - 0 0 0", "", "Pelt Groups", "", "",
        "4 Wasp 1 1 1 1 a b c d e Home"}));
    const std::string map = Map(TakeReportModel());
    EXPECT_THAT(map, Not(HasSubstr("class=\"group own\"")));
    EXPECT_THAT(map, Not(HasSubstr("class=\"legend-group own\"")));
    EXPECT_THAT(map, HasSubstr("<g class=\"legend-group other\">"));
}

TEST_F(ModelTest, MapOfACounterBeyondItsListIsTheListIndexErrorAndNothingWritten)
{
    Load(Report({kHeader, "Your Groups", "", "", "1 2 Moth 1.5 0 0 0 - 0 2 30 - Orbit Home",
        "2 1 Moth 1.5 0 0 0 - 0 1 30 - Orbit Home"}));
    EXPECT_THROW(
        Load(Report({kHeader, "Your Groups", "", "", "1 2 Moth 1.5 0 0 n/a"})), ConversionError);
    const ReportModel model = TakeReportModel();
    std::ostringstream out;
    {
        outputs::BufferedWriter writer(out);
        EXPECT_THROW(outputs::WriteMap(writer, model), ListIndexError);
    }
    EXPECT_EQ(out.str(), "");
}

TEST_F(ModelTest, MapOfNoSystemsIsAnEmptyPicture)
{
    Load(Report({kHeader}));
    const std::string map = Map(TakeReportModel());
    EXPECT_THAT(map, HasSubstr("<g class=\"systems\" font-size=\"10\" fill=\"#202020\">\n</g>\n"));
    EXPECT_THAT(map, Not(HasSubstr("class=\"legend-entry\"")));
    EXPECT_THAT(map, ::testing::EndsWith("</svg>\n"));
}
