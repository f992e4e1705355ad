#pragma once

#include "FormDialog.h"
#include "ReportModel.h"

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class SelectorRefill;

// A browse dialog: a selector of the names of the report it is handed and the figures of the
// name selected. At the first activation after each handing, the selector is refilled from
// that report (keeping the selected name when the new list has it, else selecting the first
// entry); every activation and every pick of the user's then runs the dialog's change
// handler over it. Until then the selector and the grids keep showing the report they were
// filled from. While the selector is empty, the dialog shows what it showed at creation
// instead: its value labels with their first texts, grids without rows below the header, and
// the rename and produce controls disabled.
class TBrowseDlg : public TFormDlg {
    Q_OBJECT
public:
    explicit TBrowseDlg(QWidget* parent = nullptr);

    // Hands the dialog the report it reads from now on: a load's result, completed or
    // stopped. Before the first, it reads an empty report.
    void SetReport(std::shared_ptr<const starfold::ReportModel> report);

protected:
    // The report handed last.
    const starfold::ReportModel& Report() const { return *m_report; }

    // Makes `selector` the dialog's selector: the user's picks run SelectorChange, guarded.
    void UseSelector(QComboBox* selector);

    // Notes the value labels' texts at creation, which the dialog shows while nothing is
    // selected.
    void KeepCreationTexts(std::initializer_list<QLabel*> labels);

    // Returns the dialog's grids and controls to their state at creation; the labels are
    // the base's.
    virtual void ClearFigures() = 0;

    // Adds the names of Report() to the selector being refilled.
    virtual void FillSelector(SelectorRefill& refill) = 0;

    // Shows what the selector selects.
    virtual void SelectorChange() = 0;

    // Prepares what SelectorChange reads of the report, while the selector's names are being
    // sorted: reads the report and changes nothing of it, nor of the dialog.
    virtual void PrepareChange() { }

    void FormActivate() final;

private:
    void ShowCreationState();

    QComboBox* m_selector = nullptr;
    std::vector<std::pair<QLabel*, QString>> m_creationTexts;
    std::shared_ptr<const starfold::ReportModel> m_report
        = std::make_shared<const starfold::ReportModel>();
    // The report the selector was filled from last; none before the first fill.
    std::weak_ptr<const starfold::ReportModel> m_filledFrom;
};
