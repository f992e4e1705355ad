// Dropping files on the main window, as from a file manager: one local file opens through
// the loading sequence of File > Open, with its results and error reports; anything else is
// refused while it is dragged and changes nothing. The drag events go to the main window's
// window, which hands them to the widget under the point (over the report view), as a
// desktop's drag does. Each function starts from the windows as start-up creates them, with
// no report loaded.
#include "ViewerTestSupport.h"

#include "Latin1.h"
#include "ReportHeader.h"
#include "ReportLines.h"
#include "ReportModel.h"
#include "ReportView.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QWindow>

#include <memory>
#include <string>

namespace {

const QString kExample = QStringLiteral(STARFOLD_EXAMPLES_DIR "/turn12.txt");
const QString kExampleCaption = QStringLiteral("Starfold : Tarn - Ixion - Turn 12");
const Qt::DropActions kFileManagerActions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

// A report whose third own planet has a word that is no number where Y stands.
const std::string kBadNumberReport = "Blind Nebrix game Vale Report for Oru, Turn 3\n"
                                     "Status of Players\n\n\n"
                                     "Oru 1 1 1 1\nPell 1 1 1 1\n\n"
                                     "Your Systems\n\n\n"
                                     "A 1 1 1 1 1 1 1 P 1 1 1\n"
                                     "B 2 1 1 1 1 1 1 P 1 1 1\n"
                                     "C 3 4 x1 1 1 1 1 P 1 1 1\n";

// What a drag over the report view and its drop came to.
struct DropSeen {
    bool enterAccepted = false;
    bool moveAccepted = false;
    bool dropAccepted = false;
    Qt::DropAction action = Qt::IgnoreAction;
    ErrorReportSeen error;
    // The application's override cursor each time the report view took a new text: the
    // shape, or -1 for none.
    QList<int> cursorWhileShowing;
};

// Drags `data` into the main window, moves it over the report view and drops it there;
// then runs the event loop until what the drop started is over, confirming an error report
// with OK.
DropSeen Drop(const QMimeData& data, Qt::DropActions actions = kFileManagerActions)
{
    DropSeen seen;
    QObject watch;
    QObject::connect(MainDlg->CurRpt, &TReportView::linesChanged, &watch, [&seen] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        seen.cursorWhileShowing.append(cursor ? int(cursor->shape()) : -1);
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->objectName() == QStringLiteral("ErrorReport")) {
            seen.error.shown = true;
            seen.error.text = box->text();
            seen.error.title = box->windowTitle();
            seen.error.icon = box->icon();
            seen.error.overrideCursor = QGuiApplication::overrideCursor() != nullptr;
            box->button(QMessageBox::Ok)->click();
        }
    });
    poll.start(10);

    QWindow* window = MainDlg->windowHandle();
    const QPoint centre = MainDlg->CurRpt->mapTo(MainDlg, MainDlg->CurRpt->rect().center());
    QDragEnterEvent enter(centre, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    seen.enterAccepted = enter.isAccepted();
    const QPoint further = centre + QPoint(5, 5);
    QDragMoveEvent move(further, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
    seen.moveAccepted = move.isAccepted();
    QDropEvent drop(further, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    seen.dropAccepted = drop.isAccepted();
    seen.action = drop.dropAction();

    // Posted after whatever the drop posted: once it has run, so has that.
    bool over = false;
    QMetaObject::invokeMethod(
        &watch, [&over] { over = true; }, Qt::QueuedConnection);
    if (!QTest::qWaitFor([&over] { return over; }))
        qWarning("the drop's work did not end");
    return seen;
}

std::unique_ptr<QMimeData> Urls(const QList<QUrl>& urls)
{
    auto data = std::make_unique<QMimeData>();
    data->setUrls(urls);
    return data;
}

// The file dialog's state, as File > Open would show it next.
QStringList DialogState()
{
    QFileDialog* dialog = MainDlg->OpenDialog1;
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    return {dialog->directory().absolutePath(), dialog->selectedNameFilter(),
        name ? name->text() : QStringLiteral("no name field")};
}

// Drops the example report, as the cases that start from a loaded report do first.
bool DropExample()
{
    const DropSeen seen = Drop(*Urls({QUrl::fromLocalFile(kExample)}));
    return seen.dropAccepted && !seen.error.shown && MainDlg->windowTitle() == kExampleCaption;
}

bool ReportCommandsEnabled()
{
    return MainDlg->Empires1->isEnabled() && MainDlg->GameInfo1->isEnabled()
        && MainDlg->ShipTypes1->isEnabled() && MainDlg->Systems1->isEnabled();
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
}

} // namespace

class ReportDropTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QStringList m_dialogState;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void init()
    {
        starfold::ResetReportModel();
        StartViewer();
        // A folder of the dialog's own, which no drop may change.
        MainDlg->OpenDialog1->setDirectory(m_dir.path());
        m_dialogState = DialogState();
    }
    void cleanup()
    {
        FreeForms();
        starfold::ResetReportModel();
    }

    void theViewLeavesDropsToTheWindow()
    {
        QVERIFY(MainDlg->acceptDrops());
        QVERIFY(!MainDlg->CurRpt->acceptDrops());
        QVERIFY(!MainDlg->CurRpt->viewport()->acceptDrops());
    }

    // Refused while dragged, and dropped anyway, changes nothing: no report, no error report.
    void refusedDrops_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("two files") << QStringLiteral("two files");
        QTest::newRow("a folder") << QStringLiteral("folder");
        QTest::newRow("a web address") << QStringLiteral("web");
        QTest::newRow("a file on another host") << QStringLiteral("host");
        QTest::newRow("text, no address") << QStringLiteral("text");
        QTest::newRow("no address at all") << QStringLiteral("none");
        QTest::newRow("a file offered for moving only") << QStringLiteral("move");
    }
    void refusedDrops()
    {
        QFETCH(QString, kind);
        const QUrl example = QUrl::fromLocalFile(kExample);
        std::unique_ptr<QMimeData> data;
        Qt::DropActions actions = kFileManagerActions;
        if (kind == QStringLiteral("two files")) {
            data = Urls({example, QUrl::fromLocalFile(STARFOLD_EXAMPLES_DIR "/turn13.txt")});
        } else if (kind == QStringLiteral("folder")) {
            data = Urls({QUrl::fromLocalFile(STARFOLD_EXAMPLES_DIR)});
        } else if (kind == QStringLiteral("web")) {
            data = Urls({QUrl(QStringLiteral("https://example.org/turn12.txt"))});
        } else if (kind == QStringLiteral("host")) {
            data = Urls({QUrl(QStringLiteral("file://elsewhere.example/reports/turn12.txt"))});
        } else if (kind == QStringLiteral("text")) {
            data = std::make_unique<QMimeData>();
            data->setText(kExample);
        } else if (kind == QStringLiteral("none")) {
            data = std::make_unique<QMimeData>();
        } else {
            data = Urls({example});
            actions = Qt::MoveAction;
        }
        const auto loads = starfold::ReportLoadCount();

        const DropSeen seen = Drop(*data, actions);
        QVERIFY(!seen.enterAccepted);
        QVERIFY(!seen.moveAccepted);
        QVERIFY(!seen.dropAccepted);
        QVERIFY(!seen.error.shown);
        QCOMPARE(seen.cursorWhileShowing, QList<int>());
        QCOMPARE(starfold::ReportLoadCount(), loads);
        QCOMPARE(MainDlg->windowTitle(), QStringLiteral("Starfold"));
        QVERIFY(MainDlg->CurRpt->Text().isEmpty());
        QCOMPARE(starfold::ReportLines().Count(), 0);
        QVERIFY(!ReportCommandsEnabled());
        QCOMPARE(DialogState(), m_dialogState);
    }

    // One local file, as a copy (the file stays where it was), through the whole loading
    // sequence under the wait cursor; the file dialog stays as it was.
    void aDroppedReportOpens()
    {
        const DropSeen seen = Drop(*Urls({QUrl::fromLocalFile(kExample)}));
        QVERIFY(seen.enterAccepted);
        QVERIFY(seen.moveAccepted);
        QVERIFY(seen.dropAccepted);
        QCOMPARE(seen.action, Qt::CopyAction);
        QVERIFY(!seen.error.shown);
        QCOMPARE(seen.cursorWhileShowing, QList<int>{Qt::WaitCursor});
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(MainDlg->windowTitle(), kExampleCaption);
        QVERIFY(ReportCommandsEnabled());
        QCOMPARE(MainDlg->focusWidget(), MainDlg->CurRpt);
        QCOMPARE(QByteArray::fromStdString(starfold::ReportLines().Text()), FileBytes(kExample));
        QCOMPARE(
            MainDlg->CurRpt->Text() + QLatin1Char('\n'), QString::fromLatin1(FileBytes(kExample)));
        QCOMPARE(starfold::Empires.Count(), 8);
        QCOMPARE(starfold::Systems[0].Name, "Ixhome");
        QCOMPARE(DialogState(), m_dialogState);
    }

    // Gone by the time it is dropped: the error report names it, and the view, the model
    // and the caption keep the report before.
    void aDroppedFileThatCannotBeReadChangesNothing()
    {
        QVERIFY(DropExample());
        const QString path = QDir(m_dir.path()).filePath(QStringLiteral("gone.txt"));
        const auto loads = starfold::ReportLoadCount();
        const QString text = MainDlg->CurRpt->Text();
        const DropSeen seen = Drop(*Urls({QUrl::fromLocalFile(path)}));
        QVERIFY(seen.dropAccepted);
        QVERIFY(seen.error.shown);
        QCOMPARE(seen.error.text, QStringLiteral("Cannot open file ") + path + QStringLiteral("."));
        QCOMPARE(seen.error.title, QStringLiteral("Starfold"));
        QCOMPARE(seen.error.icon, QMessageBox::Critical);
        QVERIFY(!seen.error.overrideCursor);
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(seen.cursorWhileShowing, QList<int>());
        QCOMPARE(starfold::ReportLoadCount(), loads);
        QCOMPARE(MainDlg->windowTitle(), kExampleCaption);
        QCOMPARE(MainDlg->CurRpt->Text(), text);
        QCOMPARE(starfold::GameName, "Tarn");
        QCOMPARE(starfold::Empires.Count(), 8);
        QCOMPARE(DialogState(), m_dialogState);
    }

    // A bad number stops the load where File > Open's stops: the view shows the new report,
    // the caption keeps the one before, the groups are still the earlier report's.
    void aDroppedReportWithABadNumber()
    {
        QVERIFY(DropExample());
        const auto groups = starfold::Groups.Count();
        QVERIFY(groups > 0);
        const QString path
            = WriteFile(QDir(m_dir.path()), QStringLiteral("bad.txt"), kBadNumberReport);
        const DropSeen seen = Drop(*Urls({QUrl::fromLocalFile(path)}));
        QVERIFY(seen.dropAccepted);
        QVERIFY(seen.error.shown);
        QCOMPARE(seen.error.text, QStringLiteral("'x1' is not a valid floating point value."));
        QCOMPARE(seen.cursorWhileShowing, QList<int>{Qt::WaitCursor});
        QVERIFY(!seen.error.overrideCursor);
        QCOMPARE(MainDlg->windowTitle(), kExampleCaption);
        QCOMPARE(
            MainDlg->CurRpt->Text() + QLatin1Char('\n'), QString::fromStdString(kBadNumberReport));
        QVERIFY(ReportCommandsEnabled());
        QCOMPARE(starfold::GameName, "Vale");
        QCOMPARE(starfold::Systems.Count(), 3);
        QCOMPARE(starfold::Groups.Count(), groups);
        QCOMPARE(DialogState(), m_dialogState);
    }
};

QTEST_MAIN(ReportDropTest)
#include "ReportDropTest.moc"
