/*
 * Shows the figures of the ship type whose name is picked in a selector. The constructor lays out
 * the labels and passes the selector and labels to the browse base class; FillSelector supplies
 * the names, and ShipTypeSelectionChange finds the record and writes its figures. Both read the
 * same list, last index and name field, which lets the selected entry lead to its record without a
 * scan. The rename button follows from the owner label, so it is set after the figures.
 */
#include "ShipTypeInfoDialog.h"

#include "BrowseControls.h"
#include "Controls.h"
#include "Latin1.h"
#include "RecordIndex.h"
#include "ReportHeader.h"
#include "SelectedRecord.h"
#include "SelectorBox.h"
#include "SelectorRefill.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

TShipTypeInfoDlg::TShipTypeInfoDlg(QWidget* parent)
    : TBrowseDlg(parent)
{
    setObjectName(QStringLiteral("ShipTypeInfoDlg"));
    setWindowTitle(QStringLiteral("Ship Type Information"));

    ShipTypeSelection = NewSelector(QStringLiteral("ShipTypeSelection"), this);
    RenameTypeBtn = NewRenameButton(
        QStringLiteral("RenameTypeBtn"), QStringLiteral("Rename Ship Type"), this);
    // Each of these labels starts out showing its own object name. A further figure needs a label
    // here, a titled row below, a place in the KeepCreationTexts list and a line in
    // ShipTypeSelectionChange.
    OwnerName = NewLabel(QStringLiteral("OwnerName"), QStringLiteral("OwnerName"), this);
    DriveTech = NewLabel(QStringLiteral("DriveTech"), QStringLiteral("DriveTech"), this);
    Attacks = NewLabel(QStringLiteral("Attacks"), QStringLiteral("Attacks"), this);
    WeapTech = NewLabel(QStringLiteral("WeapTech"), QStringLiteral("WeapTech"), this);
    ShieldTech = NewLabel(QStringLiteral("ShieldTech"), QStringLiteral("ShieldTech"), this);
    CargoTech = NewLabel(QStringLiteral("CargoTech"), QStringLiteral("CargoTech"), this);
    ShipMass = NewLabel(QStringLiteral("ShipMass"), QStringLiteral("ShipMass"), this);
    Speed = NewLabel(QStringLiteral("Speed"), QStringLiteral("Speed"), this);
    EffectShield = NewLabel(QStringLiteral("EffectShield"), QStringLiteral("EffectShield"), this);
    BuiltToDate = NewLabel(QStringLiteral("BuiltToDate"), QStringLiteral("BuiltToDate"), this);
    Existing = NewLabel(QStringLiteral("Existing"), QStringLiteral("Existing"), this);

    auto* top = new QHBoxLayout;
    top->addWidget(NewTitle(QStringLiteral("Ship Type:"), this));
    top->addWidget(ShipTypeSelection);
    top->addStretch(1);
    top->addWidget(RenameTypeBtn);

    auto* owner = new QHBoxLayout;
    owner->addWidget(NewTitle(QStringLiteral("Owner:"), this));
    owner->addWidget(OwnerName, 1);

    auto* techLevels = new QGroupBox(QStringLiteral("Tech Levels"), this);
    auto* techLayout = new QGridLayout(techLevels);
    AddTitledRows(*techLayout,
        {{QStringLiteral("Drive:"), DriveTech}, {QStringLiteral("Attacks:"), Attacks},
            {QStringLiteral("Weapons:"), WeapTech}, {QStringLiteral("Shields:"), ShieldTech},
            {QStringLiteral("Cargo:"), CargoTech}},
        techLevels);

    // This grid and the row layouts are created without a parent; adding them to an outer layout
    // gives them an owner.
    auto* figures = new QGridLayout;
    const int figureRows = AddTitledRows(*figures,
        {{QStringLiteral("Ship Mass:"), ShipMass}, {QStringLiteral("Speed:"), Speed},
            {QStringLiteral("Effective Shield:"), EffectShield},
            {QStringLiteral("Built To Date:"), BuiltToDate},
            {QStringLiteral("Existing:"), Existing}},
        this);
    figures->setRowStretch(figureRows, 1);

    auto* middle = new QHBoxLayout;
    // Equal stretch factors share the spare width evenly between the tech levels and the figures.
    middle->addWidget(techLevels, 1);
    middle->addLayout(figures, 1);

    // Constructed on the dialog, this becomes its top-level layout, through which the nested
    // layouts and their widgets come to belong to the dialog. The middle row alone has a stretch
    // factor and takes the spare height.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(owner);
    layout->addLayout(middle, 1);
    resize(350, 190);

    setTabOrder(ShipTypeSelection, RenameTypeBtn);

    UseSelector(ShipTypeSelection);
    KeepCreationTexts({OwnerName, DriveTech, Attacks, WeapTech, ShieldTech, CargoTech, ShipMass,
        Speed, EffectShield, BuiltToDate, Existing});
}

// Only the button changes here; the label texts are left as they are.
void TShipTypeInfoDlg::ClearFigures() { RenameTypeBtn->setEnabled(false); }

void TShipTypeInfoDlg::FillSelector(SelectorRefill& refill)
{
    // Without own ship types nothing is added, and the refill leaves the selector empty. If
    // LastShipType lies beyond the list, AddNames throws after it has taken the names, so the
    // selector still receives those that exist.
    if (starfold::HasOwnShipTypes(Report()))
        refill.AddNames(Report().ShipTypes, Report().LastShipType, &starfold::TShipType::Name);
}

void TShipTypeInfoDlg::ShipTypeSelectionChange()
{
    const starfold::ReportModel& report = Report();
    // Figures: of the ship types of that name, the last.
    if (starfold::HasOwnShipTypes(report)) {
        // SelectedRecord gives one index or none, and with none the labels keep their texts. For
        // records "Hawk", "Dove", "Hawk" the sorted rows stand for records 1, 0 and 2; picking
        // either "Hawk" row moves on to the last equal row and shows record 2.
        starfold::WalkRecords(report.ShipTypes, report.LastShipType,
            SelectedRecord(*ShipTypeSelection, report.ShipTypes, report.LastShipType,
                &starfold::TShipType::Name),
            [this](const starfold::TShipType& type) {
                OwnerName->setText(ToQString(type.Owner));
                DriveTech->setText(NumberText(type.Drive));
                Attacks->setText(NumberText(type.Attacks));
                WeapTech->setText(NumberText(type.Weapons));
                ShieldTech->setText(NumberText(type.Shields));
                CargoTech->setText(NumberText(type.Cargo));
                ShipMass->setText(NumberText(type.Mass));
                Speed->setText(NumberText(type.Speed));
                EffectShield->setText(NumberText(type.EffectiveShield));
                BuiltToDate->setText(NumberText(type.BuiltToDate));
                Existing->setText(NumberText(type.Existing));
            });
    }

    // The owner is read back from the label, so this must follow the walk that writes it. It also
    // runs when there are no own ship types or no record was found, and then judges the text the
    // label already had.
    RenameTypeBtn->setEnabled(ToReportText(OwnerName->text()) == report.RaceName);
}
