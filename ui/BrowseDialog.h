#pragma once

#include "FormDialog.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class SelectorRefill;

// A browse dialog: a selector of the loaded report's names and the figures of the name
// selected. At the first activation after each load, completed or stopped, the selector is
// refilled from the model (keeping the selected name when the new list has it, else
// selecting the first entry); every activation and every pick of the user's then runs the
// dialog's change handler. While the selector is empty, the dialog shows what it showed at
// creation instead: its value labels with their first texts, grids without rows below the
// header, and the rename and produce controls disabled.
class TBrowseDlg : public TFormDlg {
    Q_OBJECT
public:
    explicit TBrowseDlg(QWidget* parent = nullptr);

protected:
    // Makes `selector` the dialog's selector: the user's picks run SelectorChange, guarded.
    void UseSelector(QComboBox* selector);

    // Notes the value labels' texts at creation, which the dialog shows while nothing is
    // selected.
    void KeepCreationTexts(std::initializer_list<QLabel*> labels);

    // Returns the dialog's grids and controls to their state at creation; the labels are
    // the base's.
    virtual void ClearFigures() = 0;

    // Adds the model's names to the selector being refilled.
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
    // The load count at which the selector was filled last; none before the first fill.
    std::optional<std::uint64_t> m_filledAtLoad;
};
