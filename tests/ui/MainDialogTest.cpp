// The main window and start-up, driven through the real menu commands and file dialog.
// Each function starts a run of the program of its own: the ten windows created afresh and
// the model as before any report was opened; any function runs alone as well as in order.
#include "ViewerTestSupport.h"

#include "BrowseFixture.h"

#include "AboutDialog.h"
#include "EmpireInfoDialog.h"
#include "FindBar.h"
#include "FleetInfoDialog.h"
#include "GameInfoDialog.h"
#include "GroupsInfoDialog.h"
#include "Latin1.h"
#include "ReportHeader.h"
#include "ReportLines.h"
#include "ReportModel.h"
#include "ReportView.h"
#include "ShipDesignDialog.h"
#include "ShipGroupInfoDialog.h"
#include "ShipTypeInfoDialog.h"
#include "SystemInfoDialog.h"

#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QFontInfo>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QWindow>

#include <memory>
#include <string>
#include <utility>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

using namespace std::string_literals;

namespace {

// The directory macro must expand to a string literal, because it is joined to the file name by
// literal concatenation before QStringLiteral sees it.
const QString kExample = QStringLiteral(STARFOLD_EXAMPLES_DIR "/turn12.txt");
const QString kExampleCaption = QStringLiteral("Starfold : Tarn - Ixion - Turn 12");

// Every menu item in menu order: its caption, whether it is enabled at start and after a
// report was opened.
struct MenuItem {
    // The object name of the menu's action. CheckMenus takes a leading N as the mark of a
    // separator, so a real item whose name began with N would be expected to be a separator line.
    const char* Name;
    // The text with its mnemonic ampersand, compared as it stands; a separator has an empty one.
    const char* Caption;
    // Separators are listed as true in both states, since an action that is a separator counts as
    // enabled unless someone disables it.
    bool AtStart;
    bool AfterOpening;
};

struct Menu {
    const char* Name;
    const char* Caption;
    std::vector<MenuItem> Items;
};

// Several entries are false in both columns, such as SaveOrders1, Groups1 and Map1: opening a
// report must leave them disabled. ShipDesign1 is one of them, which is why modalDialogs calls its
// handler directly instead of triggering the item.
const std::vector<Menu> kMenus = {
    {"File1", "&File",
        {{"Open1", "&Open", true, true}, {"SaveOrders1", "&Save Orders", false, false},
            {"N1", "", true, true}, {"Exit1", "&Exit", true, true}}},
    {"Reports1", "&Reports",
        {{"Empires1", "&Empires", false, true}, {"Systems1", "&Systems", false, true},
            {"Groups1", "&Groups", false, false}, {"ShipTypes1", "&Ship Types", false, true},
            {"Battles1", "&Battles", false, false}, {"Bombings1", "B&ombings", false, false},
            {"ShipProduction1", "&Ship Production", false, false}, {"N2", "", true, true},
            {"CurrentOrders1", "&Current Orders", false, false}}},
    {"Tools1", "&Tools",
        {{"Map1", "&Map", false, false}, {"ShipDesign1", "&Ship Design", false, false},
            {"N3", "", true, true}, {"ManualEdit1", "Manual &Edit", false, false}}},
    {"Options1", "&Options", {{"GameInfo1", "&Game Info", false, true}}},
    {"Help1", "&Help",
        {{"HelpTopics1", "&Help Topics", false, false}, {"N4", "", true, true},
            {"About1", "&About", true, true}}},
};

// Compares the menu bar with kMenus: menus, items in order, captions, separators, no
// shortcut keys, and each item's enabled state before or after an opening.
void CheckMenus(bool afterOpening)
{
    // A failing QCOMPARE or QVERIFY in this helper records the failure and returns from the helper
    // only. The test function that called it goes on with its next line.
    const QList<QAction*> bar = MainDlg->MainMenu1->actions();
    // The sizes are compared before the loop indexes the bar, so an absent menu ends as a failed
    // comparison and not as an index out of range. The same holds for the items of each menu
    // below.
    QCOMPARE(bar.size(), qsizetype(kMenus.size()));
    for (std::size_t m = 0; m < kMenus.size(); ++m) {
        // An action in the bar that opens no menu has a null menu(), so the pointer is checked
        // before it is used.
        QMenu* menu = bar[qsizetype(m)]->menu();
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QLatin1String(kMenus[m].Name));
        QCOMPARE(menu->title(), QLatin1String(kMenus[m].Caption));
        const QList<QAction*> items = menu->actions();
        QCOMPARE(items.size(), qsizetype(kMenus[m].Items.size()));
        for (qsizetype i = 0; i < items.size(); ++i) {
            const MenuItem& expected = kMenus[m].Items[std::size_t(i)];
            QAction* item = items[i];
            QCOMPARE(item->objectName(), QLatin1String(expected.Name));
            QCOMPARE(item->isSeparator(), expected.Name[0] == 'N');
            QCOMPARE(item->text(), QLatin1String(expected.Caption));
            QVERIFY(item->shortcut().isEmpty());
            // The item's name is passed as the failure message, because a plain check would not
            // tell which of the table's entries had the wrong state.
            QVERIFY2(item->isEnabled() == (afterOpening ? expected.AfterOpening : expected.AtStart),
                expected.Name);
        }
    }
}

// The report view's lines, as the text it gives out holds them.
QStringList ViewLines() { return MainDlg->CurRpt->Text().split(QLatin1Char('\n')); }

