// starfold-dialog-bench: times the viewer's dialogs on a large report, offscreen. After File >
// Open of the report in the real main window: the first showing of Reports > Empires, Systems,
// Ship Types and Options > Game Info, a step of each browse dialog's selector to the next
// entry, the second showing of each without a new load, and the memory the dialogs add once
// all are shown, each against its target; then File > Open of the report again with the
// dialogs open.
//
//   starfold-dialog-bench generate FILE RACES  writes the generated report of about 17 MB with
//                                              RACES races
//   starfold-dialog-bench run FILE             the timings
#include "GenerateReport.h"

#include "BrowseDialog.h"
#include "EmpireInfoDialog.h"
#include "Forms.h"
#include "GameInfoDialog.h"
#include "MainDialog.h"
#include "ReportModel.h"
#include "ShipTypeInfoDialog.h"
#include "StartUp.h"
#include "SystemInfoDialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

int Usage()
{
    std::fputs("usage: starfold-dialog-bench generate FILE RACES | run FILE\n", stderr);
    return 2;
}

int Generate(const std::string& path, int races)
{
    const std::string text = starfold::bench::GenerateReport(starfold::bench::SameSizeShape(races));
    std::ofstream(path, std::ios::binary)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
    std::printf("%s: %zu bytes, %lld lines\n", path.c_str(), text.size(),
        static_cast<long long>(std::count(text.begin(), text.end(), '\n')));
    return 0;
}

// The resident memory of this process, in bytes.
double ResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atof(line.c_str() + 6) * 1024;
    }
    return 0;
}

// Whether an error report is up: a timing that shows one times nothing of worth.
bool ErrorReportShown()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == QLatin1String("ErrorReport"))
            return true;
    }
    return false;
}

bool g_overTarget = false;

void Report(const char* what, double ms, double target)
{
    const bool over = ms > target;
    g_overTarget = g_overTarget || over;
    std::printf("%-28s %9.1f ms  (target <= %.0f ms)%s\n", what, ms, target, over ? "  OVER" : "");
}

// File > Open of `path` through the file dialog, as the user does it; the time runs from the
// dialog's acceptance to the end of the command and the view's first paint.
double OpenReport(const QString& path)
{
    Clock::time_point accepted;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QFileDialog* dialog = MainDlg->OpenDialog1;
        if (!dialog->isVisible())
            return;
        poll.stop();
        dialog->setDirectory(QFileInfo(path).absolutePath());
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
            ->setText(QFileInfo(path).fileName());
        accepted = Clock::now();
        static_cast<QDialog*>(dialog)->accept();
    });
    poll.start(10);
    MainDlg->Open1->trigger();
    QApplication::processEvents();
    return Ms(accepted);
}

// A modeless dialog shown by its menu command: the time from the command to the dialog's
// activation (its handler run) and paint.
double ShowModeless(QAction* command, QDialog* dialog)
{
    const auto start = Clock::now();
    command->trigger();
    while (!dialog->isActiveWindow())
        QApplication::processEvents(QEventLoop::AllEvents);
    QApplication::processEvents();
    return Ms(start);
}

// A modal dialog shown by its menu command: the time from the command to its activation and
// paint; it is closed then.
double ShowModal(QAction* command, QDialog* dialog)
{
    const auto start = Clock::now();
    double ms = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!dialog->isActiveWindow())
            return;
        poll.stop();
        QApplication::processEvents();
        ms = Ms(start);
        dialog->done(QDialog::Rejected);
    });
    poll.start(0);
    command->trigger();
    return ms;
}

