#include "ShipTypeInfoDialog.h"

#include "BrowseControls.h"
#include "ErrorReport.h"
#include "LoadGeneration.h"
#include "Records.h"
#include "ReportHeader.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdint>
#include <string>
#include <utility>

using starfold::ShipTypes;

TShipTypeInfoDlg* ShipTypeInfoDlg = nullptr;

TShipTypeInfoDlg::TShipTypeInfoDlg(QWidget* parent)
    : TFormDlg(parent)
{
    setObjectName(QStringLiteral("ShipTypeInfoDlg"));
    setWindowTitle(QStringLiteral("Ship Type Information"));

    ShipTypeSelection = NewSelector(QStringLiteral("ShipTypeSelection"), this);
    RenameTypeBtn = new QPushButton(QStringLiteral("Rename Ship Type"), this);
    RenameTypeBtn->setObjectName(QStringLiteral("RenameTypeBtn"));
    RenameTypeBtn->setAutoDefault(false);
    RenameTypeBtn->setEnabled(false);
    OwnerName = NewValueLabel(QStringLiteral("OwnerName"), QStringLiteral("OwnerName"), this);
    DriveTech = NewValueLabel(QStringLiteral("DriveTech"), QStringLiteral("DriveTech"), this);
    Attacks = NewValueLabel(QStringLiteral("Attacks"), QStringLiteral("Attacks"), this);
    WeapTech = NewValueLabel(QStringLiteral("WeapTech"), QStringLiteral("WeapTech"), this);
    ShieldTech = NewValueLabel(QStringLiteral("ShieldTech"), QStringLiteral("ShieldTech"), this);
    CargoTech = NewValueLabel(QStringLiteral("CargoTech"), QStringLiteral("CargoTech"), this);
    ShipMass = NewValueLabel(QStringLiteral("ShipMass"), QStringLiteral("ShipMass"), this);
    Speed = NewValueLabel(QStringLiteral("Speed"), QStringLiteral("Speed"), this);
    EffectShield
        = NewValueLabel(QStringLiteral("EffectShield"), QStringLiteral("EffectShield"), this);
    BuiltToDate = NewValueLabel(QStringLiteral("BuiltToDate"), QStringLiteral("BuiltToDate"), this);
    Existing = NewValueLabel(QStringLiteral("Existing"), QStringLiteral("Existing"), this);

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
    const std::pair<const char*, QLabel*> techRows[]
        = {{"Drive:", DriveTech}, {"Attacks:", Attacks}, {"Weapons:", WeapTech},
            {"Shields:", ShieldTech}, {"Cargo:", CargoTech}};
    int row = 0;
    for (const auto& [title, value] : techRows) {
        techLayout->addWidget(NewTitle(QString::fromLatin1(title), techLevels), row, 0);
        techLayout->addWidget(value, row++, 1);
    }

    auto* figures = new QGridLayout;
    const std::pair<const char*, QLabel*> figureRows[]
        = {{"Ship Mass:", ShipMass}, {"Speed:", Speed}, {"Effective Shield:", EffectShield},
            {"Built To Date:", BuiltToDate}, {"Existing:", Existing}};
    row = 0;
    for (const auto& [title, value] : figureRows) {
        figures->addWidget(NewTitle(QString::fromLatin1(title), this), row, 0);
        figures->addWidget(value, row++, 1);
    }
    figures->setRowStretch(row, 1);

    auto* middle = new QHBoxLayout;
    middle->addWidget(techLevels, 1);
    middle->addLayout(figures, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(owner);
    layout->addLayout(middle, 1);
    resize(350, 190);

    setTabOrder(ShipTypeSelection, RenameTypeBtn);

    connect(ShipTypeSelection, &QComboBox::activated, this,
        [this] { Guarded([this] { ShipTypeSelectionChange(); }); });
}

void TShipTypeInfoDlg::FormActivate()
{
    // The selector is filled from the list of the report loaded last, once per load; a report
    // without own ship types leaves it empty.
    if (m_filledAtLoad != ReportLoadGeneration()) {
        m_filledAtLoad = ReportLoadGeneration();
        SelectorRefill refill(*ShipTypeSelection);
        if (starfold::OwnShipTypesLine > 3) {
            for (std::int32_t i = 0; i <= starfold::LastShipType; ++i)
                refill.Add(ToQString(ShipTypes[i].Name));
        }
    }
    ShipTypeSelectionChange();
}

void TShipTypeInfoDlg::ShipTypeSelectionChange()
{
    const std::string selected = ToReportText(ShipTypeSelection->currentText());

    // Figures: a later ship type of the same name wins.
    if (starfold::OwnShipTypesLine > 3) {
        for (std::int32_t i = 0; i <= starfold::LastShipType; ++i) {
            const starfold::TShipType& type = ShipTypes[i];
            if (type.Name != selected)
                continue;
            OwnerName->setText(ToQString(type.Owner));
            DriveTech->setText(Shown(type.Drive));
            Attacks->setText(Shown(type.Attacks));
            WeapTech->setText(Shown(type.Weapons));
            ShieldTech->setText(Shown(type.Shields));
            CargoTech->setText(Shown(type.Cargo));
            ShipMass->setText(Shown(type.Mass));
            Speed->setText(Shown(type.Speed));
            EffectShield->setText(Shown(type.EffectiveShield));
            BuiltToDate->setText(Shown(type.BuiltToDate));
            Existing->setText(Shown(type.Existing));
        }
    }

    RenameTypeBtn->setEnabled(ToReportText(OwnerName->text()) == starfold::RaceName);
}
