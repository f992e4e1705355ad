// The activations a real X server with a window manager delivers, which the headless
// platform cannot show: run by real-x.sh under Xvfb and openbox. xdotool moves between the
// windows as the user's clicks do; an xmessage window stands for another program.
#include "ViewerTestSupport.h"

#include "BrowseFixture.h"
#include "EmpireInfoDialog.h"
#include "GameInfoDialog.h"
#include "RealXSupport.h"

#include <QCheckBox>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <string>

namespace {

// Another program's window: an xmessage of its own process.
class XMessageProgram {
public:
    XMessageProgram()
    {
        m_process.start(QStringLiteral("xmessage"),
            {QStringLiteral("-title"), QStringLiteral("Other Program"),
                QStringLiteral("elsewhere")});
    }
    ~XMessageProgram()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    XMessageProgram(const XMessageProgram&) = delete;
    XMessageProgram& operator=(const XMessageProgram&) = delete;

    // The user goes to the other program; gives whether the application then has no active
    // window.
    bool Enter()
    {
        // Once its window is mapped; a window manager still taking the window over may refuse
        // the first activation, so it is asked again.
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (XDoTool({QStringLiteral("search"), QStringLiteral("--sync"),
                    QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                    QStringLiteral("^Other Program$"), QStringLiteral("windowactivate"),
                    QStringLiteral("--sync")})
                && QTest::qWaitFor([] { return !QApplication::activeWindow(); }, kActivationWait))
                return true;
        }
        return false;
    }

private:
    QProcess m_process;
};

} // namespace

class RealXActivation : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(m_dir.isValid());
        StartViewer();
    }
    void cleanupTestCase() { FreeForms(); }

    // Game Info: a box the user ticks stays ticked after a visit to another program.
    void comingBackToGameInfoIsNoActivation()
    {
        const QString report = WriteFile(QDir(m_dir.path()), QStringLiteral("plain"),
            "Blind Nebrix game Tarn Report for Ixion, Turn 12\n"
            "Status of Players\n\n\nIxion 1 1 1 1\n\n");
        QVERIFY(!OpenThroughDialog(report).shown);
        XMessageProgram other;
        QVERIFY(RunModal(
            GameInfoDlg, [] { MainDlg->GameInfo1->trigger(); },
            [&other] {
                // Closed however the checks end, or the command never returns.
                const auto closing = qScopeGuard([] { GameInfoDlg->close(); });
                QCOMPARE(TickedOptions(), QStringList());
                QTest::mouseClick(
                    GameInfoDlg->findChild<QCheckBox*>(QStringLiteral("Pedantic")), Qt::LeftButton);
                QVERIFY(other.Enter());
                QVERIFY(ActivateThroughTheWindowManager(*GameInfoDlg));
                QTest::qWait(300);
                QCOMPARE(TickedOptions(), QStringList({QStringLiteral("Pedantic")}));
            }));
    }

    // A browse dialog after a stopped load: its showing and each move to it from the main
    // window bring the error report once; coming back from another program and the report's
    // own closing bring none.
    void comingBackToABrowseDialogIsNoActivation()
    {
        QVERIFY(ActivateThroughTheWindowManager(*MainDlg));
        QVERIFY(
            !OpenThroughDialog(QStringLiteral(STARFOLD_TEST_DATA_DIR "/browse-tarn.txt")).shown);
        const QString stopped = WriteFile(QDir(m_dir.path()), QStringLiteral("stopped"),
            "Blind Nebrix game Tarn Report for Ixion, Turn 13\n"
            "Status of Players\n\n\nBroken 1.5 x 1 1\n");
        QVERIFY(OpenThroughDialog(stopped).shown);

        browse::ErrorReports reports;
        MainDlg->Empires1->trigger();
        QTRY_COMPARE(reports.Texts.size(), 1);
        QVERIFY(QTest::qWaitFor([] { return EmpireInfoDlg->isActiveWindow(); }, kActivationWait));
        QTest::qWait(500);
        QCOMPARE(reports.Texts.size(), 1);

        XMessageProgram other;
        QVERIFY(other.Enter());
        QVERIFY(ActivateThroughTheWindowManager(*EmpireInfoDlg));
        QTest::qWait(500);
        QCOMPARE(reports.Texts.size(), 1);

        QVERIFY(ActivateThroughTheWindowManager(*MainDlg));
        QVERIFY(ActivateThroughTheWindowManager(*EmpireInfoDlg));
        QTRY_COMPARE(reports.Texts.size(), 2);
        QTest::qWait(500);
        QCOMPARE(reports.Texts.size(), 2);
        QCOMPARE(reports.Texts.last(), QStringLiteral("List index out of bounds."));
        EmpireInfoDlg->close();
    }
};

QTEST_MAIN(RealXActivation)
#include "RealXActivation.moc"
