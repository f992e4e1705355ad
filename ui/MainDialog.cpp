#include "MainDialog.h"

#include "AboutDialog.h"
#include "EmpireInfoDialog.h"
#include "ErrorReport.h"
#include "FindBar.h"
#include "FormInstances.h"
#include "GameInfoDialog.h"
#include "Latin1.h"
#include "ReportHeader.h"
#include "ReportLoader.h"
#include "ReportView.h"
#include "ShipDesignDialog.h"
#include "ShipTypeInfoDialog.h"
#include "SystemInfoDialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QSysInfo>
#include <QUrl>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

QAction* AddItem(QMenu* menu, const char* name, const char* caption, bool enabled = false)
{
    QAction* item = menu->addAction(QString::fromLatin1(caption));
    item->setObjectName(QString::fromLatin1(name));
    item->setEnabled(enabled);
    return item;
}

QAction* AddSeparator(QMenu* menu, const char* name)
{
    QAction* separator = menu->addSeparator();
    separator->setObjectName(QString::fromLatin1(name));
    return separator;
}

QMenu* AddMenu(QMenuBar* bar, const char* name, const char* caption)
{
    QMenu* menu = bar->addMenu(QString::fromLatin1(caption));
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

#ifdef Q_OS_WIN
// The family of the fixed-pitch face that the Windows build ships in fonts/ beside the
// program, registered for this process alone (nothing is installed or written); empty when
// the file is not there. Windows may have no fixed-pitch "Courier" at 11 pixels, and Qt's
// offscreen platform there knows no font but those registered.
QString ShippedFixedFamily()
{
    const int id = QFontDatabase::addApplicationFont(
        QCoreApplication::applicationDirPath() + QStringLiteral("/fonts/DejaVuSansMono.ttf"));
    return id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0);
}
#endif

// "Courier" at 11 pixels; where the system has no fixed-pitch face under that name, its
// own fixed-pitch font. On Windows, the face shipped beside the program, when it is there.
QFont ReportFont()
{
#ifdef Q_OS_WIN
    static const QString shipped = ShippedFixedFamily();
    if (!shipped.isEmpty()) {
        QFont font(shipped);
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
        font.setPixelSize(11);
        return font;
    }
#endif
    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(11);
    if (!QFontInfo(font).fixedPitch()) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPixelSize(11);
    }
    return font;
}

// A window title shows "[*]" only for a modified window; doubled, it shows as written.
QString TitleText(const std::string& value)
{
    return ToQString(value).replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}

// The application shows the wait cursor while one lives.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The local file that a drag carries, when it carries exactly one and that is no folder;
// otherwise an empty text. A file address may name this machine as its host.
QString DroppedFile(const QMimeData& data)
{
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return {};
    QUrl url = urls.constFirst();
    const QString host = url.host();
    if (!host.isEmpty() && host != QStringLiteral("localhost")
        && host != QSysInfo::machineHostName())
        return {};
    url.setHost(QString());
    QString path = url.toLocalFile();
    if (path.isEmpty() || QFileInfo(path).isDir())
        return {};
    return path;
}

