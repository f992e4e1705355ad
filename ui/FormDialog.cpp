#include "FormDialog.h"

#include "ErrorReport.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QShowEvent>

#include <utility>

namespace {

// The application's active window as the activations and deactivations went, and whether
// the activation being delivered came while the application had no active window: from
// another program.
QPointer<QWidget> g_activeWindow;
bool g_activationFromOutside = false;

// Runs before the windows see their activations: notes where each one came from.
class ActivationWatcher : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (!object->isWidgetType() || !static_cast<QWidget*>(object)->isWindow())
            return false;
        auto* window = static_cast<QWidget*>(object);
        if (event->type() == QEvent::WindowActivate) {
            g_activationFromOutside = g_activeWindow.isNull();
            g_activeWindow = window;
        } else if (event->type() == QEvent::WindowDeactivate && window == g_activeWindow
            && !QApplication::activeWindow()) {
            g_activeWindow = nullptr;
        }
        return false;
    }
};

void WatchActivations()
{
    static ActivationWatcher* watcher = nullptr;
    if (!watcher) {
        g_activeWindow = QApplication::activeWindow();
        watcher = new ActivationWatcher;
        watcher->setParent(qApp);
        qApp->installEventFilter(watcher);
    }
}

} // namespace

TFormDlg::TFormDlg(QWidget* parent)
    : QDialog(parent)
{
    WatchActivations();
}

bool TFormDlg::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate) {
        const bool shown = std::exchange(m_shown, false);
        const bool returned = IsReturnFromErrorReport(this);
        if (shown || (!returned && !g_activationFromOutside))
            Guarded([this] { FormActivate(); });
    }
    return handled;
}

void TFormDlg::ShowModeless()
{
    if (!isActiveWindow())
        m_shown = true;
    show();
    raise();
    activateWindow();
}

void TFormDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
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
