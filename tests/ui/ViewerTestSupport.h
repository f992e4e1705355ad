#pragma once

// Helpers for the viewer's tests: the windows created as start-up creates them, and the
// real commands driven through their modal windows from a timer, as a user would.

#include "Forms.h"
#include "GameInfoDialog.h"
#include "MainDialog.h"
#include "StartUp.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string_view>

// Creates the ten windows as start-up does and shows the main window.
inline void StartViewer()
{
    InitializeApplication();
    CreateForms();
    MainDlg->show();
    MainDlg->activateWindow();
    QVERIFY(QTest::qWaitFor([] { return MainDlg->isActiveWindow(); }));
}

// Waits for a window's own activation (qWaitForWindowActive returns as soon as the parent
// of a dialog is active).
inline bool WaitActive(QWidget* window)
{
    return QTest::qWaitFor([window] {
        if (window->isVisible() && !window->isActiveWindow())
            window->activateWindow();
        return window->isVisible() && window->isActiveWindow();
    });
}

// Runs `command`, which shows `window` modally; once the window is up and active,
// `inspect` runs (and closes it, or the command never returns). Returns whether `inspect`
// ran.
inline bool RunModal(
    QWidget* window, const std::function<void()>& command, const std::function<void()>& inspect)
{
    bool ran = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (ran || !window->isVisible())
            return;
        if (!window->isActiveWindow()) {
            window->activateWindow();
            return;
        }
        ran = true;
        inspect();
    });
    poll.start(10);
    command();
    return ran;
}

// What the error report showed, if it came up.
struct ErrorReportSeen {
    bool shown = false;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::TextFormat format = Qt::AutoText;
    // Whether the application still showed an override cursor (the wait cursor) over it.
    bool overrideCursor = false;
};

// File > Open through the real file dialog: the name typed, key by key, into its focused
// edit field and Enter pressed (or Escape, to cancel). Typed keys, unlike a text set at
// once, replace the previous choice that the dialog still has selected in its list. Confirms an
// error report, if one comes up, with OK.
inline ErrorReportSeen OpenThroughDialog(const QString& path, bool cancel = false)
{
    ErrorReportSeen seen;
    bool chosen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QFileDialog* dialog = MainDlg->OpenDialog1;
        if (!chosen && dialog->isVisible()) {
            // Typed as a user types: into the focused edit field of the active dialog.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            if (!dialog->isActiveWindow()) {
                dialog->activateWindow();
                return;
            }
            if (!name->hasFocus()) {
                name->setFocus();
                return;
            }
            chosen = true;
            name->selectAll();
            QTest::keyClicks(name, path);
            // The name field is a plain edit field: typing pops up no list.
            const bool popup = QApplication::activePopupWidget() != nullptr;
            QTest::keyClick(name, cancel ? Qt::Key_Escape : Qt::Key_Return);
            QVERIFY(!popup);
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->objectName() == QStringLiteral("ErrorReport")) {
            seen.shown = true;
            seen.text = box->text();
            seen.title = box->windowTitle();
            seen.icon = box->icon();
            seen.buttons = box->standardButtons();
            seen.format = box->textFormat();
            seen.overrideCursor = QGuiApplication::overrideCursor() != nullptr;
            box->button(QMessageBox::Ok)->click();
        }
    });
    poll.start(10);
    MainDlg->Open1->trigger();
    return seen;
}

// The names of Game Info's ticked boxes, sorted.
inline QStringList TickedOptions()
{
    QStringList names;
    for (QCheckBox* box : GameInfoDlg->findChildren<QCheckBox*>()) {
        if (box->isChecked())
            names.append(box->objectName());
    }
    names.sort();
    return names;
}

// Writes bytes to a file and gives its path.
inline QString WriteFile(const QDir& dir, const QString& name, std::string_view bytes)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return file.fileName();
}
