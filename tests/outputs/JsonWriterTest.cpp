#include "JsonWriter.h"

#include "ModelFixture.h"
#include "ReportErrors.h"
#include "WriterOutput.h"

#include <gmock/gmock.h>

using ::testing::HasSubstr;
using namespace starfold;

struct StringCase {
    const char* name;
    std::string bytes;
    std::string json;
};

namespace {

class JsonStringCases : public ::testing::TestWithParam<StringCase> { };

const std::string kHeader = "Blind Nebrix game Lantern Report for Quor, Turn 5";

} // namespace

TEST_P(JsonStringCases, EachByteIsTheCodePointOfItsNumber)
{
    std::string out = "x";
    outputs::AppendJsonString(out, GetParam().bytes);
    EXPECT_EQ(out, "x" + GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(Bytes, JsonStringCases,
    ::testing::Values(StringCase{"Empty", "", R"("")"},
        StringCase{"Plain", "Ixhome", R"("Ixhome")"}, StringCase{"Quote", "a\"b", R"("a\"b")"},
        StringCase{"Backslash", "a\\b", R"("a\\b")"},
        StringCase{"ShortEscapes", "\n\r\t\b\f", R"("\n\r\t\b\f")"},
        StringCase{"Nul", std::string("a\0b", 3), R"("a\u0000b")"},
        StringCase{"OtherControls", "\x01\x1b\x1f", R"("\u0001\u001b\u001f")"},
        StringCase{"SpaceAndDeleteStayLiteral", " \x7f", "\" \x7f\""},
        StringCase{"HighBytesBecomeTwoByteUtf8", "\x80\xa0\xe9\xff",
            "\"\xc2\x80\xc2\xa0\xc3\xa9\xc3\xbf\""},
        StringCase{"Utf8InputIsNotDecoded", "\xc3\xa9", "\"\xc3\x83\xc2\xa9\""}),
    CaseName());

TEST_F(ModelTest, JsonOfTheEmptyModelHasEveryKeyInOrder)
{
    EXPECT_EQ(outputs::LoadJson(ReportModel{}, "gone.txt", "Cannot open file gone.txt"),
        R"({"file":"gone.txt","error":"Cannot open file gone.txt","lineCount":0,"searchLimit":0,)"
        R"("gameName":"","raceName":"","turnNumber":"","reportOptions":{"FullReport":false,)"
        R"("Forecast":false,"LongForecasts":false,"MapPrinting":false,"Production":false,)"
        R"("TechProduction":false,"SmartMap":false,"UnknownListing":false,"BattleSummary":false,)"
        R"("LongBattle":false,"BattleMass":false,"BombSummary":false,"Techs":false,)"
        R"("SortGroups":false,"SortPlanets":false,"TechPlus":false,"AutoUnload":false,)"
        R"("UpgradeCost":false,"FullType":false,"ShortInt":false,"ShowOpts":false,)"
        R"("UnsafeMax":false,"UnsafeBreak":false,"ShowFrom":false,"SysMass":false,)"
        R"("twocol":false,"Cartesian":false,"Pedantic":false},"playersLine":0,)"
        R"("ownShipTypesLine":0,"ownSystemsLine":0,"ownGroupsLine":0,)"
        R"("empires":{"last":-1,"items":[]},"shipTypes":{"last":-1,"items":[]},)"
        R"("systems":{"last":-1,"items":[]},"groups":{"last":-1,"items":[]}})");
}

TEST_F(ModelTest, JsonOfACompleteLoad)
{
    Load(Report({kHeader, "Showopts         on", "Pedantic         on", "twocol           on",
        "Status of Players", "", "", "Quor 0.1 1E3 1E30 -0.125", "Pelt 1 1 1 1", "", "Pelt Groups",
        "", "", "3 Ray\\s 2 1 1 0 a b c d e Home"}));
    const std::string json = outputs::LoadJson(TakeReportModel(), "d\xe9j\xe0.txt", std::nullopt);
    EXPECT_THAT(
        json, ::testing::StartsWith("{\"file\":\"d\xc3\xa9j\xc3\xa0.txt\",\"error\":null,"));
    EXPECT_THAT(json,
        HasSubstr(R"("lineCount":14,"searchLimit":14,"gameName":"Lantern",)"
                  R"("raceName":"Quor","turnNumber":"5",)"));
    EXPECT_THAT(json, HasSubstr(R"("ShowOpts":true,)"));
    EXPECT_THAT(json, HasSubstr(R"("twocol":true,"Cartesian":false,"Pedantic":true},)"));
    EXPECT_THAT(json, HasSubstr(R"("playersLine":7,"ownShipTypesLine":3,)"));
    // Numbers are the shortest text that reads back.
    EXPECT_THAT(json,
        HasSubstr(R"("empires":{"last":3,"items":[{"Name":"Quor","DriveTech":0.1,)"
                  R"("WeaponsTech":1000,"ShieldsTech":1e+30,"CargoTech":-0.125},)"));
    EXPECT_THAT(json, HasSubstr(R"("shipTypes":{"last":-1,"items":[]})"));
    EXPECT_THAT(json,
        HasSubstr(R"("groups":{"last":0,"items":[{"Number":0,"Ships":3,"ShipType":"Ray\\s",)"
                  R"("DriveTech":2,"WeaponsTech":1,"ShieldsTech":1,"CargoTech":0,)"
                  R"("Location":"Home","Owner":"Pelt"}]}})"));
}

TEST_F(ModelTest, JsonShowsEveryRecordWhateverTheCounter)
{
    EXPECT_THROW(
        Load(Report({kHeader, "Status of Players", "", "", "Quor 1 1 1 1", "Pelt 1 1 1 1", "",
            "Your Systems", "", "", "Home 1 2 3 4 5 6 7 Drive 8 9 10", "", "Pelt Systems", "", "",
            "Far 2 1 1 1 1 1 1 - 0 0 0", "Vosk 24 ? 1 1 1 1 1 - 0 0 0"})),
        ConversionError);
    // The records after the counter: a complete one and the partly filled one.
    EXPECT_THAT(
        outputs::LoadJson(TakeReportModel(), "r", "'?' is not a valid floating point value"),
        HasSubstr(R"("systems":{"last":0,"items":[{"Name":"Home",)"
                  R"("Number":1,"Owner":"Quor","X":2,"Y":3,"Size":4,"Population":5,"Industry":6,)"
                  R"("Resources":7,"Production":"Drive","Colonists":8,"Capital":9,"Material":10},)"
                  R"({"Name":"Far","Number":2,"Owner":"Pelt","X":1,"Y":1,"Size":1,"Population":1,)"
                  R"("Industry":1,"Resources":1,"Production":"-","Colonists":0,"Capital":0,)"
                  R"("Material":0},{"Name":"Vosk","Number":24,"Owner":"Pelt","X":0,"Y":0,)"
                  R"("Size":0,"Population":0,"Industry":0,"Resources":0,"Production":"",)"
                  R"("Colonists":0,"Capital":0,"Material":0}]})"));
}

TEST_F(ModelTest, WriteLoadJsonEndsTheLine)
{
    const ReportModel model;
    std::ostringstream out;
    {
        outputs::BufferedWriter writer(out);
        outputs::WriteLoadJson(writer, model, "a", std::nullopt);
        outputs::WriteLoadJson(writer, model, "b", "Floating point overflow");
    }
    const std::string text = out.str();
    ASSERT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    EXPECT_EQ(text.back(), '\n');
    EXPECT_THAT(text, HasSubstr("}\n{\"file\":\"b\",\"error\":\"Floating point overflow\","));
}
