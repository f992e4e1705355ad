#pragma once

#include "FormDialog.h"

#include <cstdint>
#include <optional>

class QComboBox;
class SelectorRefill;

// A browse dialog: a selector of the loaded report's names and the figures of the name
// selected. At the first activation after each load, completed or stopped, the selector is
// refilled from the model (keeping the selected name when the new list has it, else
// selecting the first entry); every activation and every pick of the user's then runs the
// dialog's change handler.
class TBrowseDlg : public TFormDlg {
    Q_OBJECT
public:
    explicit TBrowseDlg(QWidget* parent = nullptr);

protected:
    // Makes `selector` the dialog's selector: the user's picks run SelectorChange, guarded.
    void UseSelector(QComboBox* selector);

    // Adds the model's names to the selector being refilled.
    virtual void FillSelector(SelectorRefill& refill) = 0;

    // Shows what the selector selects.
    virtual void SelectorChange() = 0;

    void FormActivate() final;

private:
    QComboBox* m_selector = nullptr;
    // The load count at which the selector was filled last; none before the first fill.
    std::optional<std::uint64_t> m_filledAtLoad;
};
