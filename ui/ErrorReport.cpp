#include "ErrorReport.h"

#include "ReportErrors.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include <string_view>

namespace {

// The window that was active when the last error report opened, until the activation
// that Qt hands back to it has come, or another window has been activated.
QPointer<QWidget> g_returningTo;
QPointer<QMessageBox> g_openReport;

// Forgets the window to return to as soon as any other window (not the report itself)
// becomes active.
class ActivationWatcher : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && object->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(object);
            if (widget->isWindow() && widget != g_openReport && widget != g_returningTo)
                g_returningTo = nullptr;
        }
        return false;
    }
};

void WatchActivations()
{
    static ActivationWatcher* watcher = nullptr;
    if (!watcher) {
        watcher = new ActivationWatcher;
        watcher->setParent(qApp);
        qApp->installEventFilter(watcher);
    }
}

// A message with its control characters (a NUL of a report word among them) as the Control
// Pictures symbols, so that none of them is invisible or cuts the text short.
QString VisibleControls(QString message)
{
    for (QChar& c : message) {
        if (c.unicode() < 0x20)
            c = QChar(static_cast<char16_t>(0x2400 + c.unicode()));
        else if (c.unicode() == 0x7f)
            c = QChar(static_cast<char16_t>(0x2421));
    }
    return message;
}

} // namespace

void ShowErrorReport(const std::exception& error)
{
    WatchActivations();
    // A report error's whole message, a NUL in a report word included; what() ends at it.
    const auto* reportError = dynamic_cast<const starfold::ReportError*>(&error);
    const std::string_view text
        = reportError ? std::string_view(reportError->Message()) : std::string_view(error.what());
    const auto size = static_cast<qsizetype>(text.size());
    // Report words are 8-bit characters, one byte each; a file name is in the system's
    // own encoding.
    const bool isFileName = dynamic_cast<const starfold::FileOpenError*>(&error) != nullptr;
    const QString message = VisibleControls(isFileName ? QString::fromLocal8Bit(text.data(), size)
                                                       : QString::fromLatin1(text.data(), size));
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Starfold"), message + QLatin1Char('.'),
        QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ErrorReport"));
    // The report's text is the error's own message, never markup.
    box.setTextFormat(Qt::PlainText);
    g_returningTo = QApplication::activeWindow();
    g_openReport = &box;
    box.exec();
}

bool IsReturnFromErrorReport(QWidget* window)
{
    if (!window || window != g_returningTo)
        return false;
    g_returningTo = nullptr;
    return true;
}
