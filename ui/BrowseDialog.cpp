#include "BrowseDialog.h"

#include "BrowseControls.h"
#include "ErrorReport.h"
#include "ReportModel.h"

#include <QComboBox>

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

void TBrowseDlg::FormActivate()
{
    // The selector is filled from the lists of the report loaded last, once per load.
    const std::uint64_t loads = starfold::ReportLoadCount();
    if (m_filledAtLoad != loads) {
        m_filledAtLoad = loads;
        SelectorRefill refill(*m_selector);
        FillSelector(refill);
    }
    SelectorChange();
}
