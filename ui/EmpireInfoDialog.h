#pragma once

#include "BrowseDialog.h"

class QComboBox;
class QLabel;
class QPushButton;
class TextGrid;

// The empire information dialog: the user picks a race of the report it is handed and sees
// its technology, the planets it owns and the ship types it owns. Every figure is looked up
// afresh in that report's lists at each activation and each pick; the dialog changes nothing.
class TEmpireInfoDlg : public TBrowseDlg {
    Q_OBJECT
public:
    explicit TEmpireInfoDlg(QWidget* parent = nullptr);

    // Writes the grids' header rows; nothing else ever writes row 0.
    void FormCreate();

    // Shows the selected race's technology, planets and ship types. Throws ListIndexError
    // when a list's counter runs past its end (after a stopped load); what was written
    // before stays.
    void EmpireSelectorChange();

    QComboBox* EmpireSelector;
    QPushButton* RenameEmpireBtn;
    TextGrid* PlanetGrid;
    TextGrid* ShipTypeGrid;
    QLabel* DriveTech;
    QLabel* WeaponTech;
    QLabel* ShieldTech;
    QLabel* CargoTech;
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label14;
    QLabel* Label23;
    QLabel* Label24;
    QLabel* Label18;
    QLabel* Label19;
    QLabel* Label20;

protected:
    // The names of the report's Empires.
    void FillSelector(SelectorRefill& refill) override;
    void ClearFigures() override;
    void SelectorChange() override { EmpireSelectorChange(); }
};
