#include "EmpireInfoDialog.h"

#include "BrowseControls.h"
#include "ErrorReport.h"
#include "LoadGeneration.h"
#include "Records.h"
#include "ReportHeader.h"
#include "TextGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdint>
#include <initializer_list>

using starfold::Empires;
using starfold::ShipTypes;
using starfold::Systems;

TEmpireInfoDlg* EmpireInfoDlg = nullptr;

namespace {

constexpr int kPlanetColumns = 9;
constexpr int kShipTypeColumns = 11;

// A box of titles in a left column and their value labels in a right column.
QGroupBox* NewColumnBox(const QString& title, std::initializer_list<QString> titles,
    std::initializer_list<QLabel*> values, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QGridLayout(box);
    int row = 0;
    for (const QString& text : titles)
        layout->addWidget(NewTitle(text, box), row++, 0);
    row = 0;
    for (QLabel* value : values)
        layout->addWidget(value, row++, 1);
    layout->setRowStretch(row, 1);
    return box;
}

} // namespace

TEmpireInfoDlg::TEmpireInfoDlg(QWidget* parent)
    : TFormDlg(parent)
{
    setObjectName(QStringLiteral("EmpireInfoDlg"));
    setWindowTitle(QStringLiteral("Empire Information"));

    EmpireSelector = NewSelector(QStringLiteral("EmpireSelector"), this);
    RenameEmpireBtn = new QPushButton(QStringLiteral("Rename Empire"), this);
    RenameEmpireBtn->setObjectName(QStringLiteral("RenameEmpireBtn"));
    RenameEmpireBtn->setAutoDefault(false);
    RenameEmpireBtn->setEnabled(false);
    PlanetGrid = NewGrid(QStringLiteral("PlanetGrid"), kPlanetColumns, this);
    ShipTypeGrid = NewGrid(QStringLiteral("ShipTypeGrid"), kShipTypeColumns, this);

    Label12 = NewValueLabel(QStringLiteral("Label12"), QStringLiteral("Label12"), this);
    Label13 = NewValueLabel(QStringLiteral("Label13"), QStringLiteral("Label13"), this);
    Label14 = NewValueLabel(QStringLiteral("Label14"), QStringLiteral("Label14"), this);
    Label23 = NewValueLabel(QStringLiteral("Label23"), QStringLiteral("Label23"), this);
    Label24 = NewValueLabel(QStringLiteral("Label24"), QStringLiteral("Label24"), this);
    Label18 = NewValueLabel(QStringLiteral("Label18"), QStringLiteral("Label18"), this);
    Label19 = NewValueLabel(QStringLiteral("Label19"), QStringLiteral("Label19"), this);
    Label20 = NewValueLabel(QStringLiteral("Label20"), QStringLiteral("Label20"), this);
    DriveTech = NewValueLabel(QStringLiteral("DriveTech"), QStringLiteral("Drive"), this);
    WeaponTech = NewValueLabel(QStringLiteral("WeaponTech"), QStringLiteral("Weap"), this);
    ShieldTech = NewValueLabel(QStringLiteral("ShieldTech"), QStringLiteral("Shield"), this);
    CargoTech = NewValueLabel(QStringLiteral("CargoTech"), QStringLiteral("Cargo"), this);

    auto* top = new QHBoxLayout;
    top->addWidget(EmpireSelector);
    top->addWidget(RenameEmpireBtn);
    top->addStretch(1);

    auto* boxes = new QHBoxLayout;
    boxes->addWidget(NewColumnBox(QStringLiteral("Military"),
        {QStringLiteral("Ships"), QStringLiteral("Mass"), QStringLiteral("TechMass")},
        {Label12, Label13, Label14}, this));
    boxes->addWidget(NewColumnBox(QStringLiteral("Economy"),
        {QStringLiteral("Population"), QStringLiteral("Industry")}, {Label23, Label24}, this));
    boxes->addWidget(NewColumnBox(QStringLiteral("Stockpiles"),
        {QStringLiteral("Capital"), QStringLiteral("Material"), QStringLiteral("Colonists")},
        {Label18, Label19, Label20}, this));

    // Drive and Shield in the left half, Weapon and Cargo in the right half.
    auto* technology = new QGroupBox(QStringLiteral("Technology"), this);
    auto* techLayout = new QGridLayout(technology);
    const struct {
        const char* Title;
        QLabel* Value;
        int Row;
        int Column;
    } techCells[] = {{"Drive", DriveTech, 0, 0}, {"Weapon", WeaponTech, 0, 2},
        {"Shield", ShieldTech, 1, 0}, {"Cargo", CargoTech, 1, 2}};
    for (const auto& cell : techCells) {
        techLayout->addWidget(
            NewTitle(QString::fromLatin1(cell.Title), technology), cell.Row, cell.Column);
        techLayout->addWidget(cell.Value, cell.Row, cell.Column + 1);
    }
    techLayout->setColumnStretch(1, 1);
    techLayout->setColumnStretch(3, 1);

    auto* planetsTitle = NewTitle(QStringLiteral("Planets"), this);
    planetsTitle->setAlignment(Qt::AlignRight);
    auto* shipTypesTitle = NewTitle(QStringLiteral("Ship Types"), this);
    shipTypesTitle->setAlignment(Qt::AlignRight);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(planetsTitle);
    layout->addWidget(PlanetGrid, 1);
    layout->addWidget(shipTypesTitle);
    layout->addWidget(ShipTypeGrid, 1);
    layout->addLayout(boxes);
    layout->addWidget(technology);
    resize(400, 400);

    setTabOrder(EmpireSelector, RenameEmpireBtn);
    setTabOrder(RenameEmpireBtn, PlanetGrid);
    setTabOrder(PlanetGrid, ShipTypeGrid);

    connect(EmpireSelector, &QComboBox::activated, this,
        [this] { Guarded([this] { EmpireSelectorChange(); }); });
    Guarded([this] { FormCreate(); });
}

