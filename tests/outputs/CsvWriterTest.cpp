#include "CsvWriter.h"

#include "ModelFixture.h"
#include "ReportErrors.h"
#include "WriterOutput.h"

using namespace starfold;

struct FieldCase {
    const char* name;
    std::string field;
    std::string csv;
};

struct HeaderCase {
    const char* name;
    std::string listName;
    std::string header;
};

namespace {

class CsvFieldCases : public ::testing::TestWithParam<FieldCase> { };

class CsvHeaderCases : public ModelTest, public ::testing::WithParamInterface<HeaderCase> { };

const std::string kHeader = "Blind Nebrix game Lantern Report for Quor, Turn 5";

} // namespace

TEST_P(CsvFieldCases, QuotesOnlyWhatRfc4180Needs)
{
    std::string out = "x,";
    outputs::AppendCsvField(out, GetParam().field);
    EXPECT_EQ(out, "x," + GetParam().csv);
}

INSTANTIATE_TEST_SUITE_P(Fields, CsvFieldCases,
    ::testing::Values(FieldCase{"Plain", "Ixhome", "Ixhome"}, FieldCase{"Empty", "", ""},
        FieldCase{"Comma", "Home,One", "\"Home,One\""},
        FieldCase{"QuotesDoubled", "\"Drive\"", "\"\"\"Drive\"\"\""},
        FieldCase{"CarriageReturn", "a\rb", "\"a\rb\""}, FieldCase{"LineFeed", "a\nb", "\"a\nb\""},
        FieldCase{"TabAndBlankStayBare", "a\tb c", "a\tb c"},
        FieldCase{"HighBytesAreLatin1InUtf8", "\xc6r\xf8", "\xc3\x86r\xc3\xb8"},
        FieldCase{"QuotedWithHighBytes", "\"\xe9\",", "\"\"\"\xc3\xa9\"\",\""}),
    CaseName());

TEST_P(CsvHeaderCases, HeaderRowIsTheFieldNamesInDeclarationOrder)
{
    const std::optional<outputs::ListKind> list = outputs::ListKindFromName(GetParam().listName);
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(outputs::ListCsv(ReportModel{}, *list), GetParam().header + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Lists, CsvHeaderCases,
    ::testing::Values(
        HeaderCase{"Empires", "empires", "Name,DriveTech,WeaponsTech,ShieldsTech,CargoTech"},
        HeaderCase{"ShipTypes", "shiptypes",
            "Name,Owner,Drive,Attacks,Weapons,Shields,Cargo,Mass,Speed,EffectiveShield,"
            "BuiltToDate,Existing"},
        HeaderCase{"Systems", "systems",
            "Name,Number,Owner,X,Y,Size,Population,Industry,Resources,Production,Colonists,"
            "Capital,Material"},
        HeaderCase{"Groups", "groups",
            "Number,Ships,ShipType,DriveTech,WeaponsTech,ShieldsTech,CargoTech,Location,Owner"}),
    CaseName());

TEST(CsvListNames, OnlyTheFourLowerCaseNames)
{
    EXPECT_EQ(outputs::ListKindFromName("shiptypes"), outputs::ListKind::ShipTypes);
    EXPECT_EQ(outputs::ListKindFromName("Systems"), std::nullopt);
    EXPECT_EQ(outputs::ListKindFromName("planets"), std::nullopt);
    EXPECT_EQ(outputs::ListKindFromName(""), std::nullopt);
}

TEST_F(ModelTest, CsvRowsRunFromZeroToTheCounter)
{
    // The own table ends (LastSystem 0); the second race's table stops at its second row.
    EXPECT_THROW(
        Load(Report({kHeader, "Status of Players", "", "", "Quor 1 1 1 1", "Pelt 1 1 1 1", "",
            "Your Systems", "", "", "Home,One 3 10.5 -0.125 1E3 0.1 0 0 \"Drive\" 1 0 2.5", "",
            "Pelt Systems", "", "", "Far 2 1 1 1 1 1 1 - 0 0 0", "Vosk 24 ? 1 1 1 1 1 - 0 0 0"})),
        ConversionError);
    const ReportModel model = TakeReportModel();
    ASSERT_EQ(model.Systems.Count(), 3);
    EXPECT_EQ(outputs::ListCsv(model, outputs::ListKind::Systems),
        "Name,Number,Owner,X,Y,Size,Population,Industry,Resources,Production,Colonists,Capital,"
        "Material\r\n"
        "\"Home,One\",3,Quor,10.5,-0.125,1000,0.1,0,0,\"\"\"Drive\"\"\",1,0,2.5\r\n");
}

TEST_F(ModelTest, CsvOfACounterBeyondItsListIsTheListIndexError)
{
    Load(Report({kHeader, "Your Groups", "", "", "1 2 Moth 1.5 0 0 0 - 0 2 30 - Orbit Home",
        "2 1 Moth 1.5 0 0 0 - 0 1 30 - Orbit Home"}));
    ASSERT_EQ(LastGroup, 1);
    EXPECT_THROW(
        Load(Report({kHeader, "Your Groups", "", "", "1 2 Moth 1.5 0 0 n/a"})), ConversionError);
    const ReportModel model = TakeReportModel();
    ASSERT_EQ(model.Groups.Count(), 1);
    EXPECT_THROW_MSG(outputs::ListCsv(model, outputs::ListKind::Groups), ListIndexError,
        "List index out of bounds");
}
