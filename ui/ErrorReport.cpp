#include "ErrorReport.h"

#include "ActivationWatch.h"
#include "ReportErrors.h"

#include <QApplication>
#include <QMessageBox>

#include <string_view>

namespace {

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
    TActivationWatch::Instance().ErrorReportOpens(&box, QApplication::activeWindow());
    box.exec();
}
