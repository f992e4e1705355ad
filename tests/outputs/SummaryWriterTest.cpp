#include "SummaryWriter.h"

#include "ModelFixture.h"
#include "ReportErrors.h"

#include <gmock/gmock.h>

#include <optional>
#include <sstream>

using ::testing::HasSubstr;
using namespace starfold;

namespace {

const std::string kHeader = "Blind Nebrix game Lantern Report for Quor, Turn 5";

// The summary of `model`; a walk's error is left in `error`.
std::string Summary(
    const ReportModel& model, std::string_view file, std::optional<std::string>* error = nullptr)
{
    std::ostringstream out;
    {
        outputs::BufferedWriter writer(out);
        try {
            outputs::WriteSummary(writer, model, file);
        } catch (const ListIndexError& walkError) {
            if (error == nullptr)
                throw;
            *error = walkError.Message();
        }
    }
    return out.str();
}

} // namespace

TEST_F(ModelTest, SummaryShowsTheHeaderAndEachListAsAnAlignedTable)
{
    Load(Report({kHeader, "Showopts         on", "Techs            on", "Status of Players", "", "",
        "Quor 1.5 1 1.25 1", "Pelt 12.346 0.125 -0.001 1234.567", "", "Your Systems", "", "",
        "Quorra 3 10.5 20.25 800 640 300 5 Drive 1 0 2.5"}));
    EXPECT_EQ(Summary(TakeReportModel(), "turn5.txt"),
        "File            turn5.txt\n"
        "Game            Lantern\n"
        "Race            Quor\n"
        "Turn            5\n"
        "Lines           13\n"
        "Search limit    13\n"
        "Options on      Techs ShowOpts\n"
        "Players line    6\n"
        "Ship types line 3\n"
        "Systems line    12\n"
        "Groups line     3\n"
        "\n"
        "4 empires\n"
        "Name         DriveTech  WeaponsTech  ShieldsTech  CargoTech\n"
        "Quor              1.50         1.00         1.25       1.00\n"
        "Pelt             12.35         0.13        -0.00    1234.57\n"
        "Uninhabited       0.00         0.00         0.00       0.00\n"
        "Unknown           0.00         0.00         0.00       0.00\n"
        "\n"
        "0 ship types\n"
        "\n"
        "1 system\n"
        "Name     Number  Owner        X        Y     Size  Population  Industry  Resources  "
        "Production  Colonists  Capital  Material\n"
        "Quorra        3  Quor     10.50    20.25   800.00      640.00    300.00       5.00  "
        "Drive            1.00     0.00      2.50\n"
        "\n"
        "0 groups\n");
}

TEST_F(ModelTest, SummaryAlignsLatin1NamesByCharacters)
{
    // "K\xe6l\xf8" is four characters (eight bytes in UTF-8), as wide as "Quor".
    Load(Report({"Blind Nebrix game L\xe6n Report for K\xe6l\xf8, Turn 5", "Status of Players", "",
        "", "K\xe6l\xf8 1 1 1 1", "Quor 1 1 1 1", "", "Your Systems", "", "",
        "\xc6r\xf8 3 10.5 20.25 800 640 300 5 Drive 1 0 2.5", "Ondo 4 1 1 1 1 1 1 - 0 0 0"}));
    const std::string summary = Summary(TakeReportModel(), "t\xfcrn.txt");
    EXPECT_THAT(summary,
        ::testing::StartsWith("File            t\xc3\xbcrn.txt\n"
                              "Game            L\xc3\xa6n\n"
                              "Race            K\xc3\xa6l\xc3\xb8\n"));
    EXPECT_THAT(summary,
        HasSubstr("Name         DriveTech  WeaponsTech  ShieldsTech  CargoTech\n"
                  "K\xc3\xa6l\xc3\xb8              1.00         1.00         1.00       1.00\n"
                  "Quor              1.00         1.00         1.00       1.00\n"));
    EXPECT_THAT(summary, HasSubstr("\nName   Number  Owner        X        Y     Size"));
    EXPECT_THAT(summary,
        HasSubstr("\n\xc3\x86r\xc3\xb8         3  K\xc3\xa6l\xc3\xb8     10.50    20.25   800.00"));
    EXPECT_THAT(
        summary, HasSubstr("\nOndo        4  K\xc3\xa6l\xc3\xb8      1.00     1.00     1.00"));
}

TEST_F(ModelTest, SummaryStopsAtACounterBeyondItsList)
{
    Load(Report({kHeader, "Your Groups", "", "", "1 2 Moth 1.5 0 0 0 - 0 2 30 - Orbit Home",
        "2 1 Moth 1.5 0 0 0 - 0 1 30 - Orbit Home"}));
    EXPECT_THROW(
        Load(Report({kHeader, "Your Groups", "", "", "1 2 Moth 1.5 0 0 n/a"})), ConversionError);
    std::optional<std::string> error;
    const std::string summary = Summary(TakeReportModel(), "stopped.txt", &error);
    EXPECT_EQ(error, "List index out of bounds");
    // Everything before the groups is written, then their rows up to where the walk stopped.
    EXPECT_THAT(summary,
        ::testing::EndsWith("0 systems\n"
                            "\n"
                            "Groups (last 1, 1 in the list)\n"
                            " Number    Ships  ShipType  DriveTech  WeaponsTech  ShieldsTech  "
                            "CargoTech  Location  Owner\n"
                            "      0        2  Moth           1.50         0.00         0.00       "
                            "0.00            Quor\n"
                            "The walk stopped at index 1: List index out of bounds.\n"));
}

