// File > Open on a real X server with a window manager, typed with real key events: run by
// real-x.sh under Xvfb and openbox. Nothing of the file dialog outlives its closing: no
// popup stays on the screen, and no key meant for the main window or the next dialog goes
// to the closed one.
#include "ViewerTestSupport.h"

#include "RealXSupport.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

// The application's visible popup windows (menus, completion lists), by class name.
QStringList VisiblePopups()
{
    QStringList popups;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Popup)
            popups.append(QString::fromLatin1(window->metaObject()->className()));
    }
    return popups;
}

QLineEdit* NameField()
{
    return MainDlg->OpenDialog1->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// Starts a shell script of xdotool commands, with `text` as its $1, and gives at once: the
// keys arrive while the application runs its event loop, as a user's do.
void StartTyping(QProcess& script, const QString& commands, const QString& text)
{
    script.start(
        QStringLiteral("sh"), {QStringLiteral("-c"), commands, QStringLiteral("sh"), text});
}

} // namespace

class RealXFileDialog : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(m_dir.isValid());
        // Two reports whose names begin alike, in a folder below the dialog's: typing the
        // path offers entries to complete it with.
        QDir dir(m_dir.path());
        QVERIFY(dir.mkdir(QStringLiteral("examples")));
        for (const char* name : {"turn12.txt", "turn13.txt"}) {
            QVERIFY(QFile::copy(QStringLiteral(STARFOLD_EXAMPLES_DIR "/") + QLatin1String(name),
                dir.filePath(QStringLiteral("examples/") + QLatin1String(name))));
        }
        StartViewer();
        MainDlg->OpenDialog1->setDirectory(m_dir.path());
    }
    void cleanupTestCase() { FreeForms(); }

    // Alt+F, O; the path typed; Enter; then Alt+F, O once more. The report opens, no popup
    // stays, and the second dialog's name field holds the first choice, no stray key.
    void typedPathThenEnterLeavesNothingBehind()
    {
        QVERIFY(ActivateThroughTheWindowManager(*MainDlg));
        const QString typed = QStringLiteral("examples/turn12.txt");
        QProcess keys;
        int openings = 0;
        bool inspected = false;
        QString captionBetween;
        QStringList popupsBetween;
        QString nameAtSecond;
        QElapsedTimer second;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            QFileDialog* dialog = MainDlg->OpenDialog1;
            if (!dialog->isVisible() || !dialog->isActiveWindow())
                return;
            if (openings == 0) {
                openings = 1;
                // The path, Enter; a pause, in which a popup left behind would show; Alt+F, O.
                StartTyping(keys,
                    QStringLiteral("xdotool type --delay 60 \"$1\"; sleep 0.5; xdotool key Return;"
                                   " sleep 1.5; xdotool key alt+f; sleep 0.5; xdotool key o"),
                    typed);
                return;
            }
            if (openings == 1 && keys.state() == QProcess::NotRunning) {
                openings = 2;
                second.start();
                return;
            }
            // Late keys would have arrived by now.
            if (openings == 2 && second.elapsed() > 1000 && !inspected) {
                inspected = true;
                nameAtSecond = NameField()->text();
                dialog->reject();
            }
        });
        // The first dialog closes before the second opens: what stays on screen in between.
        connect(MainDlg->OpenDialog1, &QDialog::finished, &poll, [&] {
            if (openings == 1) {
                QTimer::singleShot(1200, &poll, [&] {
                    captionBetween = MainDlg->windowTitle();
                    popupsBetween = VisiblePopups();
                });
            }
        });
        poll.start(20);
        QVERIFY(XDoTool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("300"),
            QStringLiteral("alt+f"), QStringLiteral("o")}));
        const bool reopened = QTest::qWaitFor([&] { return inspected; }, 15000);
        keys.waitForFinished();
        QCOMPARE(captionBetween, QStringLiteral("Starfold : Tarn - Ixion - Turn 12"));
        QCOMPARE(popupsBetween, QStringList());
        QVERIFY2(reopened, qPrintable(QStringLiteral("openings seen: %1").arg(openings)));
        QCOMPARE(nameAtSecond, typed);
        QCOMPARE(VisiblePopups(), QStringList());
    }
};

QTEST_MAIN(RealXFileDialog)
#include "RealXFileDialog.moc"