// Gives the model's lines in the form ViewLines has them, so that the two lists can be compared
// directly. Splitting an empty text at line feeds yields one empty string, not an empty list,
// hence the extra entry for a model without lines: both sides are then a list of one empty string.
QStringList ModelLines()
{
    QStringList lines;
    const starfold::LineStore& store = starfold::ReportLines();
    for (std::int64_t i = 0; i < store.Count(); ++i)
        lines.append(ToQString(store.Line(i)));
    if (lines.isEmpty())
        lines.append(QString()); // an empty document still has one empty block
    return lines;
}

// A report whose third own planet has a word that is no number where Y stands.
const std::string kBadNumberReport = "Blind Nebrix game Vale Report for Oru, Turn 3\n"
                                     "Status of Players\n\n\n"
                                     "Oru 1 1 1 1\nPell 1 1 1 1\n\n"
                                     "Your Systems\n\n\n"
                                     "A 1 1 1 1 1 1 1 P 1 1 1\n"
                                     "B 2 1 1 1 1 1 1 P 1 1 1\n"
                                     "C 3 4 <i>1%s</i> 1 1 1 1 P 1 1 1\n";
// The word holds a tag and a printf placeholder, so the text would come out changed if any step on
// its way used it as a format string or showed it as rich text.
const QString kBadNumberMessage
    = QStringLiteral("'<i>1%s</i>' is not a valid floating point value.");

// The application's override cursor each time the report view takes a new text: the
// shape, or -1 for none.
class CursorWhileShowing : public QObject {
public:
    // MainDlg must exist already, so an object of this class is made inside a test function, after
    // init has started the viewer, and before the opening it is to watch.
    CursorWhileShowing()
    {
        // The slot runs during the emit, as both objects live in one thread, so it samples the
        // cursor at the very moment the view changes. Passing this as the context ends the
        // connection with the object, while the view lives on until cleanup.
        connect(MainDlg->CurRpt, &TReportView::linesChanged, this, [this] {
            const QCursor* cursor = QGuiApplication::overrideCursor();
            m_shapes.append(cursor ? int(cursor->shape()) : -1);
        });
    }
    // There is one entry for each change of the view's text, in order. A comparison with a list of
    // one shape therefore also shows that an opening sets the text exactly once.
    const QList<int>& Shapes() const { return m_shapes; }

private:
    QList<int> m_shapes;
};

#ifdef Q_OS_WIN
// A file that this process holds open and shares with no one: it exists, and opening it again
// for reading fails.
class UnopenableFile {
public:
    explicit UnopenableFile(const QString& path)
    {
        _wsopen_s(&m_fd, reinterpret_cast<const wchar_t*>(path.utf16()),
            _O_CREAT | _O_EXCL | _O_RDWR | _O_BINARY, _SH_DENYRW, _S_IREAD | _S_IWRITE);
    }
    ~UnopenableFile()
    {
        if (m_fd >= 0)
            _close(m_fd);
    }
    UnopenableFile(const UnopenableFile&) = delete;
    UnopenableFile& operator=(const UnopenableFile&) = delete;
    bool Ready() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};
constexpr const char* kUnopenableRow = "a file open without sharing";
#else
// A Unix socket bound at a path: it exists, and opening it for reading fails.
class UnopenableFile {
public:
    explicit UnopenableFile(const QString& path)
        : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        if (m_fd >= 0 && std::size_t(name.size()) < sizeof address.sun_path) {
            std::copy(name.begin(), name.end(), address.sun_path);
            m_bound = ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        }
    }
    ~UnopenableFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    UnopenableFile(const UnopenableFile&) = delete;
    UnopenableFile& operator=(const UnopenableFile&) = delete;
    bool Ready() const { return m_bound; }

private:
    int m_fd;
    bool m_bound = false;
};
constexpr const char* kUnopenableRow = "a Unix socket";
#endif

} // namespace

class MainDialogTest : public QObject {
    Q_OBJECT

private:
    // Shared by the functions and deleted with the test object. Names are used again in it: two
    // functions write bad.txt, and each row of theCaption writes caption.txt. A test therefore
    // writes its file itself before opening it and does not count on what an earlier one left.
    QTemporaryDir m_dir;

private slots:
    // A failure here makes Qt Test skip the test functions, none of which could count on the
    // directory.
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    // The model is reset first, so that the windows are created over an empty one.
    void init()
    {
        starfold::ResetReportModel();
        StartViewer();
    }
    // Runs after a failed test too. The windows go before the model, since the view is given the
    // model's lines by address and must not outlive a change to them. After
    // aMissingWindowIsAnErrorReport this is the second call of FreeForms, made with the window
    // pointers already null.
    void cleanup()
    {
        FreeForms();
        starfold::ResetReportModel();
    }

