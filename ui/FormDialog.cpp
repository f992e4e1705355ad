/*
 * Sorts out which window activations should run FormActivate. showEvent and ShowModeless leave a
 * mark in m_shown, and the next WindowActivate consumes it; without the mark, TActivationWatch
 * decides.
 */
#include "FormDialog.h"

#include "ActivationWatch.h"
#include "ErrorReport.h"

#include <QEvent>
#include <QKeyEvent>
#include <QShowEvent>

#include <utility>

TFormDlg::TFormDlg(QWidget* parent)
    : QDialog(parent)
{
    TActivationWatch::Instance();
}

bool TFormDlg::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate) {
        const bool shown = std::exchange(m_shown, false);
        TActivationWatch& watch = TActivationWatch::Instance();
        const bool returned = watch.IsReturnFromErrorReport(this);
        if (shown || (!returned && !watch.FromOutside()))
            Guarded([this] { FormActivate(); });
    }
    return handled;
}

void TFormDlg::ShowModeless()
{
    // An already active dialog may get no new activation, and a mark left over would make a later
    // return from another program count as a showing.
    if (!isActiveWindow())
        m_shown = true;
    show();
    raise();
    activateWindow();
}

void TFormDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore after minimizing.
    if (!event->spontaneous())
        m_shown = true;
}

void TFormDlg::keyPressEvent(QKeyEvent* event)
{
    // QDialog rejects, and so closes, on the cancel key (Escape).
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
