#include "SystemInfoDialog.h"

#include "BrowseControls.h"
#include "ErrorReport.h"
#include "LoadGeneration.h"
#include "Records.h"
#include "ReportHeader.h"
#include "ReportLines.h"
#include "TextGrid.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdint>
#include <string>
#include <string_view>

using starfold::Groups;
using starfold::Systems;

TSystemInfoDlg* SystemInfoDlg = nullptr;

namespace {

constexpr int kGroupColumns = 8;

QFrame* NewDivider(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

TSystemInfoDlg::TSystemInfoDlg(QWidget* parent)
    : TFormDlg(parent)
{
    setObjectName(QStringLiteral("SystemInfoDlg"));
    setWindowTitle(QStringLiteral("System Information"));

    SystemSelector = NewSelector(QStringLiteral("SystemSelector"), this);
    Identify = NewValueLabel(QStringLiteral("Identify"), QStringLiteral("Identify"), this);
    RenamePlanetBtn = new QPushButton(QStringLiteral("Rename Planet"), this);
    RenamePlanetBtn->setObjectName(QStringLiteral("RenamePlanetBtn"));
    RenamePlanetBtn->setAutoDefault(false);
    RenamePlanetBtn->setEnabled(false);
    OwnerName = NewValueLabel(QStringLiteral("OwnerName"), QStringLiteral("OwnerName"), this);
    SystemX = NewValueLabel(QStringLiteral("SystemX"), QStringLiteral("X"), this);
    SystemY = NewValueLabel(QStringLiteral("SystemY"), QStringLiteral("Y"), this);
    Size = NewValueLabel(QStringLiteral("Size"), QStringLiteral("Size"), this);
    Population = NewValueLabel(QStringLiteral("Population"), QStringLiteral("Population"), this);
    Industry = NewValueLabel(QStringLiteral("Industry"), QStringLiteral("Industry"), this);
    Resources = NewValueLabel(QStringLiteral("Resources"), QStringLiteral("Resources"), this);
    Colonists = NewValueLabel(QStringLiteral("Colonists"), QStringLiteral("Colonists"), this);
    Capital = NewValueLabel(QStringLiteral("Capital"), QStringLiteral("Capital"), this);
    Material = NewValueLabel(QStringLiteral("Material"), QStringLiteral("Material"), this);
    // Never filled and never read; what the user types stays in the edit field alone.
    ProduceSelect = new QComboBox(this);
    ProduceSelect->setObjectName(QStringLiteral("ProduceSelect"));
    ProduceSelect->setEditable(true);
    ProduceSelect->setInsertPolicy(QComboBox::NoInsert);
    ProduceSelect->setEditText(QStringLiteral("ProduceSelect"));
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
    top->setColumnStretch(3, 1);

    auto* figures = new QGridLayout;
    int row = 0;
    for (QLabel* value : {Size, Population, Industry, Resources}) {
        figures->addWidget(NewTitle(value->text() + QLatin1Char(':'), this), row, 0);
        figures->addWidget(value, row++, 1);
    }
    auto* stockpiles = new QGroupBox(QStringLiteral("Stockpiles"), this);
    auto* stockLayout = new QGridLayout(stockpiles);
    row = 0;
    for (QLabel* value : {Colonists, Capital, Material}) {
        stockLayout->addWidget(NewTitle(value->text() + QLatin1Char(':'), stockpiles), row, 0);
        stockLayout->addWidget(value, row++, 1);
    }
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
    layout->addWidget(GroupGrid, 1);
    resize(350, 390);

    setTabOrder(SystemSelector, RenamePlanetBtn);
    setTabOrder(RenamePlanetBtn, ProduceSelect);
    setTabOrder(ProduceSelect, GroupGrid);

    connect(SystemSelector, &QComboBox::activated, this,
        [this] { Guarded([this] { SystemSelectorChange(); }); });
    Guarded([this] { FormCreate(); });
}

void TSystemInfoDlg::FormCreate()
{
    const char* const header[kGroupColumns] = {"Identity", "Total Ships", "Ship Type", "Drive Tech",
        "Weapon Tech", "Shield Tech", "Cargo Tech", "Location"};
    for (int col = 0; col < kGroupColumns; ++col)
        GroupGrid->SetCells(col, 0, QString::fromLatin1(header[col]));
}

void TSystemInfoDlg::FormActivate()
{
    // The selector is filled from the lists of the report loaded last, once per load.
    if (m_filledAtLoad != ReportLoadGeneration()) {
        m_filledAtLoad = ReportLoadGeneration();
        SelectorRefill refill(*SystemSelector);
        for (std::int32_t i = 0; i <= starfold::LastSystem; ++i)
            refill.Add(ToQString(Systems[i].Name));
    }
    SystemSelectorChange();
}

void TSystemInfoDlg::SystemSelectorChange()
{
    const std::string selected = ToReportText(SystemSelector->currentText());

    // Figures: a later system of the same name wins.
    for (std::int32_t i = 0; i <= starfold::LastSystem; ++i) {
        const starfold::TSystem& system = Systems[i];
        if (system.Name != selected)
            continue;
        OwnerName->setText(ToQString(system.Owner));
        Identify->setText(Shown(system.Number, 0));
        SystemX->setText(Shown(system.X));
        SystemY->setText(Shown(system.Y));
        Size->setText(Shown(system.Size));
        Population->setText(Shown(system.Population));
        Industry->setText(Shown(system.Industry));
        Resources->setText(Shown(system.Resources));
        Colonists->setText(Shown(system.Colonists));
        Capital->setText(Shown(system.Capital));
        Material->setText(Shown(system.Material));
    }

    // Groups located at the planet's name, or at its number as Identify shows it, only for
    // a report with the player's own groups. One spare row under the header while the rows
    // are added, dropped at the end.
    GroupGrid->SetRowCount(2);
    GroupGrid->SetFixedRows(1);
    int next = 1;
    if (starfold::OwnGroupsLine > 3) {
        const std::string identifyText = ToReportText(Identify->text());
        const std::string_view identity = starfold::Trim(identifyText);
        for (std::int32_t i = 0; i <= starfold::LastGroup; ++i) {
            const starfold::TGroup& group = Groups[i];
            if (group.Location != selected && starfold::Trim(group.Location) != identity)
                continue;
            GroupGrid->SetRowCount(GroupGrid->RowCount() + 1);
            GroupGrid->SetCells(0, next, Shown(group.Number));
            GroupGrid->SetCells(1, next, Shown(group.Ships));
            GroupGrid->SetCells(2, next, ToQString(group.ShipType));
            GroupGrid->SetCells(3, next, Shown(group.DriveTech));
            GroupGrid->SetCells(4, next, Shown(group.WeaponsTech));
            GroupGrid->SetCells(5, next, Shown(group.ShieldsTech));
            GroupGrid->SetCells(6, next, Shown(group.CargoTech));
            GroupGrid->SetCells(7, next, ToQString(group.Location));
            ++next;
        }
    }
    GroupGrid->SetRowCount(GroupGrid->RowCount() - 1);

    const bool ownPlanet = ToReportText(OwnerName->text()) == starfold::RaceName;
    ProduceSelect->setEnabled(ownPlanet);
    RenamePlanetBtn->setEnabled(ownPlanet);
}
