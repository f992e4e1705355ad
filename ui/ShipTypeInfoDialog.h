#pragma once

#include "BrowseDialog.h"

class QComboBox;
class QLabel;
class QPushButton;

// The ship type information dialog: the user picks a ship type of the report it is handed,
// the player's own or another race's, and sees its owner, tech levels, mass, speed, effective
// shield and counts. Every figure is looked up afresh in that report's ShipTypes at each
// activation and each pick; the dialog changes nothing.
class TShipTypeInfoDlg : public TBrowseDlg {
    Q_OBJECT
public:
    explicit TShipTypeInfoDlg(QWidget* parent = nullptr);

    // Shows the selected ship type, only for a report with the player's own ship types.
    // Throws ListIndexError when the list's counter runs past its end (after a stopped load);
    // what was written before stays.
    void ShipTypeSelectionChange();

    QComboBox* ShipTypeSelection;
    QPushButton* RenameTypeBtn;
    QLabel* OwnerName;
    QLabel* DriveTech;
    QLabel* Attacks;
    QLabel* WeapTech;
    QLabel* ShieldTech;
    QLabel* CargoTech;
    QLabel* ShipMass;
    QLabel* Speed;
    QLabel* EffectShield;
    QLabel* BuiltToDate;
    QLabel* Existing;

protected:
    // The names of the report's ShipTypes when it has the player's own ship types; none
    // otherwise.
    void FillSelector(SelectorRefill& refill) override;
    void ClearFigures() override;
    void SelectorChange() override { ShipTypeSelectionChange(); }
};