// The median and the largest of `steps` picks of the next entry in a selector.
std::pair<double, double> SelectorSteps(QComboBox* box, int steps)
{
    std::vector<double> times;
    for (int i = 0; i < steps && box->count() > 1; ++i) {
        const int next = (box->currentIndex() + 1) % box->count();
        const auto start = Clock::now();
        box->setCurrentIndex(next);
        emit box->activated(next);
        QApplication::processEvents();
        times.push_back(Ms(start));
    }
    if (times.empty())
        return {0, 0};
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

int Run(const QString& path)
{
    InitializeApplication();
    CreateForms();
    MainDlg->resize(1000, 800);
    MainDlg->show();
    QApplication::processEvents();

    const double fileBytes = static_cast<double>(QFileInfo(path).size());
    const double open = OpenReport(path);
    if (!MainDlg->windowTitle().startsWith(QStringLiteral("Starfold : ")) || ErrorReportShown()) {
        std::fputs("the report did not load\n", stderr);
        return 1;
    }
    std::printf("%s: %.1f MB, %lld systems, %lld groups, %lld ship types, %lld empires\n",
        qPrintable(QFileInfo(path).fileName()), fileBytes / 1e6,
        static_cast<long long>(starfold::Systems.Count()),
        static_cast<long long>(starfold::Groups.Count()),
        static_cast<long long>(starfold::ShipTypes.Count()),
        static_cast<long long>(starfold::Empires.Count()));
    std::printf("%-28s %9.1f ms\n", "File > Open", open);
    const double before = ResidentBytes();

    struct Browse {
        const char* name;
        QAction* command;
        QDialog* dialog;
        QComboBox* selector;
    };
    const Browse browse[] = {
        {"Empires", MainDlg->Empires1, EmpireInfoDlg, EmpireInfoDlg->EmpireSelector},
        {"Systems", MainDlg->Systems1, SystemInfoDlg, SystemInfoDlg->SystemSelector},
        {"Ship Types", MainDlg->ShipTypes1, ShipTypeInfoDlg, ShipTypeInfoDlg->ShipTypeSelection},
    };
    const double firstTarget = std::min(100.0, open);
    std::vector<std::pair<std::string, double>> grown;
    for (const Browse& b : browse) {
        const double ms = ShowModeless(b.command, b.dialog);
        Report((std::string("first ") + b.name).c_str(), ms, firstTarget);
        grown.emplace_back(b.name, ResidentBytes());
    }
    Report("first Game Info", ShowModal(MainDlg->GameInfo1, GameInfoDlg), firstTarget);
    if (ErrorReportShown()) {
        std::fputs("a dialog showed an error report\n", stderr);
        return 1;
    }
    const double added = ResidentBytes() - before;
    std::printf("%-28s %9.1f MB  (%.2f x the file; target <= 0.50)%s\n", "memory the dialogs add",
        added / 1e6, added / fileBytes, added > 0.5 * fileBytes ? "  OVER" : "");
    g_overTarget = g_overTarget || added > 0.5 * fileBytes;
    double last = before;
    for (const auto& [name, bytes] : grown) {
        std::printf("  of which %-19s %9.1f MB\n", name.c_str(), (bytes - last) / 1e6);
        last = bytes;
    }

    for (const Browse& b : browse) {
        b.command->trigger();
        QApplication::processEvents();
        const auto [median, largest] = SelectorSteps(b.selector, 21);
        Report((std::string("step ") + b.name + " (median)").c_str(), median, 10);
        Report((std::string("step ") + b.name + " (largest)").c_str(), largest, 10);
    }

    for (const Browse& b : browse) {
        b.dialog->close();
        QApplication::processEvents();
        Report((std::string("second ") + b.name).c_str(), ShowModeless(b.command, b.dialog), 10);
    }
    Report("second Game Info", ShowModal(MainDlg->GameInfo1, GameInfoDlg), 10);

    // The browse dialogs stay open over a second File > Open: they keep showing the report
    // before, whose records and lines they hold until their next activation.
    for (const Browse& b : browse)
        b.command->trigger();
    QApplication::processEvents();
    std::printf("%-28s %9.1f ms  (the dialogs open; the first took %.1f ms)\n", "File > Open again",
        OpenReport(path), open);

    FreeForms();
    std::puts(g_overTarget ? "some targets missed" : "every target met");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return Usage();
    const std::string mode = argv[1];
    if (mode == "generate")
        return argc > 3 ? Generate(argv[2], std::atoi(argv[3])) : Usage();
    if (mode != "run")
        return Usage();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return Run(QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath());
}