    void startUpCreatesTheTenWindows()
    {
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Starfold"));
        QCOMPARE(qApp->property("helpFile").toString(), QStringLiteral("Starfold.hlp"));
        // Created in start-up order, the nine dialogs as the main window's children.
        const QList<QWidget*> created
            = {MainDlg, GameInfoDlg, AboutBox, SystemInfoDlg, ShipTypeInfoDlg, ShipGroupInfoDlg,
                ShipDesignDlg, EmpireInfoDlg, GroupsInfoDlg, FleetInfoDlg};
        const QStringList names = {"MainDlg", "GameInfoDlg", "AboutBox", "SystemInfoDlg",
            "ShipTypeInfoDlg", "ShipGroupInfoDlg", "ShipDesignDlg", "EmpireInfoDlg",
            "GroupsInfoDlg", "FleetInfoDlg"};
        // Direct children are listed in the order in which they were added to the parent, so this
        // list also shows the order of creation.
        QList<QDialog*> children = MainDlg->findChildren<QDialog*>(Qt::FindDirectChildrenOnly);
        // The file dialog is a QDialog child of the main window as well, but not one of the nine,
        // and would shift the positions compared below.
        children.removeOne(MainDlg->OpenDialog1);
        QCOMPARE(children.size(), 9);
        for (qsizetype i = 0; i < created.size(); ++i) {
            QVERIFY(created[i]);
            QCOMPARE(created[i]->objectName(), names[i]);
            // The main window is not its own child, so the window at position i stands at i - 1
            // among the children: GameInfoDlg is created[1] and children[0].
            if (i > 0) {
                QCOMPARE(children[i - 1], created[i]);
                QVERIFY(!created[i]->isVisible());
            }
        }
    }

    void mainWindowBeforeAnyReport()
    {
        QCOMPARE(MainDlg->windowTitle(), QStringLiteral("Starfold"));
        // QMainWindow creates an empty bar on demand when none was set, so a check for null would
        // prove nothing. Comparing the pointers shows that the program's own menu bar and status
        // bar are installed.
        QCOMPARE(MainDlg->menuBar(), MainDlg->MainMenu1);
        QCOMPARE(MainDlg->statusBar(), MainDlg->StatusBar1);
        QVERIFY(MainDlg->StatusBar1->currentMessage().isEmpty());
        // The view fills the window's middle; the find bar below it stays closed.
        QVERIFY(MainDlg->centralWidget()->isAncestorOf(MainDlg->CurRpt));
        QVERIFY(MainDlg->centralWidget()->isAncestorOf(MainDlg->FindBar1));
        QVERIFY(!MainDlg->FindBar1->isVisible());
        QVERIFY(MainDlg->CurRpt->Text().isEmpty());
        CheckMenus(false);
    }

    void reportViewIsFixedPitchAndUnwrapped()
    {
        auto* view = MainDlg->findChild<TReportView*>(QStringLiteral("CurRpt"));
        QVERIFY(view);
        QCOMPARE(view, MainDlg->CurRpt);
        QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // QFontInfo describes the font that was really matched on this machine, whereas the QFont
        // alone tells only what was asked for.
        QVERIFY(QFontInfo(view->font()).fixedPitch());
        QCOMPARE(view->font().pixelSize(), 11);
        // A line wider than the view is not wrapped but scrolls.
        const starfold::LineStore lines("line " + std::string(500, 'x'));
        view->SetLines(&lines);
        QCOMPARE(view->Lines().Count(), 1);
        // The line has 5 + 500 = 505 characters, and the scroll range allows one column more. With
        // 80 columns visible the maximum would be 505 + 1 - 80 = 426.
        QCOMPARE(view->horizontalScrollBar()->maximum(), 505 + 1 - view->VisibleColumns());
        // The view was given the address of a local store, which is destroyed when this function
        // returns, while the view lives until cleanup. It has to be pointed back at the model's
        // lines first.
        view->SetLines(&starfold::ReportLines());
    }

