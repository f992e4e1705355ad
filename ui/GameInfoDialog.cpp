/*
 * Lays out the game dialog once and refills it from the held report at each activation. The
 * constructor walks kOptionBoxes for position, caption and tab order, but stores each box at its
 * flag's index in kOptionTable. FormActivate can therefore walk boxes and flags with one index.
 * SetReport only swaps the report; the widgets keep their old contents until the next activation.
 */
#include "GameInfoDialog.h"

#include "Controls.h"
#include "Latin1.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

// Where each option's box stands and what it says (the captions are the dialog's own,
// spelling included), in tab order.
struct OptionBox {
    std::string_view Flag;
    const char* Caption;
    int Row; // -1: the ShowOpts box, beside the password
    int Column;
};

// Each Flag must equal a Name in kOptionTable, and each of the 28 options needs its entry here, or
// its pointer in OptionBoxes stays null and FormActivate fails on it. Tab order follows the
// entries, not the rows: "twocol" stands in row 6, above "Cartesian" in row 7, yet is reached
// last.
constexpr OptionBox kOptionBoxes[] = {
    {"FullReport", "Full Report", 0, 0},
    {"Forecast", "Forecast", 1, 0},
    {"LongForecasts", "Long Forcasts", 2, 0},
    {"MapPrinting", "Map Printing", 3, 0},
    {"Production", "Production", 4, 0},
    {"TechProduction", "Tech Production", 5, 0},
    {"SmartMap", "Smart Map", 6, 0},
    {"UnknownListing", "Unknown Listing", 7, 0},
    {"BattleSummary", "Battle Summary", 8, 0},
    {"LongBattle", "Long Battle", 0, 1},
    {"BattleMass", "Batle Mass", 1, 1},
    {"BombSummary", "Bombing Summary", 2, 1},
    {"Techs", "Techs", 3, 1},
    {"SortGroups", "Sort Groups", 4, 1},
    {"SortPlanets", "Sort Planets", 5, 1},
    {"TechPlus", "Tech Plus", 6, 1},
    {"AutoUnload", "Auto Unload", 7, 1},
    {"UpgradeCost", "Upgrade Cost", 8, 1},
    {"FullType", "Full Type", 0, 2},
    {"ShortInt", "Short Int", 1, 2},
    {"ShowOpts", "Show Options", -1, 2},
    {"UnsafeMax", "Unsafe Max", 2, 2},
    {"UnsafeBreak", "Unsafe Break", 3, 2},
    {"ShowFrom", "Show From", 4, 2},
    {"SysMass", "System Mass", 5, 2},
    {"Cartesian", "Cartesian", 7, 2},
    {"Pedantic", "Pedantic", 8, 2},
    {"twocol", "Two Column", 6, 2},
};

// The index of a flag in kOptionTable.
std::size_t FlagIndex(std::string_view flag)
{
    // A name that is not in the table yields the table's size, one past the last valid index.
    const auto& table = starfold::kOptionTable;
    return static_cast<std::size_t>(
        std::find_if(table.begin(), table.end(),
            [flag](const starfold::OptionInfo& option) { return option.Name == flag; })
        - table.begin());
}

QLineEdit* NewDisabledEdit(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // Disabling stops the user from typing, while setText from the program still works.
    edit->setEnabled(false);
    return edit;
}

} // namespace

TGameInfoDlg::TGameInfoDlg(QWidget* parent)
    : TFormDlg(parent)
{
    setObjectName(QStringLiteral("GameInfoDlg"));
    setWindowTitle(QStringLiteral("Game Information"));

    GameNameLabel
        = NewLabel(QStringLiteral("GameName"), QStringLiteral("---------------------"), this);
    // Changing a copy of the label's own font keeps its family; only size and weight differ.
    QFont nameFont = GameNameLabel->font();
    nameFont.setPixelSize(16);
    nameFont.setBold(true);
    GameNameLabel->setFont(nameFont);
    Label1 = NewLabel(QStringLiteral("Label1"), QStringLiteral("Turn:"), this);
    TurnNum = NewLabel(QStringLiteral("TurnNum"), QStringLiteral("TurnNum"), this);
    Label3 = NewLabel(QStringLiteral("Label3"), QStringLiteral("Race:"), this);
    RaceNameEdit = NewDisabledEdit(QStringLiteral("RaceName"), this);
    Button1 = NewButton(QStringLiteral("Button1"), QStringLiteral("Change Name"), this);
    Label2 = NewLabel(QStringLiteral("Label2"), QStringLiteral("Password:"), this);
    Password = NewDisabledEdit(QStringLiteral("Password"), this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(GameNameLabel, 0, 0, 1, 2);
    auto* turn = new QHBoxLayout;
    turn->addStretch();
    turn->addWidget(Label1);
    turn->addWidget(TurnNum);
    grid->addLayout(turn, 0, 2);
    grid->addWidget(Label3, 1, 0);
    grid->addWidget(RaceNameEdit, 1, 1);
    grid->addWidget(Button1, 1, 2);
    grid->addWidget(Label2, 2, 0);
    grid->addWidget(Password, 2, 1);
    // An empty strip 8 pixels high in row 3 sets the option boxes apart from the fields above.
    grid->addItem(new QSpacerItem(0, 8), 3, 0);

    // The chain runs Password, RaceNameEdit, Button1, then the boxes, each linked to the one
    // before it.
    QWidget* previous = Button1;
    setTabOrder(Password, RaceNameEdit);
    setTabOrder(RaceNameEdit, Button1);
    for (const OptionBox& option : kOptionBoxes) {
        const std::size_t index = FlagIndex(option.Flag);
        auto* box = new QCheckBox(QString::fromLatin1(option.Caption), this);
        box->setObjectName(ToQString(option.Flag));
        // The checked access throws std::out_of_range for an index of 28 or more, where plain
        // indexing would write past the array.
        OptionBoxes.at(index) = box;
        // Option rows 0 to 8 land in grid rows 4 to 12: "Techs" with Row 3 goes to row 7. The -1
        // of "ShowOpts" selects grid row 2, the password's row, in column 2.
        grid->addWidget(box, option.Row < 0 ? 2 : 4 + option.Row, option.Column);
        setTabOrder(previous, box);
        previous = box;
    }
    // Row 13, just below the last boxes, takes up spare height, so the rows above stay close
    // together when the dialog grows.
    grid->setRowStretch(13, 1);

    resize(335, 278);
    move(240, 113);
}

void TGameInfoDlg::SetReport(std::shared_ptr<const starfold::ReportModel> report)
{
    // The report must not be null, since FormActivate dereferences it unchecked. Shared ownership
    // keeps it alive for as long as the dialog holds it.
    m_report = std::move(report);
}

void TGameInfoDlg::FormActivate()
{
    const starfold::ReportModel& report = *m_report;
    GameNameLabel->setText(ToQString(report.GameName));
    RaceNameEdit->setText(ToQString(report.RaceName));
    TurnNum->setText(ToQString(report.TurnNumber));
    // Flag is a pointer to a member of ReportOptions, applied here to this report. Boxes are set
    // both ways, so no tick survives from the previous report.
    for (std::size_t i = 0; i < OptionBoxes.size(); ++i)
        OptionBoxes[i]->setChecked(report.ReportOptions.*starfold::kOptionTable[i].Flag);
}
