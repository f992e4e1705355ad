// starfold-open-bench: times File > Open of a report in the real main window against the
// model's own load of the same file, and the painting of one screen of the report view at
// its top, middle and end. One mode per run, so that /usr/bin/time -v gives each mode's
// peak memory on its own.
//
//   starfold-open-bench generate FILE [LINES]  writes a generated report of about LINES lines
//   starfold-open-bench model FILE             the model's loading sequence, without windows
//   starfold-open-bench viewer FILE            File > Open through the file dialog, then
//                                              painting at the top, middle and end
#include "GenerateReport.h"

#include "Forms.h"
#include "MainDialog.h"
#include "ReportLines.h"
#include "ReportLoader.h"
#include "StartUp.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

int Usage()
{
    std::fputs("usage: starfold-open-bench generate|model|viewer FILE [LINES]\n", stderr);
    return 2;
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

int Generate(const std::string& path, double lines)
{
    starfold::bench::ReportShape shape;
    // The default shape gives about 560,000 lines; the row counts scale the size.
    const double scale = lines / 560000.0;
    shape.shipTypesPerRace = static_cast<int>(shape.shipTypesPerRace * scale);
    shape.systemsPerRace = static_cast<int>(shape.systemsPerRace * scale);
    shape.groupsPerRace = static_cast<int>(shape.groupsPerRace * scale);
    shape.uninhabitedSystems = static_cast<int>(shape.uninhabitedSystems * scale);
    shape.unknownSystems = static_cast<int>(shape.unknownSystems * scale);
    const std::string text = starfold::bench::GenerateReport(shape);
    std::ofstream(path, std::ios::binary)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
    std::printf("%s: %zu bytes, %lld lines\n", path.c_str(), text.size(),
        static_cast<long long>(std::count(text.begin(), text.end(), '\n')));
    return 0;
}

int Model(const std::string& path)
{
    const auto start = std::chrono::steady_clock::now();
    starfold::LoadReport(starfold::CurrentReportModelToFill(), path);
    std::printf("model load: %.3f s (%lld lines)\n", Seconds(start),
        static_cast<long long>(starfold::ReportLines().Count()));
    return 0;
}

// The median of `runs` synchronous repaints of the view's visible area, in milliseconds.
double PaintMs(QAbstractScrollArea* view, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        view->viewport()->repaint();
        times.push_back(Seconds(start) * 1000);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

int Viewer(const QString& path)
{
    InitializeApplication();
    CreateForms();
    MainDlg->resize(1000, 800);
    MainDlg->show();
    std::chrono::steady_clock::time_point accepted;
    // The file's name typed into the dialog's field and accepted once the dialog is up; the
    // time runs from the acceptance to the end of the command.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QFileDialog* dialog = MainDlg->OpenDialog1;
        if (!dialog->isVisible())
            return;
        poll.stop();
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        dialog->setDirectory(QFileInfo(path).absolutePath());
        name->setText(QFileInfo(path).fileName());
        accepted = std::chrono::steady_clock::now();
        static_cast<QDialog*>(dialog)->accept();
    });
    poll.start(10);
    MainDlg->Open1->trigger();
    QApplication::processEvents(); // the view's first layout and paint after the load
    const double open = Seconds(accepted);
    if (!MainDlg->windowTitle().startsWith(QStringLiteral("Starfold : "))) {
        std::fputs("the report did not load\n", stderr);
        return 1;
    }
    std::printf("viewer open: %.3f s (%lld lines)\n", open,
        static_cast<long long>(starfold::ReportLines().Count()));

    auto* view = MainDlg->findChild<QAbstractScrollArea*>(QStringLiteral("CurRpt"));
    QScrollBar* bar = view->verticalScrollBar();
    const struct {
        const char* name;
        int value;
    } places[] = {{"top", 0}, {"middle", bar->maximum() / 2}, {"end", bar->maximum()}};
    for (const auto& place : places) {
        bar->setValue(place.value);
        QApplication::processEvents();
        std::printf("paint %s: %.3f ms\n", place.name, PaintMs(view, 50));
    }
    FreeForms();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return Usage();
    const std::string mode = argv[1];
    if (mode == "generate")
        return Generate(argv[2], argc > 3 ? std::atof(argv[3]) : 1000000.0);
    if (mode == "model")
        return Model(argv[2]);
    if (mode != "viewer")
        return Usage();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return Viewer(QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath());
}