    // The view is read-only: typing, pasting (Ctrl+V, Shift+Insert, the middle button) and
    // dropping text change neither the view nor the model, wherever the caret stands and
    // whatever is selected.
    void nothingTypedPastedOrDroppedChangesTheReport()
    {
        QVERIFY(!OpenThroughDialog(kExample).shown);
        TReportView* view = MainDlg->CurRpt;
        const QString text = view->Text();
        const QStringList model = ModelLines();
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
        // The selection gives typing something to replace. It is made again before the single
        // keys, so that Backspace, Delete and Ctrl+X also start from a selection, whatever the
        // typed letters did to the first.
        view->Select(TReportView::Spot{2, 3}, TReportView::Spot{4, 1});
        QTest::keyClicks(view, QStringLiteral("xyz"));
        view->Select(TReportView::Spot{2, 3}, TReportView::Spot{4, 1});
        // The first pair is written out because the element type is deduced from it; the bare
        // braces after it could not supply one.
        for (const auto& [key, modifiers] :
            {std::pair{Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier},
                {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Tab, Qt::NoModifier},
                {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier},
                {Qt::Key_X, Qt::ControlModifier}, {Qt::Key_Z, Qt::ControlModifier}})
            QTest::keyClick(view, key, modifiers);
        QTest::mouseClick(view->viewport(), Qt::MiddleButton, {}, QPoint(30, 30));
        QMimeData dropped;
        dropped.setText(QStringLiteral("dropped"));
        const QPoint at = view->viewport()->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &dropped, Qt::LeftButton, {});
        QApplication::sendEvent(view->viewport(), &enter);
        QVERIFY(!enter.isAccepted());
        // In a real drag a widget that refused the enter event gets no drop. Here the drop is sent
        // all the same, so that the view's handling of it is tested apart from the refusal.
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &dropped, Qt::LeftButton, {});
        QApplication::sendEvent(view->viewport(), &drop);
        // Three comparisons, because each alone leaves a gap: the view against its earlier text,
        // the model against its earlier lines, and the view against the model.
        QCOMPARE(view->Text(), text);
        QCOMPARE(ModelLines(), model);
        QCOMPARE(ViewLines(), model);
        QVERIFY(!view->Text().contains(QStringLiteral("pasted")));
    }

    void fileDialogFiltersEveryFileFirst()
    {
        QFileDialog* dialog = MainDlg->OpenDialog1;
        // The child widgets looked up below by name belong to Qt's own dialog. A native dialog
        // would not give access to them.
        QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("All Files (*.*)"));
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QVERIFY(types);
        QCOMPARE(types->count(), 2);
        QCOMPARE(types->itemText(0), QStringLiteral("All Files (*.*)"));
        QCOMPARE(types->itemText(1), QStringLiteral("Blind Turn Files (*.txt)"));
        QCOMPARE(types->currentIndex(), 0);

        // "All Files (*.*)" lists files without a dot too; the other entry only *.txt.
        QTemporaryDir dir;
        QVERIFY(!WriteFile(QDir(dir.path()), QStringLiteral("turn12"), "x").isEmpty());
        QVERIFY(!WriteFile(QDir(dir.path()), QStringLiteral("turn11.txt"), "x").isEmpty());
        // The directory is set only after both files are written; the listing is still filled in
        // the background, so the checks below have to wait for it.
        dialog->setDirectory(dir.path());
        auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
        QVERIFY(list);
        // Reads the rows under the list's root index, that is, the entries of the shown folder
        // after filtering. The names are sorted so that the result does not depend on the order in
        // which the dialog shows them.
        const auto listed = [list] {
            QStringList names;
            for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
                names.append(list->model()->index(row, 0, list->rootIndex()).data().toString());
            names.sort();
            return names;
        };
        // QTRY_COMPARE calls listed() again and again until it matches or a time limit passes, as
        // both the reading of a folder and a change of filter take effect only while events are
        // processed.
        QTRY_COMPARE(listed(), QStringList({"turn11.txt", "turn12"}));
        dialog->selectNameFilter(dialog->nameFilters().at(1));
        QTRY_COMPARE(listed(), QStringList({"turn11.txt"}));
        // Going back to the first filter shows that the file without a dot was only hidden and is
        // listed again.
        dialog->selectNameFilter(dialog->nameFilters().at(0));
        QTRY_COMPARE(listed(), QStringList({"turn11.txt", "turn12"}));
    }

    // Each opening starts at the first filter, whatever the user chose the time before; the
    // folder stays.
    void theFileDialogStartsAtAllFilesEachTime()
    {
        QFileDialog* dialog = MainDlg->OpenDialog1;
        QTemporaryDir dir;
        // RunModal gets the command that opens the dialog and the steps to take while it is open.
        // This first round leaves behind what the second one examines: another folder and the
        // second filter, with the dialog rejected.
        QVERIFY(RunModal(
            dialog, [] { MainDlg->Open1->trigger(); },
            [&] {
                dialog->setDirectory(dir.path());
                dialog->selectNameFilter(dialog->nameFilters().at(1));
                QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("Blind Turn Files (*.txt)"));
                dialog->reject();
            }));
        QVERIFY(RunModal(
            dialog, [] { MainDlg->Open1->trigger(); },
            [&] {
                // Closed however the checks end, or the command never returns.
                const auto closing = qScopeGuard([dialog] { dialog->reject(); });
                QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("All Files (*.*)"));
                auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                QVERIFY(types);
                // The combo box is checked as well as selectedNameFilter(), because it is what the
                // user sees.
                QCOMPARE(types->currentIndex(), 0);
                QCOMPARE(QDir(dialog->directory()), QDir(dir.path()));
            }));
        QCOMPARE(MainDlg->windowTitle(), QStringLiteral("Starfold"));
    }

    void cancellingChangesNothing()
    {
        // The second argument makes the helper cancel the dialog, so the example file is offered
        // but not opened.
        const ErrorReportSeen error = OpenThroughDialog(kExample, true);
        QVERIFY(!error.shown);
        QCOMPARE(MainDlg->windowTitle(), QStringLiteral("Starfold"));
        QVERIFY(MainDlg->CurRpt->Text().isEmpty());
        QCOMPARE(starfold::ReportLines().Count(), 0);
        CheckMenus(false);
    }

    void aFileThatCannotBeReadChangesNothing_data()
    {
        QTest::addColumn<bool>("unopenable");
        QTest::newRow(kUnopenableRow) << true;
        QTest::newRow("removed after it was chosen") << false;
    }
    void aFileThatCannotBeReadChangesNothing()
    {
        QFETCH(bool, unopenable);
        QString path;
        std::unique_ptr<UnopenableFile> held;
        QObject remover;
        if (unopenable) {
            path = QDir(m_dir.path()).filePath(QStringLiteral("socket-report"));
            held = std::make_unique<UnopenableFile>(path);
            QVERIFY(held->Ready());
        } else {
            path = WriteFile(QDir(m_dir.path()), QStringLiteral("gone.txt"), kBadNumberReport);
            connect(MainDlg->OpenDialog1, &QFileDialog::fileSelected, &remover,
                [](const QString& file) { QFile::remove(file); });
        }
        const ErrorReportSeen error = OpenThroughDialog(path);
        QVERIFY(error.shown);
        QCOMPARE(error.text, QStringLiteral("Cannot open file ") + path + QStringLiteral("."));
        QCOMPARE(error.title, QStringLiteral("Starfold"));
        QCOMPARE(error.icon, QMessageBox::Critical);
        QCOMPARE(error.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(error.format, Qt::PlainText);
        QVERIFY(!error.overrideCursor);
        QVERIFY(!QGuiApplication::overrideCursor());
        // Nothing was opened yet, and still nothing is.
        QCOMPARE(MainDlg->windowTitle(), QStringLiteral("Starfold"));
        QVERIFY(MainDlg->CurRpt->Text().isEmpty());
        QCOMPARE(starfold::ReportLines().Count(), 0);
        QVERIFY(starfold::GameName.empty());
        CheckMenus(false);
    }

    void aBadNumberInTheFirstReport()
    {
        const QString path
            = WriteFile(QDir(m_dir.path()), QStringLiteral("bad.txt"), kBadNumberReport);
        const CursorWhileShowing cursor;
        const ErrorReportSeen error = OpenThroughDialog(path);
        QVERIFY(error.shown);
        // The wait cursor while the report loaded, gone before the error report came.
        QCOMPARE(cursor.Shapes(), QList<int>{Qt::WaitCursor});
        QVERIFY(!error.overrideCursor);
        QVERIFY(!QGuiApplication::overrideCursor());
        // The word is the report's own, shown as it stands: no format, no markup.
        QCOMPARE(error.text, kBadNumberMessage);
        QCOMPARE(error.format, Qt::PlainText);
        QCOMPARE(MainDlg->windowTitle(), QStringLiteral("Starfold"));
        // The text the view gives out has no break after its last line, while the report ends with
        // one, so it is added before the comparison.
        QCOMPARE(
            MainDlg->CurRpt->Text() + QLatin1Char('\n'), QString::fromStdString(kBadNumberReport));
        // The menu items are enabled although the reading stopped half-way: the report's lines are
        // loaded and its header is in the model, only the caption was not set.
        CheckMenus(true);
        QCOMPARE(starfold::GameName, "Vale");
    }

    void openingAReport()
    {
        const CursorWhileShowing cursor;
        const ErrorReportSeen error = OpenThroughDialog(kExample);
        QVERIFY(!error.shown);
        QCOMPARE(cursor.Shapes(), QList<int>{Qt::WaitCursor});
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(MainDlg->windowTitle(), kExampleCaption);
        CheckMenus(true);
        QCOMPARE(MainDlg->focusWidget(), MainDlg->CurRpt);
        QFile file(kExample);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compares bytes, line breaks included, so the model must give back the file unaltered and
        // not merely the same lines.
        QCOMPARE(QByteArray::fromStdString(starfold::ReportLines().Text()), file.readAll());
        QCOMPARE(ViewLines(), ModelLines());
        QCOMPARE(starfold::Empires.Count(), 8);
        QCOMPARE(starfold::Systems[0].Name, "Ixhome");
    }

    // The error report shows the whole message, also past a NUL in the report's word, and
    // the NUL as a visible symbol.
    void aBadWordWithANulIsShownWhole()
    {
        std::string report = "Blind Nebrix game Vale Report for Oru, Turn 3\n"
                             "Status of Players\n\n\n"
                             "Oru 1 1 1 1\nPell 1 1 1 1\n\n"
                             "Your Systems\n\n\n"
                             "A 1 1 1 1 1 1 1 P 1 1 1\n"
                             "B 2 1 2.4";
        report += '\0';
        report += "5 1 1 1 1 P 1 1 1\n";
        const QString path = WriteFile(QDir(m_dir.path()), QStringLiteral("nul-byte.txt"), report);
        const ErrorReportSeen error = OpenThroughDialog(path);
        QVERIFY(error.shown);
        QCOMPARE(error.text,
            QStringLiteral("'2.4") + QChar(0x2400)
                + QStringLiteral("5' is not a valid floating point value."));
    }

    void aBadNumberAfterAReport()
    {
        QVERIFY(!OpenThroughDialog(kExample).shown);
        // Taken from the example and required to be more than zero, or the comparison at the end
        // could not tell kept groups from groups that never were.
        const auto groups = starfold::Groups.Count();
        QVERIFY(groups > 0);
        const QString path
            = WriteFile(QDir(m_dir.path()), QStringLiteral("bad.txt"), kBadNumberReport);
        const ErrorReportSeen error = OpenThroughDialog(path);
        QCOMPARE(error.text, kBadNumberMessage);
        // The view shows the new report, the caption still the previous one.
        QCOMPARE(MainDlg->windowTitle(), kExampleCaption);
        QCOMPARE(ViewLines(), ModelLines());
        QCOMPARE(ViewLines().constFirst(),
            QStringLiteral("Blind Nebrix game Vale Report for Oru, Turn 3"));
        CheckMenus(true);
        // The model: the steps up to the failing table are the new report's, the groups
        // are still the previous report's.
        QCOMPARE(starfold::GameName, "Vale");
        // Two players make four empires: the browse dialog test shows the same two names followed
        // by Uninhabited and Unknown.
        QCOMPARE(starfold::Empires.Count(), 4);
        // The new report has no ship type table, so zero means that the previous report's types
        // are no longer there.
        QCOMPARE(starfold::ShipTypes.Count(), 0);
        // The third planet is counted although its line holds the bad number: it is added and
        // named before that number is read, and it stays when the reading stops.
        QCOMPARE(starfold::Systems.Count(), 3);
        QCOMPARE(starfold::Systems[2].Name, "C");
        QCOMPARE(starfold::Groups.Count(), groups);
    }

    void theCaption_data()
    {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<QString>("caption");
        QTest::newRow("header") << QByteArray("Blind Nebrix game Tarn Report for Ixion, Turn 12\n")
                                << QStringLiteral("Starfold : Tarn - Ixion - Turn 12");
        // With no words to take, the three values are empty and only the fixed parts of the
        // caption remain, with their spaces.
        QTest::newRow("empty file") << QByteArray() << QStringLiteral("Starfold :  -  - Turn ");
        // The caption takes words by position: the fourth is the game, the seventh the race
        // without its comma, the ninth the turn. In a normal header these are Tarn, Ixion and 12;
        // here they are Game, Race and 7.
        QTest::newRow("no header: the first line's words")
            << QByteArray("a b c Game e f Race, h 7\nsecond line\n")
            << QStringLiteral("Starfold : Game - Race - Turn 7");
        // Qt replaces [*] in a window title by the modified mark, an ampersand can mark a
        // mnemonic, and tags can be taken for rich text. The byte e9 is the Latin-1 letter that
        // must arrive as U+00E9.
        QTest::newRow("characters Qt gives a meaning")
            << QByteArray("Blind Nebrix game [*]T&rn Report for <b>Ixion</b>, Turn 1\xe9\n")
            << QStringLiteral("Starfold : [*]T&rn - <b>Ixion</b> - Turn 1\u00e9");
    }
    void theCaption()
    {
        QFETCH(QByteArray, report);
        QFETCH(QString, caption);
        // The view is given its length explicitly, so the bytes are passed on by count and not up
        // to a terminator; for the empty row that is a length of zero.
        const QString path = WriteFile(QDir(m_dir.path()), QStringLiteral("caption.txt"),
            std::string_view(report.constData(), std::size_t(report.size())));
        QVERIFY(!OpenThroughDialog(path).shown);
        // windowTitle() would return the text as it was set, before Qt replaces the [*]
        // placeholder. The native window's title is the text after that step.
        QCOMPARE(MainDlg->windowHandle()->title(), caption);
        CheckMenus(true);
    }

    void theViewShowsTheModelsLines()
    {
        // CRLF, lone CR and LF breaks, NUL, tabs and every byte above 127, no final break.
        std::string bytes = "first\r\nsecond\rthird\n\r\nnul\0byte\ttab\r\n\r"s;
        // In Latin-1 each of these bytes is one character, from U+0080 to U+00FF. None may act as
        // a line break, not even 0x85, which Unicode counts as one.
        for (int c = 128; c < 256; ++c)
            bytes.push_back(char(c));
        bytes += "\r\rlast";
        const QString path = WriteFile(QDir(m_dir.path()), QStringLiteral("bytes.txt"), bytes);
        const ErrorReportSeen error = OpenThroughDialog(path);
        QVERIFY2(!error.shown, qPrintable(error.text));
        // The nine lines are first, second, third, an empty one, the one with the NUL, another
        // empty one, the 128 high bytes, a third empty one and last. CR followed by LF counts as
        // one break, while each lone CR counts as its own.
        QCOMPARE(starfold::ReportLines().Count(), 9);
        QCOMPARE(ViewLines(), ModelLines());
        // The length is given because the text would otherwise end at the NUL: 3 + 1 + 4 + 1 + 3 =
        // 12 characters.
        QCOMPARE(ViewLines().at(4), QString::fromLatin1("nul\0byte\ttab", 12));
        QCOMPARE(ViewLines().at(6).size(), 128);
        QCOMPARE(ViewLines().at(6).front(), QChar(0x80));
        QCOMPARE(ViewLines().at(6).back(), QChar(0xff));
    }

    // Each opening shows the new report from its top, caret at the start, nothing selected,
    // the view focused: also after scrolling, selecting and finding in the previous one.
    void eachOpeningShowsTheTop()
    {
        QVERIFY(!OpenThroughDialog(kExample).shown);
        TReportView* view = MainDlg->CurRpt;
        QVERIFY(view->verticalScrollBar()->maximum() > 0);
        MainDlg->FindBar1->Open();
        MainDlg->FindBar1->FindText->setText(QStringLiteral("Ixhome"));
        QVERIFY(MainDlg->FindBar1->FindPrevious()); // wraps to the last one, near the end
        // These checks make sure that the view really is away from its starting state; otherwise
        // the second opening would have nothing to undo and the test would pass without proving
        // anything.
        QVERIFY(view->TopLine() > 0);
        QVERIFY(view->HasSelection());
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
        QVERIFY(!OpenThroughDialog(kExample).shown);
        QCOMPARE(view->TopLine(), 0);
        QCOMPARE(view->LeftColumn(), 0);
        // A default Spot is the start of the text.
        QCOMPARE(view->Caret(), TReportView::Spot{});
        QVERIFY(!view->HasSelection());
        QCOMPARE(MainDlg->focusWidget(), view);
        MainDlg->FindBar1->Close();
    }

    void modelessDialogs_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Empires") << "Empires1"
                                 << "EmpireInfoDlg";
        QTest::newRow("Systems") << "Systems1"
                                 << "SystemInfoDlg";
        QTest::newRow("Ship Types") << "ShipTypes1"
                                    << "ShipTypeInfoDlg";
    }
    void modelessDialogs()
    {
        QFETCH(QString, command);
        QFETCH(QString, dialog);
        // The rows hold object names, so the menu action and its dialog are found as children of
        // the main window without a separate test for each pair.
        auto* item = MainDlg->findChild<QAction*>(command);
        auto* window = MainDlg->findChild<QDialog*>(dialog);
        QVERIFY(item && window);
        QVERIFY(!OpenThroughDialog(kExample).shown);
        item->trigger(); // returns at once
        QVERIFY(window->isVisible());
        QVERIFY(!window->isModal());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(WaitActive(window));
        // Escape does not close it, wherever the focus is.
        QTest::keyClick(window, Qt::Key_Escape);
        // Sent once to the window and once to the widget with the focus, because a key goes to the
        // focused widget first and could be handled there differently. QDialog by itself closes on
        // Escape, so the dialogs must override that.
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
        QVERIFY(window->isVisible());
        // The main window takes input beside it; the command brings it back to the front.
        MainDlg->activateWindow();
        QVERIFY(WaitActive(MainDlg));
        // The dialog is still visible but no longer active, so this run of the command has to
        // activate it and not merely show it.
        item->trigger();
        QVERIFY(QTest::qWaitFor([window] { return window->isActiveWindow(); }));
        window->close();
        QVERIFY(!window->isVisible());
    }

    // Every opening, also one that stops at a bad number, makes the browse dialogs offer the
    // new report's names at their next activation.
    void browseDialogsOfferTheNewReportAfterEachOpening()
    {
        QTemporaryDir dir;
        const std::string players = "Blind Nebrix game Vale Report for Oru, Turn 3\n"
                                    "Status of Players\n\n\nOru 1 1 1 1\nPell 1 1 1 1\n\n"s;
        const QString complete = WriteFile(QDir(dir.path()), QStringLiteral("vale"), players);
        // The player table is whole and the error comes only in the ship type table after it, so
        // the new empires are in the model when the reading stops.
        const QString stopped = WriteFile(QDir(dir.path()), QStringLiteral("vale-stopped"),
            "Blind Nebrix game Wold Report for Quen, Turn 4\n"
            "Status of Players\n\n\nQuen 1 1 1 1\nRask 1 1 1 1\n\n"
            "Your Ship Types\n\n\nDrone 1 0 0 0 0 1 x\n"s);
        auto* selector = EmpireInfoDlg->findChild<QComboBox*>(QStringLiteral("EmpireSelector"));
        QVERIFY(selector);
        QVERIFY(!OpenThroughDialog(kExample).shown);
        MainDlg->Empires1->trigger();
        QVERIFY(WaitActive(EmpireInfoDlg));
        // Establishes that the selector was filled from the example, so that the shorter lists
        // below are real replacements.
        QVERIFY(browse::Entries(*selector).contains(QStringLiteral("Korvath")));

        MainDlg->activateWindow();
        QVERIFY(WaitActive(MainDlg));
        // The dialog stays open during the opening. It is the command after it, by activating the
        // dialog, that brings the new names in.
        QVERIFY(!OpenThroughDialog(complete).shown);
        MainDlg->Empires1->trigger();
        QVERIFY(WaitActive(EmpireInfoDlg));
        QCOMPARE(
            browse::Entries(*selector), QStringList({"Oru", "Pell", "Uninhabited", "Unknown"}));

        MainDlg->activateWindow();
        QVERIFY(WaitActive(MainDlg));
        QVERIFY(OpenThroughDialog(stopped).shown); // 'x' is no number
        MainDlg->Empires1->trigger();
        QVERIFY(WaitActive(EmpireInfoDlg));
        QCOMPARE(
            browse::Entries(*selector), QStringList({"Quen", "Rask", "Uninhabited", "Unknown"}));
        EmpireInfoDlg->close();
    }

    // A dialog left open over File > Open goes on showing the report it was filled from,
    // painted and picked from, while a pick reads the new one; its next activation refills it.
    void anOpenDialogShowsTheReportItWasFilledFromUntilActivated()
    {
        QTemporaryDir dir;
        const QString players = WriteFile(QDir(dir.path()), QStringLiteral("vale"),
            "Blind Nebrix game Vale Report for Oru, Turn 3\n"
            "Status of Players\n\n\nOru 1 1 1 1\nPell 1 1 1 1\n\n"s);
        QVERIFY(!OpenThroughDialog(kExample).shown);
        MainDlg->Systems1->trigger();
        QVERIFY(WaitActive(SystemInfoDlg));
        QVERIFY(browse::Pick(*SystemInfoDlg->SystemSelector, QStringLiteral("Ixhome")));
        // Taken before the second opening, to be compared after it. The checks that follow make
        // sure that the lists are not empty, as two empty lists would match whatever happened.
        const QStringList entries = browse::Entries(*SystemInfoDlg->SystemSelector);
        const QStringList types = browse::Column(*SystemInfoDlg->GroupGrid, 2);
        const QString owner = SystemInfoDlg->OwnerName->text();
        QVERIFY(entries.contains(QStringLiteral("Ixhome")));
        QVERIFY(!types.isEmpty());
        QCOMPARE(owner, QStringLiteral("Ixion"));

        MainDlg->activateWindow();
        QVERIFY(WaitActive(MainDlg));
        QVERIFY(!OpenThroughDialog(players).shown);
        QVERIFY(SystemInfoDlg->isVisible());
        QCOMPARE(browse::Entries(*SystemInfoDlg->SystemSelector), entries);
        QCOMPARE(browse::Column(*SystemInfoDlg->GroupGrid, 2), types);
        // grab() makes the dialog paint itself completely, so its drawing code runs after the
        // model it was filled from has been replaced.
        QVERIFY(!SystemInfoDlg->grab().isNull());

        // Ixhome is no system of the new report: the figures stay, the groups are gone.
        QVERIFY(browse::Pick(*SystemInfoDlg->SystemSelector, QStringLiteral("Ixhome")));
        QCOMPARE(SystemInfoDlg->OwnerName->text(), owner);
        QCOMPARE(SystemInfoDlg->GroupGrid->RowCount(), 1);
        QVERIFY(!SystemInfoDlg->RenamePlanetBtn->isEnabled());

        MainDlg->Systems1->trigger();
        QVERIFY(WaitActive(SystemInfoDlg));
        // The players report lists no systems, so the refilled selector is empty, and the owner
        // label shows its own name as text instead of the old owner.
        QCOMPARE(SystemInfoDlg->SystemSelector->count(), 0);
        QCOMPARE(SystemInfoDlg->OwnerName->text(), QStringLiteral("OwnerName"));
        SystemInfoDlg->close();
    }

    void modalDialogs_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Game Info") << "GameInfo1"
                                   << "GameInfoDlg";
        QTest::newRow("About") << "About1"
                               << "AboutBox";
        QTest::newRow("Ship Design") << "ShipDesign1"
                                     << "ShipDesignDlg";
    }
    void modalDialogs()
    {
        QFETCH(QString, command);
        QFETCH(QString, dialog);
        auto* item = MainDlg->findChild<QAction*>(command);
        auto* window = MainDlg->findChild<QDialog*>(dialog);
        QVERIFY(item && window);
        QVERIFY(!OpenThroughDialog(kExample).shown);
        // A modeless dialog is open beside the main window, so that the modal one is also tested
        // with another window of the program on the screen.
        EmpireInfoDlg->show();
        QVERIFY(WaitActive(MainDlg));
        // Set only when the command has come back. Reading it as false while the dialog is open
        // proves that the command blocks, and as true afterwards that closing the dialog released
        // it.
        bool returned = false;
        const bool ran = RunModal(
            window,
            [&] {
                // Ship Design stays disabled; its handler still shows the window modally.
                if (item->isEnabled())
                    item->trigger();
                else
                    MainDlg->ShipDesign1Click();
                returned = true;
            },
            [&] {
                // The command waits, and the other windows take no input.
                QVERIFY(!returned);
                QCOMPARE(QApplication::activeModalWidget(), window);
                QCOMPARE(window->windowModality(), Qt::ApplicationModal);
                // Ends the dialog's own event loop. Without it the command would not return and
                // RunModal would wait on.
                window->close();
            });
        QVERIFY(ran);
        QVERIFY(returned);
        QVERIFY(!window->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        EmpireInfoDlg->close();
        QVERIFY(WaitActive(MainDlg));
    }

    void closingTheMainWindowEndsTheProgram()
    {
        QVERIFY(!OpenThroughDialog(kExample).shown);
        MainDlg->Empires1->trigger();
        MainDlg->Systems1->trigger();
        QVERIFY(EmpireInfoDlg->isVisible() && SystemInfoDlg->isVisible());
        // Queued now and delivered once exec() below is running, because quitting has an effect
        // only on a running event loop.
        QTimer::singleShot(0, MainDlg->Exit1, &QAction::trigger);
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // If Exit fails to end the program, this ends the loop after ten seconds with code 1, so
        // the comparison with 0 fails instead of the test hanging. The timer is local and cannot
        // fire in a later function.
        connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        watchdog.start(10000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!MainDlg->isVisible());
        QVERIFY(!EmpireInfoDlg->isVisible());
        QVERIFY(!SystemInfoDlg->isVisible());
    }

    // After FreeForms a main window of its own finds no dialogs: each command that shows one
    // brings an error report naming it, and the program goes on.
    void aMissingWindowIsAnErrorReport()
    {
        FreeForms();
        QVERIFY(!MainDlg && !EmpireInfoDlg && !AboutBox);
        // A local window, so it is gone before cleanup runs. It does not set MainDlg, which the
        // check above found null.
        TMainDlg window;
        window.show();
        // The handlers are called through member pointers, not through the menu, because with no
        // report opened most of these items are disabled and triggering them would do nothing.
        const std::pair<void (TMainDlg::*)(), const char*> commands[]
            = {{&TMainDlg::Empires1Click, "EmpireInfoDlg"},
                {&TMainDlg::Systems1Click, "SystemInfoDlg"},
                {&TMainDlg::ShipTypes1Click, "ShipTypeInfoDlg"},
                {&TMainDlg::ShipDesign1Click, "ShipDesignDlg"},
                {&TMainDlg::GameInfo1Click, "GameInfoDlg"}, {&TMainDlg::About1Click, "AboutBox"}};
        for (const auto& [command, name] : commands) {
            QString shown;
            // The handler does not return while its error report is open, so the answer has to
            // come from a timer that runs in the report's event loop. It repeats, since the box
            // may not be up at the first tick.
            QTimer answer;
            connect(&answer, &QTimer::timeout, [&shown] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                // Only a box with this name is answered. If none appears, the text stays empty and
                // the comparison below fails.
                if (box && box->objectName() == QStringLiteral("ErrorReport")) {
                    shown = box->text();
                    box->button(QMessageBox::Ok)->click();
                }
            });
            answer.start(10);
            (window.*command)();
            QCOMPARE(shown,
                QStringLiteral("The window ") + QLatin1String(name)
                    + QStringLiteral(" does not exist."));
        }
    }
};

// Supplies main(), which creates the application object and runs the class. The .moc file is
// included after it because a class with Q_OBJECT defined in a source file needs its generated
// code in the same file.
QTEST_MAIN(MainDialogTest)
#include "MainDialogTest.moc"
