/*
 * Shows one empire of the report: its technology levels, its planets and its ship types. The
 * constructor creates and lays out the controls, then registers the selector and the value labels
 * with the base class, which asks for names through FillSelector and for the empty state through
 * ClearFigures. EmpireSelectorChange takes the selected name and looks up the technology, both
 * grids' rows and the rename button's state by it. PlanetCell and ShipTypeCell turn a record and a
 * column number into the text of one cell.
 */
#include "EmpireInfoDialog.h"

#include "BrowseControls.h"
#include "Controls.h"
#include "ErrorReport.h"
#include "GridFill.h"
#include "Latin1.h"
#include "RecordIndex.h"
#include "ReportHeader.h"
#include "SelectedRecord.h"
#include "SelectorBox.h"
#include "SelectorRefill.h"
#include "TextGrid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <initializer_list>
#include <string>
#include <utility>

namespace {

// These counts, the header texts in FormCreate and the cases of the two cell functions must agree:
// nine planet columns are 0 to 8, eleven ship type columns 0 to 10.
constexpr int kPlanetColumns = 9;
constexpr int kShipTypeColumns = 11;

// A box of titles in a left column and their value labels in a right column.
QGroupBox* NewColumnBox(
    const QString& title, std::initializer_list<std::pair<QString, QLabel*>> rows, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QGridLayout(box);
    // AddTitledRows gives the first free row, and the stretch goes there so that the titled rows
    // stay together at the top; with three rows it is row 3.
    layout->setRowStretch(AddTitledRows(*layout, rows, box), 1);
    return box;
}

// A planet's row: its name, figures, production and stockpiles.
QString PlanetCell(const starfold::TSystem& system, int col)
{
    // The order is that of the planet header in FormCreate: moving a case without its title would
    // put figures under the wrong heading.
    switch (col) {
    case 0:
        return ToQString(system.Name);
    case 1:
        return NumberText(system.Size);
    case 2:
        return NumberText(system.Resources);
    case 3:
        return NumberText(system.Population);
    case 4:
        return NumberText(system.Industry);
    case 5:
        return ToQString(system.Production);
    case 6:
        return NumberText(system.Colonists);
    case 7:
        return NumberText(system.Capital);
    // Column 8, the last, under the title MAT.
    default:
        return NumberText(system.Material);
    }
}

// A ship type's row: its name and figures.
QString ShipTypeCell(const starfold::TShipType& type, int col)
{
    switch (col) {
    case 0:
        return ToQString(type.Name);
    case 1:
        return NumberText(type.Drive);
    case 2:
        return NumberText(type.Attacks);
    case 3:
        return NumberText(type.Weapons);
    case 4:
        return NumberText(type.Shields);
    case 5:
        return NumberText(type.Cargo);
    case 6:
        return NumberText(type.Mass);
    case 7:
        return NumberText(type.Speed);
    case 8:
        return NumberText(type.EffectiveShield);
    case 9:
        return NumberText(type.BuiltToDate);
    // Column 10, the last, under the title Existing.
    default:
        return NumberText(type.Existing);
    }
}

} // namespace

