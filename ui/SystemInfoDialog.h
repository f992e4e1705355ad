#pragma once

#include "BrowseDialog.h"

class QComboBox;
class QLabel;
class QPushButton;
class TextGrid;

// The system information dialog: the user picks a planet of the report it is handed and sees
// its number, owner, position, figures and stockpiles, and the groups of ships at it. Every
// figure is looked up afresh in that report's lists at each activation and each pick; the
// dialog changes nothing.
class TSystemInfoDlg : public TBrowseDlg {
    Q_OBJECT
public:
    explicit TSystemInfoDlg(QWidget* parent = nullptr);

    // Writes the group grid's header row; nothing else ever writes row 0.
    void FormCreate();

    // Shows the selected planet's figures and the groups located at it, by its name or by its
    // number as Identify shows it. Throws ListIndexError when a list's counter runs past its
    // end (after a stopped load); what was written before stays.
    void SystemSelectorChange();

    QComboBox* SystemSelector;
    QLabel* Identify;
    QLabel* OwnerName;
    QLabel* SystemX;
    QLabel* SystemY;
    QLabel* Size;
    QLabel* Population;
    QLabel* Industry;
    QLabel* Resources;
    QLabel* Colonists;
    QLabel* Capital;
    QLabel* Material;
    QPushButton* RenamePlanetBtn;
    QComboBox* ProduceSelect;
    TextGrid* GroupGrid;

protected:
    // The names of the report's Systems.
    void FillSelector(SelectorRefill& refill) override;
    void ClearFigures() override;
    void SelectorChange() override { SystemSelectorChange(); }
    // The index of the groups at each location.
    void PrepareChange() override;
};
