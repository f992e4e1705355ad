#include "ChangesWriter.h"

#include "ModelFixture.h"

#include <sstream>
#include <vector>

using namespace starfold;

namespace {

// One turn's report: the players table, the own ship types and the own systems, from their
// rows.
std::string Turn(std::vector<std::string_view> players, std::vector<std::string_view> shipTypes,
    std::vector<std::string_view> systems)
{
    std::vector<std::string_view> lines{
        "Blind Nebrix game Fenn Report for Quor, Turn 3", "Status of Players", "", ""};
    const auto addTable = [&lines](std::vector<std::string_view> rows) {
        lines.insert(lines.end(), rows.begin(), rows.end());
        lines.push_back("");
    };
    addTable(std::move(players));
    lines.insert(lines.end(), {"Your Ship Types", "", ""});
    addTable(std::move(shipTypes));
    lines.insert(lines.end(), {"Your Systems", "", ""});
    addTable(std::move(systems));
    std::string text;
    for (const std::string_view line : lines)
        text.append(line).push_back('\n');
    return text;
}

} // namespace

// Two turns and what WriteChanges writes from the first to the second.
struct ChangesCase {
    const char* name;
    std::string old;
    std::string now;
    outputs::ChangesFormat format;
    std::string expected;
};

namespace {

class ChangesWriterCases : public ModelTest, public ::testing::WithParamInterface<ChangesCase> { };

} // namespace

// Keys, the pairing of a key's records (the k-th with the k-th), the order of new and gone, and
// the display of numbers.
TEST_P(ChangesWriterCases, ListsWhatChangedByKey)
{
    Load(GetParam().old);
    const ReportModel old = TakeReportModel();
    Load(GetParam().now);
    const ReportModel now = TakeReportModel();
    std::ostringstream out;
    {
        outputs::BufferedWriter writer(out);
        outputs::WriteChanges(writer, old, now, GetParam().format);
    }
    EXPECT_EQ(out.str(), GetParam().expected);
}

namespace {

const std::vector<std::string_view> kNoRows;

} // namespace