TEmpireInfoDlg::TEmpireInfoDlg(QWidget* parent)
    : TBrowseDlg(parent)
{
    setObjectName(QStringLiteral("EmpireInfoDlg"));
    setWindowTitle(QStringLiteral("Empire Information"));

    EmpireSelector = NewSelector(QStringLiteral("EmpireSelector"), this);
    RenameEmpireBtn
        = NewRenameButton(QStringLiteral("RenameEmpireBtn"), QStringLiteral("Rename Empire"), this);
    PlanetGrid = NewGrid(QStringLiteral("PlanetGrid"), kPlanetColumns, this);
    PlanetGrid->SetRowsResizable(true);
    ShipTypeGrid = NewGrid(QStringLiteral("ShipTypeGrid"), kShipTypeColumns, this);

    // These first texts matter beyond start-up: KeepCreationTexts notes them below, and the dialog
    // returns to them whenever the selector is empty.
    Label12 = NewLabel(QStringLiteral("Label12"), QStringLiteral("Label12"), this);
    Label13 = NewLabel(QStringLiteral("Label13"), QStringLiteral("Label13"), this);
    Label14 = NewLabel(QStringLiteral("Label14"), QStringLiteral("Label14"), this);
    Label23 = NewLabel(QStringLiteral("Label23"), QStringLiteral("Label23"), this);
    Label24 = NewLabel(QStringLiteral("Label24"), QStringLiteral("Label24"), this);
    Label18 = NewLabel(QStringLiteral("Label18"), QStringLiteral("Label18"), this);
    Label19 = NewLabel(QStringLiteral("Label19"), QStringLiteral("Label19"), this);
    Label20 = NewLabel(QStringLiteral("Label20"), QStringLiteral("Label20"), this);
    DriveTech = NewLabel(QStringLiteral("DriveTech"), QStringLiteral("Drive"), this);
    WeaponTech = NewLabel(QStringLiteral("WeaponTech"), QStringLiteral("Weap"), this);
    ShieldTech = NewLabel(QStringLiteral("ShieldTech"), QStringLiteral("Shield"), this);
    CargoTech = NewLabel(QStringLiteral("CargoTech"), QStringLiteral("Cargo"), this);

    // Created without a parent; adding it to the dialog's layout further down passes on its
    // ownership.
    auto* top = new QHBoxLayout;
    top->addWidget(EmpireSelector);
    top->addWidget(RenameEmpireBtn);
    // Takes the spare width, so the selector and the button stay at the left.
    top->addStretch(1);

    auto* boxes = new QHBoxLayout;
    boxes->addWidget(NewColumnBox(QStringLiteral("Military"),
        {{QStringLiteral("Ships"), Label12}, {QStringLiteral("Mass"), Label13},
            {QStringLiteral("TechMass"), Label14}},
        this));
    boxes->addWidget(NewColumnBox(QStringLiteral("Economy"),
        {{QStringLiteral("Population"), Label23}, {QStringLiteral("Industry"), Label24}}, this));
    boxes->addWidget(NewColumnBox(QStringLiteral("Stockpiles"),
        {{QStringLiteral("Capital"), Label18}, {QStringLiteral("Material"), Label19},
            {QStringLiteral("Colonists"), Label20}},
        this));

    // Drive and Shield in the left half, Weapon and Cargo in the right half.
    auto* technology = new QGroupBox(QStringLiteral("Technology"), this);
    auto* techLayout = new QGridLayout(technology);
    AddTitledRows(*techLayout,
        {{QStringLiteral("Drive"), DriveTech}, {QStringLiteral("Shield"), ShieldTech}}, technology);
    // Both calls start at row 0. Starting at column 2 puts these titles in column 2 and their
    // values in column 3, clear of the first pairs in columns 0 and 1.
    AddTitledRows(*techLayout,
        {{QStringLiteral("Weapon"), WeaponTech}, {QStringLiteral("Cargo"), CargoTech}}, technology,
        2);
    // Equal stretch on the two value columns shares the spare width between the halves.
    techLayout->setColumnStretch(1, 1);
    techLayout->setColumnStretch(3, 1);

    auto* planetsTitle = NewTitle(QStringLiteral("Planets"), this);
    planetsTitle->setAlignment(Qt::AlignRight);
    auto* shipTypesTitle = NewTitle(QStringLiteral("Ship Types"), this);
    shipTypesTitle->setAlignment(Qt::AlignRight);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(planetsTitle);
    // Both grids have stretch 1 and the other rows none, so a taller window gives its extra height
    // to the grids in equal parts.
    layout->addWidget(PlanetGrid, 1);
    layout->addWidget(shipTypesTitle);
    layout->addWidget(ShipTypeGrid, 1);
    layout->addLayout(boxes);
    layout->addWidget(technology);
    resize(400, 400);

    // Each call places its second widget after its first, so the pairs are given in the order of
    // the chain.
    setTabOrder(EmpireSelector, RenameEmpireBtn);
    setTabOrder(RenameEmpireBtn, PlanetGrid);
    setTabOrder(PlanetGrid, ShipTypeGrid);

    UseSelector(EmpireSelector);
    // Copies the texts the labels hold at this moment, so it has to run after they are created and
    // before a handler writes to them.
    KeepCreationTexts({DriveTech, WeaponTech, ShieldTech, CargoTech, Label12, Label13, Label14,
        Label23, Label24, Label18, Label19, Label20});
    Guarded([this] { FormCreate(); });
}

void TEmpireInfoDlg::FormCreate()
{
    WriteHeader(*PlanetGrid,
        {"Name", "Size", "Resources", "Population", "Industry", "Production", "COL", "CAP", "MAT"});
    WriteHeader(*ShipTypeGrid,
        {"Name", "Drive", "Attacks", "Weapon", "Shield", "Cargo", "Ship Mass", "Speed",
            "Eff. Shield", "Built", "Existing"});
}

void TEmpireInfoDlg::ClearFigures()
{
    // The one row left is row 0, the header, which is written only at creation and must survive
    // the clearing.
    PlanetGrid->SetRowCount(1);
    ShipTypeGrid->SetRowCount(1);
    RenameEmpireBtn->setEnabled(false);
}

void TEmpireInfoDlg::FillSelector(SelectorRefill& refill)
{
    // EmpireSelectorChange passes the same list, bound and name field to SelectedRecord; the two
    // have to stay alike for a selected name to lead back to its empire.
    refill.AddNames(Report().Empires, Report().LastEmpire, &starfold::TEmpire::Name);
}

void TEmpireInfoDlg::EmpireSelectorChange()
{
    const starfold::ReportModel& report = Report();
    // The owner lookups and the comparison with RaceName use the report's own text form, so the
    // selector's text is converted back once, here.
    const std::string selected = ToReportText(EmpireSelector->currentText());

    // Technology: of the empires of that name, the last.
    starfold::WalkRecords(report.Empires, report.LastEmpire,
        SelectedRecord(
            *EmpireSelector, report.Empires, report.LastEmpire, &starfold::TEmpire::Name),
        [this](const starfold::TEmpire& empire) {
            DriveTech->setText(NumberText(empire.DriveTech));
            WeaponTech->setText(NumberText(empire.WeaponsTech));
            ShieldTech->setText(NumberText(empire.ShieldsTech));
            CargoTech->setText(NumberText(empire.CargoTech));
        });

    // Planets.
    GridFill planets(*PlanetGrid);
    // Planets are chosen by the owner's name and not by the empire record found above, so empires
    // that share a name show the same planets.
    planets.AddRecords(
        report.Systems, report.LastSystem, starfold::SystemsOwnedBy(report, selected), PlanetCell);
    planets.Finish();

    // Ship types, only for a report with the player's own ship types.
    GridFill shipTypes(*ShipTypeGrid);
    if (starfold::HasOwnShipTypes(report)) {
        shipTypes.AddRecords(report.ShipTypes, report.LastShipType,
            starfold::ShipTypesOwnedBy(report, selected), ShipTypeCell);
    }
    // Outside the condition, so that the fill is completed even when no ship type was added.
    shipTypes.Finish();

    // Set at every selection, so that moving from the player's own race to another disables the
    // button again.
    RenameEmpireBtn->setEnabled(selected == report.RaceName);
}
