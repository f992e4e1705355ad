#pragma once

#include "FormDialog.h"
#include "ReportHeader.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The game information dialog: the loaded report's game, race and turn and its 28 option
// flags as check boxes, set afresh each time the dialog is activated. Reads the model only.
class TGameInfoDlg : public TFormDlg {
    Q_OBJECT
public:
    explicit TGameInfoDlg(QWidget* parent = nullptr);

    // The label named GameName, which shows the model's GameName.
    QLabel* GameNameLabel;
    QLabel* Label1;
    QLabel* TurnNum;
    QLabel* Label3;
    QLineEdit* RaceName;
    QPushButton* Button1;
    QLabel* Label2;
    QLineEdit* Password;
    // One box per option, in the flag order of starfold::kOptionTable; each is named after
    // its flag (ShowOpts among them).
    std::array<QCheckBox*, 28> OptionBoxes{};

protected:
    // Shows GameName, RaceName and TurnNumber and ticks exactly the boxes whose flags are
    // set.
    void FormActivate() override;
};
