#include "BrowseDialog.h"

#include "ErrorReport.h"
#include "ReportModel.h"
#include "SelectorRefill.h"

#include <QComboBox>
#include <QLabel>

TBrowseDlg::TBrowseDlg(QWidget* parent)
    : TFormDlg(parent)
{
}

void TBrowseDlg::UseSelector(QComboBox* selector)
{
    m_selector = selector;
    connect(
        m_selector, &QComboBox::activated, this, [this] { Guarded([this] { SelectorChange(); }); });
}

void TBrowseDlg::KeepCreationTexts(std::initializer_list<QLabel*> labels)
{
    for (QLabel* label : labels)
        m_creationTexts.emplace_back(label, label->text());
}

void TBrowseDlg::ShowCreationState()
{
    for (const auto& [label, text] : m_creationTexts)
        label->setText(text);
    ClearFigures();
}

void TBrowseDlg::FormActivate()
{
    // The selector is filled from the lists of the report loaded last, once per load.
    const std::uint64_t loads = starfold::ReportLoadCount();
    if (m_filledAtLoad != loads) {
        m_filledAtLoad = loads;
        try {
            SelectorRefill refill(*m_selector);
            FillSelector(refill);
            PrepareChange();
        } catch (...) {
            if (m_selector->count() == 0)
                ShowCreationState();
            throw;
        }
    }
    if (m_selector->count() == 0)
        ShowCreationState();
    else
        SelectorChange();
}
