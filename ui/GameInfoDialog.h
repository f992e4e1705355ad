#pragma once

#include "FormDialog.h"
#include "ReportHeader.h"

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The game information dialog: the game, race and turn of the report it is handed and its 28
// option flags as check boxes, set afresh each time the dialog is activated. Reads the report
// only.
class TGameInfoDlg : public TFormDlg {
    Q_OBJECT
public:
    explicit TGameInfoDlg(QWidget* parent = nullptr);

    // Hands the dialog the report it shows from its next activation on: a load's result,
    // completed or stopped. Before the first, it shows an empty report.
    void SetReport(std::shared_ptr<const starfold::ReportModel> report);

    // The label named GameName, which shows the report's GameName.
    QLabel* GameNameLabel;
    QLabel* Label1;
    QLabel* TurnNum;
    QLabel* Label3;
    // The edit field named RaceName, which shows the report's RaceName.
    QLineEdit* RaceNameEdit;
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

private:
    std::shared_ptr<const starfold::ReportModel> m_report
        = std::make_shared<const starfold::ReportModel>();
};