INSTANTIATE_TEST_SUITE_P(Turns, ChangesWriterCases,
    ::testing::Values(
        ChangesCase{"NothingChanged", Turn({"Quor 1 1 1 1", "Pelt 2 1 1 1"}, kNoRows, kNoRows),
            Turn({"Quor 1 1 1 1", "Pelt 2 1 1 1"}, kNoRows, kNoRows), outputs::ChangesFormat::Text,
            "Empires\n  no changes\n\nSystems\n  no changes\n\nShip types\n  no changes\n"},
        ChangesCase{"NumbersShowTwoDecimalsOrWhatTellsThemApart",
            Turn({"Quor 1 1 1 1"}, kNoRows, {"Home 3 10 20 800 500 300 1 Drive 1 0 2"}),
            Turn({"Quor 1.25 1 1 1"}, kNoRows, {"Home 3 10 20 800 500.004 300 1.001 Drive 1 0 2"}),
            outputs::ChangesFormat::Text,
            "Empires\n  Quor  DriveTech 1.00 -> 1.25\n\nSystems\n"
            "  #3 Home  Population 500 -> 500.004\n  #3 Home  Resources 1 -> 1.001\n\n"
            "Ship types\n  no changes\n"},
        ChangesCase{"NewInTheNewOrderThenGoneInTheOldOrder",
            Turn({"Quor 1 1 1 1", "Bex 1 1 1 1", "Ash 1 1 1 1"}, kNoRows, kNoRows),
            Turn({"Quor 1 1 1 1", "Zed 1 1 1 1", "Cor 1 1 1 1"}, kNoRows, kNoRows),
            outputs::ChangesFormat::Text,
            "Empires\n  Zed  new\n  Cor  new\n  Bex  gone\n  Ash  gone\n\nSystems\n  no changes\n\n"
            "Ship types\n  no changes\n"},
        ChangesCase{"AKeyHeldTwiceInBothTurnsPairsTheKthWithTheKth",
            Turn({"Quor 1 1 1 1", "Pelt 2 1 1 1", "Pelt 2 2 1 1"}, kNoRows, kNoRows),
            Turn({"Quor 1 1 1 1", "Pelt 2 1 1 1", "Pelt 2 3 1 1"}, kNoRows, kNoRows),
            outputs::ChangesFormat::Text,
            "Empires\n  Pelt [2]  WeaponsTech 2.00 -> 3.00\n\nSystems\n  no changes\n\n"
            "Ship types\n  no changes\n"},
        ChangesCase{"SystemsKeyedByNumberShipTypesByOwnerAndName",
            Turn({"Quor 1 1 1 1"}, {"Moth 1 0 0 0 0 1 20 0 2 2", "Wasp 2 1 1 1 0 4 10 1 1 1"},
                {"Home 3 10 20 800 500 300 5 Drive 1 0 2",
                    "Lisk 8 15 25 200 50 0 1 Capital 0 0 0"}),
            Turn({"Quor 1 1 1 1"}, {"Wasp 2 1 1 1 0 4 10 1 1 1", "Moth 1 0 0 0 0 1 20 0 3 3"},
                {"Lisk 3 10 20 800 500 300 5 Drive 1 0 2",
                    "Home 9 15 25 200 50 0 1 Capital 0 0 0"}),
            outputs::ChangesFormat::Text,
            "Empires\n  no changes\n\nSystems\n  #3 Lisk  Name Home -> Lisk\n  #9 Home  new "
            "(Quor)\n"
            "  #8 Lisk  gone (Quor)\n\nShip types\n  Quor Moth  BuiltToDate 2 -> 3\n"
            "  Quor Moth  Existing 2 -> 3\n"},
        ChangesCase{"CountsShowNoDecimalsWhenWhole",
            Turn({"Quor 1 1 1 1"}, {"Moth 1 1 0 0 0 1 20 0 2 2"}, kNoRows),
            Turn({"Quor 1 1 1 1"}, {"Moth 1 2 0 0 0 1 20 0 2.5 2.001"}, kNoRows),
            outputs::ChangesFormat::Text,
            "Empires\n  no changes\n\nSystems\n  no changes\n\nShip types\n"
            "  Quor Moth  Attacks 1 -> 2\n  Quor Moth  BuiltToDate 2 -> 2.50\n"
            "  Quor Moth  Existing 2 -> 2.001\n"},
        // Erase the screen (ESC [2J), set the window title (ESC ]0;...BEL), CSI as one C1 byte.
        ChangesCase{"ControlCharactersOfTheReportShowAsEscapes",
            Turn({"Quor 1 1 1 1", "Pe\x1b[2Jlt 1 1 1 1"}, kNoRows,
                {"Home 3 10 20 800 500 300 5 Drive 1 0 2"}),
            Turn({"Quor 1 1 1 1", "Pe\x1b[2Jlt 2 1 1 1",
                     "Z\x9b"
                     "1m 1 1 1 1"},
                kNoRows, {"Ho\x1b]0;owned\x07me 3 10 20 800 500 300 5 Drive 1 0 2"}),
            outputs::ChangesFormat::Text,
            "Empires\n  Pe\\u001b[2Jlt  DriveTech 1.00 -> 2.00\n  Z\\u009b1m  new\n\n"
            "Systems\n  #3 Ho\\u001b]0;owned\\u0007me  Name Home -> Ho\\u001b]0;owned\\u0007me\n\n"
            "Ship types\n  no changes\n"},
        ChangesCase{"JsonHoldsOneObjectPerChange",
            Turn({"Quor 1.8 1 1 1", "Pelt 2 1 1 1", "Pelt 2 2 1 1"}, kNoRows, kNoRows),
            Turn({"Quor 1.95 1 1 1", "Pelt 2 1 1 1"}, kNoRows, kNoRows),
            outputs::ChangesFormat::Json,
            "{\"list\":\"empires\",\"key\":\"Quor\",\"change\":\"changed\","
            "\"fields\":{\"DriveTech\":[1.8,1.95]}}\n"
            "{\"list\":\"empires\",\"key\":\"Pelt\",\"change\":\"gone\",\"record\":{"
            "\"Name\":\"Pelt\",\"DriveTech\":2,\"WeaponsTech\":2,\"ShieldsTech\":1,\"CargoTech\":1}"
            "}\n"}),
    CaseName());
