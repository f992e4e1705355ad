#pragma once

#include "FormDialog.h"

class QComboBox;
class QLabel;
class QPushButton;

// The ship type information dialog: the user picks a ship type of the loaded report, the
// player's own or another race's, and sees its owner, tech levels, mass, speed, effective
// shield and counts. Every figure is looked up afresh in ShipTypes at each activation and
// each pick; the dialog changes nothing.
class TShipTypeInfoDlg : public TFormDlg {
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
    // At the first activation after each load, refills the selector with the names of
    // ShipTypes when the report has the player's own ship types, and empties it otherwise
    // (keeping the selected name when it is still there, else selecting the first entry);
    // then runs ShipTypeSelectionChange.
    void FormActivate() override;

private:
    int m_filledAtLoad = -1;
};

extern TShipTypeInfoDlg* ShipTypeInfoDlg;
