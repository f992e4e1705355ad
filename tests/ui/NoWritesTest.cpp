// A whole session with the viewer, as a user has it: start, open the example report
// through the file dialog, show every dialog the menu offers, and exit through File > Exit.
// It creates no file of its own, so that tests/ui/no-writes.sh can run it under strace and
// prove that the viewer writes nothing.
#include "ViewerTestSupport.h"

#include "AboutDialog.h"
#include "GameInfoDialog.h"

class NoWritesTest : public QObject {
    Q_OBJECT

private slots:
    void aSession()
    {
        StartViewer();
        const ErrorReportSeen error
            = OpenThroughDialog(QStringLiteral(STARFOLD_EXAMPLES_DIR "/turn12.txt"));
        QVERIFY2(!error.shown, qPrintable(error.text));
        QCOMPARE(MainDlg->windowTitle(), QStringLiteral("Starfold : Tarn - Ixion - Turn 12"));
        for (QWidget* modal :
            {static_cast<QWidget*>(GameInfoDlg), static_cast<QWidget*>(AboutBox)}) {
            QAction* command = modal == GameInfoDlg ? MainDlg->GameInfo1 : MainDlg->About1;
            QVERIFY(RunModal(
                modal, [command] { command->trigger(); }, [modal] { modal->close(); }));
        }
        for (QAction* command : {MainDlg->Empires1, MainDlg->Systems1, MainDlg->ShipTypes1})
            command->trigger();
        QTimer::singleShot(0, MainDlg->Exit1, &QAction::trigger);
        QCOMPARE(QApplication::exec(), 0);
        // Deleting the windows deletes the file dialog, where Qt saves its settings.
        FreeForms();
    }
};

QTEST_MAIN(NoWritesTest)
#include "NoWritesTest.moc"