// Accepts a drag of one local file as a copy, which leaves the file where it is, and refuses
// any other; gives whether it accepted.
bool AnswerDrag(QDropEvent* event)
{
    if (DroppedFile(*event->mimeData()).isEmpty() || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

} // namespace

TMainDlg::TMainDlg(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainDlg"));
    setWindowTitle(QStringLiteral("Starfold"));
    resize(435, 298);
    move(198, 114);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(MainMenu1);

    File1 = AddMenu(MainMenu1, "File1", "&File");
    Open1 = AddItem(File1, "Open1", "&Open", true);
    SaveOrders1 = AddItem(File1, "SaveOrders1", "&Save Orders");
    N1 = AddSeparator(File1, "N1");
    Exit1 = AddItem(File1, "Exit1", "&Exit", true);

    Reports1 = AddMenu(MainMenu1, "Reports1", "&Reports");
    Empires1 = AddItem(Reports1, "Empires1", "&Empires");
    Systems1 = AddItem(Reports1, "Systems1", "&Systems");
    Groups1 = AddItem(Reports1, "Groups1", "&Groups");
    ShipTypes1 = AddItem(Reports1, "ShipTypes1", "&Ship Types");
    Battles1 = AddItem(Reports1, "Battles1", "&Battles");
    Bombings1 = AddItem(Reports1, "Bombings1", "B&ombings");
    ShipProduction1 = AddItem(Reports1, "ShipProduction1", "&Ship Production");
    N2 = AddSeparator(Reports1, "N2");
    CurrentOrders1 = AddItem(Reports1, "CurrentOrders1", "&Current Orders");

    Tools1 = AddMenu(MainMenu1, "Tools1", "&Tools");
    Map1 = AddItem(Tools1, "Map1", "&Map");
    ShipDesign1 = AddItem(Tools1, "ShipDesign1", "&Ship Design");
    N3 = AddSeparator(Tools1, "N3");
    ManualEdit1 = AddItem(Tools1, "ManualEdit1", "Manual &Edit");

    Options1 = AddMenu(MainMenu1, "Options1", "&Options");
    GameInfo1 = AddItem(Options1, "GameInfo1", "&Game Info");

    Help1 = AddMenu(MainMenu1, "Help1", "&Help");
    HelpTopics1 = AddItem(Help1, "HelpTopics1", "&Help Topics");
    N4 = AddSeparator(Help1, "N4");
    About1 = AddItem(Help1, "About1", "&About", true);

    connect(Open1, &QAction::triggered, this, &TMainDlg::Open1Click);
    connect(Exit1, &QAction::triggered, this, &TMainDlg::Exit1Click);
    connect(Empires1, &QAction::triggered, this, &TMainDlg::Empires1Click);
    connect(Systems1, &QAction::triggered, this, &TMainDlg::Systems1Click);
    connect(ShipTypes1, &QAction::triggered, this, &TMainDlg::ShipTypes1Click);
    connect(ShipDesign1, &QAction::triggered, this, &TMainDlg::ShipDesign1Click);
    connect(GameInfo1, &QAction::triggered, this, &TMainDlg::GameInfo1Click);
    connect(About1, &QAction::triggered, this, &TMainDlg::About1Click);

    CurRpt = new TReportView(this);
    CurRpt->setObjectName(QStringLiteral("CurRpt"));
    CurRpt->setFont(ReportFont());
    FindBar1 = new TFindBar(CurRpt, this);
    FindBar1->setObjectName(QStringLiteral("FindBar1"));
    auto* pane = new QWidget(this);
    pane->setObjectName(QStringLiteral("ReportPane"));
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(CurRpt, 1);
    column->addWidget(FindBar1);
    setCentralWidget(pane);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(StatusBar1);

    // A report file dropped on the window opens.
    setAcceptDrops(true);

    OpenDialog1 = new QFileDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    // Widget based, with a plain edit field for the file name.
    OpenDialog1->setOption(QFileDialog::DontUseNativeDialog);
    OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);
    // Each entry shows its text, the part before the pattern that does the filtering. The
    // pattern *.* would hide every file without a dot in its name, so "All Files (*.*)"
    // filters with *.
    OpenDialog1->setOption(QFileDialog::HideNameFilterDetails);
    OpenDialog1->setNameFilters({QStringLiteral("All Files (*.*) (*)"),
        QStringLiteral("Blind Turn Files (*.txt) (*.txt)")});
    OpenDialog1->selectNameFilter(OpenDialog1->nameFilters().constFirst());
    // The name is typed into a plain edit field. The completion list the dialog would offer
    // there can outlive the dialog: shown again once the folder has been read, it stays on
    // the screen and takes the keys meant for the main window.
    if (auto* name = OpenDialog1->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setCompleter(nullptr);
}

void TMainDlg::Open1Click()
{
    Guarded([this] {
        // Each opening starts at "All Files (*.*)"; the folder stays where the user was.
        OpenDialog1->selectNameFilter(OpenDialog1->nameFilters().constFirst());
        if (OpenDialog1->exec() != QDialog::Accepted || OpenDialog1->selectedFiles().isEmpty())
            return;
        OpenReport(OpenDialog1->selectedFiles().constFirst());
    });
}

void TMainDlg::OpenReport(const QString& path)
{
    // Until the report is open or the load stops; an error report comes after it.
    const WaitCursor waiting;
    // Read into a store of its own first: a file that cannot be read changes nothing.
#ifdef Q_OS_WIN
    // The model names files in UTF-8 on Windows, whatever the code page.
    const QByteArray name = path.toUtf8();
#else
    const QByteArray name = QFile::encodeName(path);
#endif
    starfold::LineStore lines = starfold::LineStore::FromFile(name.toStdString());
    // The model takes the new lines and the view shows them; the report commands are enabled
    // once the header is read, before the tables are. The dialogs are handed the loaded report,
    // and refill their selectors from it at their next activation.
    bool adopted = false;
    try {
        starfold::LoadReportLines(starfold::CurrentReportModelToFill(), std::move(lines),
            {.LinesAdopted =
                    [this, &adopted] {
                        adopted = true;
                        CurRpt->SetLines(&starfold::ReportLines());
                        CurRpt->setFocus();
                    },
                .Prepared =
                    [this] {
                        for (QAction* command : {Empires1, GameInfo1, ShipTypes1, Systems1})
                            command->setEnabled(true);
                    }});
    } catch (...) {
        if (adopted)
            ShowLoadedReport();
        throw;
    }
    ShowLoadedReport();
    // The caption names the report the window now shows.
    setWindowTitle(QStringLiteral("Starfold : ") + TitleText(m_shown->GameName)
        + QStringLiteral(" - ") + TitleText(m_shown->RaceName) + QStringLiteral(" - Turn ")
        + TitleText(m_shown->TurnNumber));
}

void TMainDlg::ShowLoadedReport()
{
    // A copy of the model shares its records and lines, and keeps them as later loads leave
    // them.
    m_shown = std::make_shared<const starfold::ReportModel>(starfold::CurrentReportModel());
    for (TBrowseDlg* dialog :
        std::initializer_list<TBrowseDlg*>{EmpireInfoDlg, SystemInfoDlg, ShipTypeInfoDlg}) {
        if (dialog)
            dialog->SetReport(m_shown);
    }
    if (GameInfoDlg)
        GameInfoDlg->SetReport(m_shown);
}

void TMainDlg::Exit1Click()
{
    Guarded([this] { close(); });
}

void TMainDlg::Empires1Click()
{
    Guarded([] { Existing(EmpireInfoDlg, "EmpireInfoDlg").ShowModeless(); });
}

void TMainDlg::Systems1Click()
{
    Guarded([] { Existing(SystemInfoDlg, "SystemInfoDlg").ShowModeless(); });
}

void TMainDlg::ShipTypes1Click()
{
    Guarded([] { Existing(ShipTypeInfoDlg, "ShipTypeInfoDlg").ShowModeless(); });
}

void TMainDlg::ShipDesign1Click()
{
    Guarded([] { Existing(ShipDesignDlg, "ShipDesignDlg").exec(); });
}

void TMainDlg::GameInfo1Click()
{
    Guarded([] { Existing(GameInfoDlg, "GameInfoDlg").exec(); });
}

void TMainDlg::About1Click()
{
    Guarded([] { Existing(AboutBox, "AboutBox").exec(); });
}

void TMainDlg::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program; the dialogs that are open close with it.
    QMainWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    for (QDialog* dialog : findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
        if (dialog->isVisible())
            dialog->close();
    }
}

void TMainDlg::dragEnterEvent(QDragEnterEvent* event) { AnswerDrag(event); }

void TMainDlg::dragMoveEvent(QDragMoveEvent* event) { AnswerDrag(event); }

void TMainDlg::dropEvent(QDropEvent* event)
{
    if (!AnswerDrag(event))
        return;
    // Opened once the drop is over: the program it came from is not kept waiting while the
    // report loads or an error report is up.
    QMetaObject::invokeMethod(
        this,
        [this, path = DroppedFile(*event->mimeData())] { Guarded([&] { OpenReport(path); }); },
        Qt::QueuedConnection);
}