TEST_F(ModelTest, SummaryShowsCountsAndIdentitiesAsWholeNumbersUnlessTheyAreNot)
{
    Load(Report({kHeader, "Your Ship Types", "", "", "Moth 1 0 0 0 1 1 1 0 12 3",
        "Wasp 1 0 0 0 1 1 1 0 2.5 0", "", "Your Groups", "", "",
        "1 2 Moth 1.5 0 0 0 - 0 2 30 - Orbit Home", "2 2.5 Wasp 1 0 0 0 - 0 1 30 - Orbit 7"}));
    const std::string summary = Summary(TakeReportModel(), "whole.txt");
    EXPECT_THAT(summary,
        HasSubstr("\n2 ship types\n"
                  "Name  Owner    Drive  Attacks  Weapons  Shields    Cargo     Mass    Speed  "
                  "EffectiveShield  BuiltToDate  Existing\n"
                  "Moth  Quor      1.00        0     0.00     0.00     1.00     1.00     1.00  "
                  "           0.00           12         3\n"
                  "Wasp  Quor      1.00        0     0.00     0.00     1.00     1.00     1.00  "
                  "           0.00         2.50         0\n"));
    EXPECT_THAT(summary,
        HasSubstr("\n2 groups\n"
                  " Number    Ships  ShipType  DriveTech  WeaponsTech  ShieldsTech  CargoTech  "
                  "Location  Owner\n"
                  "      0        2  Moth           1.50         0.00         0.00       0.00  "
                  "Home      Quor\n"
                  "      0     2.50  Wasp           1.00         0.00         0.00       0.00  "
                  "7         Quor\n"));
}

TEST_F(ModelTest, SummaryWritesTheReportsControlCharactersAsEscapes)
{
    // Erase the screen (ESC [2J), set the window title (ESC ]0;...BEL), CSI as one C1 byte; a
    // control character at either end of a word is trimmed by the parser, so they stand inside.
    Load(Report({"Blind Nebrix game L\x1b[2Jn Report for Q\x9bq, Turn 5", "Status of Players", "",
        "", "Ko\x1b]0;owned\x07rv 1 1 1 1", "Q\x9bq 1 1 1 1"}));
    const std::string summary = Summary(TakeReportModel(), "t\x1b[2J.txt");
    EXPECT_THAT(summary,
        ::testing::StartsWith("File            t\\u001b[2J.txt\n"
                              "Game            L\\u001b[2Jn\n"
                              "Race            Q\\u009bq\n"));
    // Aligned by the characters written: an escape is six.
    EXPECT_THAT(summary,
        HasSubstr("Name                      DriveTech  WeaponsTech  ShieldsTech  CargoTech\n"
                  "Ko\\u001b]0;owned\\u0007rv       1.00         1.00         1.00       1.00\n"
                  "Q\\u009bq                       1.00         1.00         1.00       1.00\n"));
    for (const char c : summary)
        EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << summary;
}

TEST_F(ModelTest, SummaryWritesACellBeyondTheWidestPaddedWholeAndLeavesItsColumn)
{
    const std::string widest(outputs::kSummaryWidestPaddedCell, 'W');
    const std::string wider(outputs::kSummaryWidestPaddedCell + 1, 'X');
    // A cell as wide as the widest padded one sets its column's width.
    Load(Report({kHeader, "Status of Players", "", "", widest + " 1 1 1 1", "Quor 2 2 2 2"}));
    const std::string pad(widest.size() - 4, ' ');
    EXPECT_THAT(Summary(TakeReportModel(), "widest.txt"),
        HasSubstr("\nName" + pad + "  DriveTech  WeaponsTech  ShieldsTech  CargoTech\n" + widest
            + "       1.00         1.00         1.00       1.00\nQuor" + pad
            + "       2.00         2.00         2.00       2.00\n"));
    // A wider one is written whole, its row's other cells padded as in every row.
    Load(Report({kHeader, "Status of Players", "", "", wider + " 1 1 1 1", "Quor 2 2 2 2"}));
    EXPECT_THAT(Summary(TakeReportModel(), "wider.txt"),
        HasSubstr("\n4 empires\n"
                  "Name         DriveTech  WeaponsTech  ShieldsTech  CargoTech\n"
            + wider
            + "       1.00         1.00         1.00       1.00\n"
              "Quor              2.00         2.00         2.00       2.00\n"
              "Uninhabited       0.00         0.00         0.00       0.00\n"));
}
