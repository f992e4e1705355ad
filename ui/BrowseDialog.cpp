/*
 * Keeps a browse dialog's selector in step with the report it was handed. SetReport only stores
 * the report; the next FormActivate sees that it differs from the one last filled from, refills
 * the selector and then runs SelectorChange, or ShowCreationState if there are no names.
 * UseSelector must be called before the first activation, which dereferences the selector.
 */
#include "BrowseDialog.h"

#include "ErrorReport.h"
#include "SelectorRefill.h"

#include <QComboBox>
#include <QLabel>

TBrowseDlg::TBrowseDlg(QWidget* parent)
    : TFormDlg(parent)
{
}

void TBrowseDlg::SetReport(std::shared_ptr<const starfold::ReportModel> report)
{
    m_report = std::move(report);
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
    // The selector is filled from the lists of the report handed last, once per handing.
    if (m_filledFrom.lock() != m_report) {
        // Noted before the fill, so a fill that throws is not repeated at the next activation with
        // the same report.
        m_filledFrom = m_report;
        try {
            SelectorRefill refill(*m_selector);
            FillSelector(refill);
            PrepareChange();
        } catch (...) {
            // With no names left to select, the old figures must go before the exception moves on
            // and skips the code below.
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
