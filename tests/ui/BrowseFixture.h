#pragma once

// Shared by the browse dialogs' tests: loading reports as File > Open does, activating a
// dialog as the user does, picking a selector entry, and answering error reports.

#include "BrowseDialog.h"
#include "ReportErrors.h"
#include "ReportHeader.h"
#include "ReportLines.h"
#include "ReportLoader.h"
#include "ReportModel.h"
#include "ReportText.h"
#include "TextGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTimer>
#include <QtTest>

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace browse {

using ::Report;

// Loads the report at `path` as File > Open does, through the model's LoadReport: the model
// adopts the file's lines (counting the load), then PrepareReport and ParseReport; once the
// model has taken the lines, every browse dialog is handed what the load left, completed or
// stopped, as the main window hands it. Gives the message of the error that stopped the load,
// or an empty text when it completed.
inline QString LoadPath(const std::string& path)
{
    const std::uint64_t loads = starfold::ReportLoadCount();
    QString message;
    try {
        starfold::LoadReport(starfold::CurrentReportModelToFill(), path);
    } catch (const starfold::ReportError& error) {
        message = QString::fromLatin1(
            error.Message().data(), static_cast<qsizetype>(error.Message().size()));
    }
    if (starfold::ReportLoadCount() != loads) {
        const auto loaded
            = std::make_shared<const starfold::ReportModel>(starfold::CurrentReportModel());
        for (QWidget* widget : QApplication::allWidgets()) {
            if (auto* dialog = qobject_cast<TBrowseDlg*>(widget))
                dialog->SetReport(loaded);
        }
    }
    return message;
}

// LoadPath of a report under tests/data.
inline QString LoadFile(const char* name)
{
    return LoadPath(std::string(STARFOLD_TEST_DATA_DIR) + "/" + name);
}

// LoadPath of a file that holds `text`.
inline QString LoadText(std::string_view text)
{
    QTemporaryFile file;
    if (!file.open() || file.write(text.data(), static_cast<qint64>(text.size())) < 0)
        return QStringLiteral("cannot write the report file");
    file.close();
    return LoadPath(QFile::encodeName(file.fileName()).toStdString());
}

// Makes window the application's active window, and waits until it is.
inline bool Activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitFor([&window] { return window.isActiveWindow(); });
}

// Picks the entry `name` as the user does: the selection moves, and the list emits
// activated, which only the user's picks emit.
inline bool Pick(QComboBox& box, const QString& name)
{
    const int index = box.findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    box.setCurrentIndex(index);
    emit box.activated(index);
    return true;
}

// Column col of a grid's rows below row 0.
inline QStringList Column(const TextGrid& grid, int col)
{
    QStringList cells;
    for (int row = 1; row < grid.RowCount(); ++row)
        cells << grid.Cells(col, row);
    return cells;
}

inline QStringList Entries(const QComboBox& box)
{
    QStringList entries;
    for (int i = 0; i < box.count(); ++i)
        entries << box.itemText(i);
    return entries;
}

// Answers every error report that opens, as the user's click on OK does, and keeps its
// text.
class ErrorReports : public QObject {
public:
    ErrorReports()
    {
        connect(&m_timer, &QTimer::timeout, this, &ErrorReports::Answer);
        m_timer.start(5);
    }

    QStringList Texts;

private:
    void Answer()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (box && box->isVisible() && box->objectName() == QLatin1String("ErrorReport")) {
                Texts << box->text();
                box->button(QMessageBox::Ok)->click();
            }
        }
    }

    QTimer m_timer;
};

// Activates `dialog` as the user does and waits for the error report that activation brings;
// then replays the activation Qt hands back to the dialog as the report closes (the offscreen
// platform activates no window by itself), which is no activation of the form, and leaves
// time for any further report to open. The caller checks what `reports` holds.
inline void ActivateThroughErrorReport(QWidget& dialog, ErrorReports& reports)
{
    const qsizetype before = reports.Texts.size();
    dialog.activateWindow();
    QTRY_VERIFY(reports.Texts.size() > before);
    QVERIFY(Activate(dialog));
    QTest::qWait(300);
}

} // namespace browse