void TEmpireInfoDlg::FormCreate()
{
    const char* const planetHeader[kPlanetColumns] = {
        "Name", "Size", "Resources", "Population", "Industry", "Production", "COL", "CAP", "MAT"};
    for (int col = 0; col < kPlanetColumns; ++col)
        PlanetGrid->SetCells(col, 0, QString::fromLatin1(planetHeader[col]));
    const char* const shipTypeHeader[kShipTypeColumns] = {"Name", "Drive", "Attacks", "Weapon",
        "Shield", "Cargo", "Ship Mass", "Speed", "Eff. Shield", "Built", "Existing"};
    for (int col = 0; col < kShipTypeColumns; ++col)
        ShipTypeGrid->SetCells(col, 0, QString::fromLatin1(shipTypeHeader[col]));
}

void TEmpireInfoDlg::FormActivate()
{
    // The selector is filled from the lists of the report loaded last, once per load.
    if (m_filledAtLoad != ReportLoadGeneration()) {
        m_filledAtLoad = ReportLoadGeneration();
        SelectorRefill refill(*EmpireSelector);
        for (std::int32_t i = 0; i <= starfold::LastEmpire; ++i)
            refill.Add(ToQString(Empires[i].Name));
    }
    EmpireSelectorChange();
}

void TEmpireInfoDlg::EmpireSelectorChange()
{
    const std::string selected = ToReportText(EmpireSelector->currentText());

    // Technology: a later empire of the same name wins.
    for (std::int32_t i = 0; i <= starfold::LastEmpire; ++i) {
        const starfold::TEmpire& empire = Empires[i];
        if (empire.Name == selected) {
            DriveTech->setText(Shown(empire.DriveTech));
            WeaponTech->setText(Shown(empire.WeaponsTech));
            ShieldTech->setText(Shown(empire.ShieldsTech));
            CargoTech->setText(Shown(empire.CargoTech));
        }
    }

    // Planets: one spare row under the header while the rows are added, dropped at the end.
    PlanetGrid->SetRowCount(2);
    PlanetGrid->SetFixedRows(1);
    int next = 1;
    for (std::int32_t i = 0; i <= starfold::LastSystem; ++i) {
        const starfold::TSystem& system = Systems[i];
        if (system.Owner != selected)
            continue;
        PlanetGrid->SetRowCount(PlanetGrid->RowCount() + 1);
        PlanetGrid->SetCells(0, next, ToQString(system.Name));
        PlanetGrid->SetCells(1, next, Shown(system.Size));
        PlanetGrid->SetCells(2, next, Shown(system.Resources));
        PlanetGrid->SetCells(3, next, Shown(system.Population));
        PlanetGrid->SetCells(4, next, Shown(system.Industry));
        PlanetGrid->SetCells(5, next, ToQString(system.Production));
        PlanetGrid->SetCells(6, next, Shown(system.Colonists));
        PlanetGrid->SetCells(7, next, Shown(system.Capital));
        PlanetGrid->SetCells(8, next, Shown(system.Material));
        ++next;
    }
    PlanetGrid->SetRowCount(PlanetGrid->RowCount() - 1);

    // Ship types, only for a report with the player's own ship types.
    ShipTypeGrid->SetRowCount(2);
    ShipTypeGrid->SetFixedRows(1);
    next = 1;
    if (starfold::OwnShipTypesLine > 3) {
        for (std::int32_t i = 0; i <= starfold::LastShipType; ++i) {
            const starfold::TShipType& type = ShipTypes[i];
            if (type.Owner != selected)
                continue;
            ShipTypeGrid->SetRowCount(ShipTypeGrid->RowCount() + 1);
            ShipTypeGrid->SetCells(0, next, ToQString(type.Name));
            ShipTypeGrid->SetCells(1, next, Shown(type.Drive));
            ShipTypeGrid->SetCells(2, next, Shown(type.Attacks));
            ShipTypeGrid->SetCells(3, next, Shown(type.Weapons));
            ShipTypeGrid->SetCells(4, next, Shown(type.Shields));
            ShipTypeGrid->SetCells(5, next, Shown(type.Cargo));
            ShipTypeGrid->SetCells(6, next, Shown(type.Mass));
            ShipTypeGrid->SetCells(7, next, Shown(type.Speed));
            ShipTypeGrid->SetCells(8, next, Shown(type.EffectiveShield));
            ShipTypeGrid->SetCells(9, next, Shown(type.BuiltToDate));
            ShipTypeGrid->SetCells(10, next, Shown(type.Existing));
            ++next;
        }
    }
    ShipTypeGrid->SetRowCount(ShipTypeGrid->RowCount() - 1);

    RenameEmpireBtn->setEnabled(selected == starfold::RaceName);
}
