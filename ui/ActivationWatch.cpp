/*
 * Follows the activations of the program's windows through one event filter and keeps the state
 * from which FromOutside and IsReturnFromErrorReport answer. ErrorReportOpens has to come before
 * the report's activation, so that the filter knows which two windows leave the wait for the
 * return standing. Windows are held in QPointers, so a destroyed one reads as null.
 */
#include "ActivationWatch.h"

#include <QApplication>
#include <QEvent>

TActivationWatch::TActivationWatch()
    : m_activeWindow(QApplication::activeWindow())
{
}

TActivationWatch& TActivationWatch::Instance()
{
    // Owned by the application; a new application object gets a watch of its own.
    static QPointer<TActivationWatch> watch;
    if (!watch) {
        watch = new TActivationWatch;
        watch->setParent(qApp);
        qApp->installEventFilter(watch);
    }
    return *watch;
}

void TActivationWatch::ErrorReportOpens(QWidget* report, QWidget* window)
{
    m_openReport = report;
    m_returningTo = window;
}

bool TActivationWatch::IsReturnFromErrorReport(QWidget* window)
{
    if (!window || window != m_returningTo)
        return false;
    m_returningTo = nullptr;
    return true;
}

bool TActivationWatch::eventFilter(QObject* object, QEvent* event)
{
    if (!object->isWidgetType() || !static_cast<QWidget*>(object)->isWindow())
        return false;
    auto* window = static_cast<QWidget*>(object);
    if (event->type() == QEvent::WindowActivate) {
        // Must be read before the next line overwrites it: null means that no window of the
        // program was active.
        m_fromOutside = m_activeWindow.isNull();
        m_activeWindow = window;
        // Any other window's activation ends the wait for the return.
        if (window != m_openReport && window != m_returningTo)
            m_returningTo = nullptr;
    } else if (event->type() == QEvent::WindowDeactivate && window == m_activeWindow
        && !QApplication::activeWindow()) {
        // Not reached while another window of the program is active, so a switch between two of
        // them does not count as coming from outside.
        m_activeWindow = nullptr;
    }
    return false;
}
