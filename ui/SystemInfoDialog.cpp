/*
 * Builds the dialog's widgets once, then rewrites their texts from the current report for the
 * system picked. PrepareChange readies the lookup of groups by place that SystemSelectorChange
 * later queries through GroupsAt. SystemSelectorChange fills the labels first, because the number
 * and owner they then show decide which groups are listed and whether the planet counts as the
 * player's own. Row 0 of the group grid holds the titles from construction on, and the rows below
 * it belong to the selected system.
 */
#include "SystemInfoDialog.h"

#include "BrowseControls.h"
#include "Controls.h"
#include "ErrorReport.h"
#include "GridFill.h"
#include "Latin1.h"
#include "RecordIndex.h"
#include "ReportHeader.h"
#include "ReportWords.h"
#include "SelectedRecord.h"
#include "SelectorBox.h"
#include "SelectorRefill.h"
#include "TextGrid.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

namespace {

// Goes with the eight titles in FormCreate and the columns 0 to 7 that GroupCell answers; the
// three change together.
constexpr int kGroupColumns = 8;

// The parent owns the line and deletes it, so callers only place it in a layout.
QFrame* NewDivider(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// A group's row: its number, ships, type, technologies and location.
QString GroupCell(const starfold::TGroup& group, int col)
{
    // The order is that of the titles in FormCreate: column 3 is "Drive Tech" in both. Column 7,
    // the last, has no case of its own and is answered by default, as any column added without a
    // case would be.
    switch (col) {
    case 0:
        return NumberText(group.Number);
    case 1:
        return NumberText(group.Ships);
    case 2:
        return ToQString(group.ShipType);
    case 3:
        return NumberText(group.DriveTech);
    case 4:
        return NumberText(group.WeaponsTech);
    case 5:
        return NumberText(group.ShieldsTech);
    case 6:
        return NumberText(group.CargoTech);
    default:
        return ToQString(group.Location);
    }
}

} // namespace

TSystemInfoDlg::TSystemInfoDlg(QWidget* parent)
    : TBrowseDlg(parent)
{
    setObjectName(QStringLiteral("SystemInfoDlg"));
    setWindowTitle(QStringLiteral("System Information"));

    SystemSelector = NewSelector(QStringLiteral("SystemSelector"), this);
    Identify = NewLabel(QStringLiteral("Identify"), QStringLiteral("Identify"), this);
    RenamePlanetBtn
        = NewRenameButton(QStringLiteral("RenamePlanetBtn"), QStringLiteral("Rename Planet"), this);
    OwnerName = NewLabel(QStringLiteral("OwnerName"), QStringLiteral("OwnerName"), this);
    SystemX = NewLabel(QStringLiteral("SystemX"), QStringLiteral("X"), this);
    SystemY = NewLabel(QStringLiteral("SystemY"), QStringLiteral("Y"), this);
    Size = NewLabel(QStringLiteral("Size"), QStringLiteral("Size"), this);
    Population = NewLabel(QStringLiteral("Population"), QStringLiteral("Population"), this);
    Industry = NewLabel(QStringLiteral("Industry"), QStringLiteral("Industry"), this);
    Resources = NewLabel(QStringLiteral("Resources"), QStringLiteral("Resources"), this);
    Colonists = NewLabel(QStringLiteral("Colonists"), QStringLiteral("Colonists"), this);
    Capital = NewLabel(QStringLiteral("Capital"), QStringLiteral("Capital"), this);
    Material = NewLabel(QStringLiteral("Material"), QStringLiteral("Material"), this);
    // Never filled and never read; what the user types stays in the edit field alone.
    ProduceSelect = new QComboBox(this);
    ProduceSelect->setObjectName(QStringLiteral("ProduceSelect"));
    ProduceSelect->setEditable(true);
    ProduceSelect->setInsertPolicy(QComboBox::NoInsert);
    ProduceSelect->setEditText(QStringLiteral("ProduceSelect"));
    // Stays disabled until SystemSelectorChange shows a planet of the player's own race.
    ProduceSelect->setEnabled(false);
    GroupGrid = NewGrid(QStringLiteral("GroupGrid"), kGroupColumns, this);

    // Selector, number and button; owner and coordinates under them.
    auto* top = new QGridLayout;
    top->addWidget(NewTitle(QStringLiteral("System:"), this), 0, 0);
    top->addWidget(SystemSelector, 1, 0);
    auto* owner = new QHBoxLayout;
    owner->addWidget(NewTitle(QStringLiteral("Owner:"), this));
    owner->addWidget(OwnerName, 1);
    top->addLayout(owner, 2, 0);
    top->addWidget(NewTitle(QStringLiteral("ID:"), this), 0, 1);
    top->addWidget(Identify, 0, 2);
    top->addWidget(NewTitle(QStringLiteral("X"), this), 1, 1);
    top->addWidget(SystemX, 2, 1);
    top->addWidget(NewTitle(QStringLiteral("Y"), this), 1, 2);
    top->addWidget(SystemY, 2, 2);
    top->addWidget(RenamePlanetBtn, 0, 3, Qt::AlignRight);
    // Column 3 takes all spare width, which keeps columns 0 to 2 together and the rename button at
    // the right edge.
    top->setColumnStretch(3, 1);

    // Each figure titled by the text it shows at creation.
    auto* figures = new QGridLayout;
    AddTitledRows(*figures,
        {{QStringLiteral("Size:"), Size}, {QStringLiteral("Population:"), Population},
            {QStringLiteral("Industry:"), Industry}, {QStringLiteral("Resources:"), Resources}},
        this);
    auto* stockpiles = new QGroupBox(QStringLiteral("Stockpiles"), this);
    auto* stockLayout = new QGridLayout(stockpiles);
    // The titles get the group box as parent, not the dialog, because this layout is set on the
    // box.
    AddTitledRows(*stockLayout,
        {{QStringLiteral("Colonists:"), Colonists}, {QStringLiteral("Capital:"), Capital},
            {QStringLiteral("Material:"), Material}},
        stockpiles);
    auto* middle = new QHBoxLayout;
    middle->addLayout(figures, 1);
    middle->addWidget(stockpiles, 1);

    auto* produce = new QHBoxLayout;
    produce->addWidget(NewTitle(QStringLiteral("Produce:"), this));
    produce->addWidget(ProduceSelect, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addWidget(NewDivider(this));
    layout->addLayout(produce);
    layout->addWidget(NewDivider(this));
    layout->addWidget(NewTitle(QStringLiteral("Groups at this location:"), this));
    // The grid has the only stretch factor in this column, so it gains the height when the dialog
    // is enlarged.
    layout->addWidget(GroupGrid, 1);
    resize(350, 390);

    // Each call puts its second widget right after its first, so the calls form a chain and have
    // to run in this order.
    setTabOrder(SystemSelector, RenamePlanetBtn);
    setTabOrder(RenamePlanetBtn, ProduceSelect);
    setTabOrder(ProduceSelect, GroupGrid);

    UseSelector(SystemSelector);
    // Needs the labels created above, still with their first texts; ClearFigures itself resets
    // only the grid and the two controls.
    KeepCreationTexts({Identify, OwnerName, SystemX, SystemY, Size, Population, Industry, Resources,
        Colonists, Capital, Material});
    // Comes after GroupGrid is created, since FormCreate dereferences it.
    Guarded([this] { FormCreate(); });
}

void TSystemInfoDlg::FormCreate()
{
    WriteHeader(*GroupGrid,
        {"Identity", "Total Ships", "Ship Type", "Drive Tech", "Weapon Tech", "Shield Tech",
            "Cargo Tech", "Location"});
}

void TSystemInfoDlg::ClearFigures()
{
    // One row is the least a TextGrid accepts; 0 would throw GridError. A grid of 6 rows loses
    // rows 1 to 5 and keeps the titles in row 0. If row 0 was fixed, this call also unfixes it, as
    // the fixed rows must stay fewer than the rows.
    GroupGrid->SetRowCount(1);
    RenamePlanetBtn->setEnabled(false);
    ProduceSelect->setEnabled(false);
}

void TSystemInfoDlg::FillSelector(SelectorRefill& refill)
{
    // SystemSelectorChange hands the same list, counter and name member to SelectedRecord, so a
    // change here has to be made there too.
    refill.AddNames(Report().Systems, Report().LastSystem, &starfold::TSystem::Name);
}

void TSystemInfoDlg::PrepareChange()
{
    // The same test guards the GroupsAt call in SystemSelectorChange; the two have to agree, or
    // groups would be looked up without this preparation.
    if (starfold::HasOwnGroups(Report()))
        starfold::PrepareGroupsAt(Report());
}

void TSystemInfoDlg::SystemSelectorChange()
{
    const starfold::ReportModel& report = Report();
    // Taken as report text, because it is matched against the locations of groups as well as
    // naming the system.
    const std::string selected = ToReportText(SystemSelector->currentText());

    // Figures: of the systems of that name, the last.
    starfold::WalkRecords(report.Systems, report.LastSystem,
        SelectedRecord(
            *SystemSelector, report.Systems, report.LastSystem, &starfold::TSystem::Name),
        [this](const starfold::TSystem& system) {
            OwnerName->setText(ToQString(system.Owner));
            // This text is read back below as the number to search group locations for, so its
            // format affects which groups are found, not just how the number looks.
            Identify->setText(NumberText(system.Number, 0));
            SystemX->setText(NumberText(system.X));
            SystemY->setText(NumberText(system.Y));
            Size->setText(NumberText(system.Size));
            Population->setText(NumberText(system.Population));
            Industry->setText(NumberText(system.Industry));
            Resources->setText(NumberText(system.Resources));
            Colonists->setText(NumberText(system.Colonists));
            Capital->setText(NumberText(system.Capital));
            Material->setText(NumberText(system.Material));
        });

    // Groups located at the planet's name, or at its number as Identify shows it, only for
    // a report with the player's own groups.
    GridFill groups(*GroupGrid);
    if (starfold::HasOwnGroups(report)) {
        groups.AddRecords(report.Groups, report.LastGroup,
            starfold::GroupsAt(report, selected, ToReportText(Identify->text())), GroupCell);
    }
    // Outside the condition, so the fill is also finished when the report has no groups of the
    // player's own and nothing was added.
    groups.Finish();

    // Reads the owner just written to the label. Both controls are set either way, so going from
    // an own planet to a foreign one disables them again.
    const bool ownPlanet = ToReportText(OwnerName->text()) == report.RaceName;
    ProduceSelect->setEnabled(ownPlanet);
    RenamePlanetBtn->setEnabled(ownPlanet);
}
