#include "FormDialog.h"

#include "ErrorReport.h"

#include <QEvent>

bool TFormDlg::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate && !IsReturnFromErrorReport(this))
        Guarded([this] { FormActivate(); });
    return handled;
}
