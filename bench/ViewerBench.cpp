// Benchmarks of showing a report in the main window's report view: the view's text built
// from the line store, and the text handed to the view, for generated reports of growing
// size. Runs on the offscreen platform.

#include "GenerateReport.h"

#include "MainDialog.h"
#include "ReportLines.h"

#include <QApplication>
#include <QPlainTextEdit>

#include <map>

#include <benchmark/benchmark.h>

namespace {

// A generated report of about `megabytes` MB.
const starfold::LineStore& Lines(int megabytes)
{
    static std::map<int, starfold::LineStore> stores;
    auto found = stores.find(megabytes);
    if (found == stores.end()) {
        starfold::bench::ReportShape shape;
        // The default shape gives about 50 MB; the row counts scale the size.
        const double scale = megabytes / 50.0;
        shape.shipTypesPerRace = static_cast<int>(shape.shipTypesPerRace * scale);
        shape.systemsPerRace = static_cast<int>(shape.systemsPerRace * scale);
        shape.groupsPerRace = static_cast<int>(shape.groupsPerRace * scale);
        shape.uninhabitedSystems = static_cast<int>(shape.uninhabitedSystems * scale);
        shape.unknownSystems = static_cast<int>(shape.unknownSystems * scale);
        found = stores.emplace(megabytes, starfold::LineStore(GenerateReport(shape))).first;
    }
    return found->second;
}

void ViewText(benchmark::State& state)
{
    const starfold::LineStore& lines = Lines(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(::ViewText(lines));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(lines.Text().size()));
}
BENCHMARK(ViewText)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

// The text replaces the view's previous text, as at each opening.
void ShowInView(benchmark::State& state)
{
    const QString text = ::ViewText(Lines(static_cast<int>(state.range(0))));
    QPlainTextEdit view;
    view.setReadOnly(true);
    view.setUndoRedoEnabled(false);
    view.setLineWrapMode(QPlainTextEdit::NoWrap);
    for (auto _ : state) {
        view.setPlainText(text);
        QCoreApplication::processEvents();
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(ShowInView)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
