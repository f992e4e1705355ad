// starfold-screens: starts the viewer as the program does, opens a report through the real
// File > Open command and its file dialog, finds a name with the find bar, shows each
// dialog through its menu command and saves a PNG picture of every window. For the README;
// scripts/screenshots runs it under Xvfb. Usage: starfold-screens REPORT OUTDIR
#include "AboutDialog.h"
#include "EmpireInfoDialog.h"
#include "FindBar.h"
#include "Forms.h"
#include "GameInfoDialog.h"
#include "MainDialog.h"
#include "ReportView.h"
#include "ShipTypeInfoDialog.h"
#include "StartUp.h"
#include "SystemInfoDialog.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

QString g_outDir;

[[noreturn]] void Fail(const QString& message)
{
    std::fprintf(stderr, "starfold-screens: %s\n", qPrintable(message));
    std::exit(1);
}

void Save(QWidget* window, const QString& name)
{
    const QString path = QDir(g_outDir).filePath(name + QStringLiteral(".png"));
    if (!window->grab().save(path))
        Fail(QStringLiteral("cannot write ") + path);
    std::printf("%s\n", qPrintable(path));
}

// Waits in the event loop until the window is shown and active (without a window manager
// nothing activates a new window by itself), then runs `then`.
void WhenActive(QWidget* window, std::function<void()> then)
{
    auto* poll = new QTimer(qApp);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(poll, &QTimer::timeout, [=] {
        if (window->isVisible() && !window->isActiveWindow())
            window->activateWindow();
        if (window->isVisible() && window->isActiveWindow()) {
            poll->deleteLater();
            QApplication::processEvents();
            then();
        } else if (started->elapsed() > 10000) {
            Fail(window->objectName() + QStringLiteral(" did not come up"));
        }
    });
    poll->start(50);
}

// Runs a modal command; its window is saved and closed once it is up.
void ShowModal(QAction* command, QWidget* window, const QString& name)
{
    WhenActive(window, [=] {
        Save(window, name);
        window->close();
    });
    command->trigger();
}

void ShowModeless(QAction* command, QWidget* window, const QString& name)
{
    command->trigger();
    QElapsedTimer waited;
    waited.start();
    while (!window->isActiveWindow() && waited.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    Save(window, name);
    window->close();
}

// Sizes the main window as a reader does to read the report: wide enough for its widest
// line (no horizontal scrolling left), so the header and the tables show whole, and about
// thirty lines high. The window's first size is for the program's start; the pictures show
// it as it is used.
void SizeForReading()
{
    const TReportView* view = MainDlg->CurRpt;
    const int rows = 30;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const int hidden = view->horizontalScrollBar()->maximum();
        const int taller = std::max(0, rows - view->VisibleLines());
        if (hidden == 0 && taller == 0)
            return;
        MainDlg->resize(MainDlg->width() + static_cast<int>(std::ceil(hidden * view->CellWidth())),
            MainDlg->height() + taller * view->LineHeight());
        QApplication::processEvents();
    }
    Fail(QStringLiteral("the main window did not take the size for reading"));
}

void TakePictures(const QString& report)
{
    // The file dialog: the report's name typed into its edit field, then accepted.
    WhenActive(MainDlg->OpenDialog1, [report] {
        auto* name = MainDlg->OpenDialog1->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name)
            Fail(QStringLiteral("the file dialog has no name field"));
        MainDlg->OpenDialog1->setDirectory(QFileInfo(report).absolutePath());
        name->setText(QFileInfo(report).fileName());
        QApplication::processEvents();
        Save(MainDlg->OpenDialog1, QStringLiteral("open-dialog"));
        // Accepts as the Open button does (QFileDialog::accept checks the name).
        static_cast<QDialog*>(MainDlg->OpenDialog1)->accept();
    });
    MainDlg->Open1->trigger();
    if (!MainDlg->windowTitle().startsWith(QStringLiteral("Starfold : ")))
        Fail(QStringLiteral("the report did not load"));
    SizeForReading();
    Save(MainDlg, QStringLiteral("main-window"));

    // The find bar below the report, a planet's name found in the systems table.
    TFindBar* find = MainDlg->FindBar1;
    find->Open();
    find->FindText->setText(QStringLiteral("Ixhome"));
    find->FindNext();
    QApplication::processEvents();
    Save(MainDlg, QStringLiteral("find-bar"));
    find->Close();

    ShowModal(MainDlg->GameInfo1, GameInfoDlg, QStringLiteral("game-information"));
    ShowModal(MainDlg->About1, AboutBox, QStringLiteral("about"));
    ShowModeless(MainDlg->Empires1, EmpireInfoDlg, QStringLiteral("empire-information"));
    ShowModeless(MainDlg->Systems1, SystemInfoDlg, QStringLiteral("system-information"));
    ShowModeless(MainDlg->ShipTypes1, ShipTypeInfoDlg, QStringLiteral("ship-type-information"));
    QApplication::quit();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fputs("usage: starfold-screens REPORT OUTDIR\n", stderr);
        return 2;
    }
    const QString report = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    g_outDir = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(g_outDir))
        Fail(QStringLiteral("cannot create ") + g_outDir);

    InitializeApplication();
    CreateForms();
    MainDlg->show();
    WhenActive(MainDlg, [report] { TakePictures(report); });
    const int result = QApplication::exec();
    FreeForms();
    return result;
}
