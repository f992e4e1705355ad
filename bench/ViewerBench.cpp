// Benchmarks of the main window's report view on generated reports, offscreen: handing a
// line store to the view (its one pass over the text), painting one screen at the top,
// middle and end of reports of about a million lines, finding a text that no line holds,
// a report of one 20 MB line painted at its end, and selecting and copying all of a report
// of about 20 MB. QT_QPA_PLATFORM picks the platform (offscreen unless set): under X11
// (xvfb-run, QT_QPA_PLATFORM=xcb) the selections go to a real primary selection.

#include "GenerateReport.h"

#include "ReportLines.h"
#include "ReportView.h"
#include "TextSearch.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include <cstdio>
#include <map>
#include <string>

#include <benchmark/benchmark.h>

namespace {

constexpr int kMillionLines = 0;

// A generated report of about `megabytes` MB; kMillionLines gives about 1,000,000 lines.
const starfold::LineStore& Lines(int megabytes)
{
    static std::map<int, starfold::LineStore> stores;
    auto found = stores.find(megabytes);
    if (found == stores.end()) {
        starfold::bench::ReportShape shape;
        // The default shape gives about 50 MB and 560,000 lines; the row counts scale it.
        const double scale = megabytes == kMillionLines ? 1000000.0 / 560000 : megabytes / 50.0;
        shape.shipTypesPerRace = static_cast<int>(shape.shipTypesPerRace * scale);
        shape.systemsPerRace = static_cast<int>(shape.systemsPerRace * scale);
        shape.groupsPerRace = static_cast<int>(shape.groupsPerRace * scale);
        shape.uninhabitedSystems = static_cast<int>(shape.uninhabitedSystems * scale);
        shape.unknownSystems = static_cast<int>(shape.unknownSystems * scale);
        found = stores.emplace(megabytes, starfold::LineStore(GenerateReport(shape))).first;
    }
    return found->second;
}

// A million lines of equal width: painting one screen then reads the same amount of text
// wherever the view stands.
const starfold::LineStore& EvenLines()
{
    static const starfold::LineStore store = [] {
        std::string text;
        char line[96];
        for (int i = 0; i < 1000000; ++i) {
            std::snprintf(line, sizeof line,
                "%7d Ixhome %9.2f %9.2f Korvath Lancer %6.2f %6.2f Orbit P%06d\n", i, i * 0.37,
                i * 1.13, i % 97 * 0.5, i % 13 * 1.5, i);
            text += line;
        }
        return starfold::LineStore(text);
    }();
    return store;
}

// One line of 20 MB, with a tab now and then, as a report that lost its line breaks.
const starfold::LineStore& LongLine()
{
    static const starfold::LineStore store = [] {
        std::string text;
        text.reserve(20 << 20);
        while (text.size() < (20 << 20))
            text += "Ixhome 12.50 Korvath 3 Drone\t";
        return starfold::LineStore(text + "\n");
    }();
    return store;
}

TReportView& View()
{
    static TReportView* view = [] {
        auto* made = new TReportView;
        QFont font(QStringLiteral("Courier"));
        font.setStyleHint(QFont::TypeWriter);
        font.setPixelSize(11);
        made->setFont(font);
        made->resize(1000, 800);
        made->show();
        QCoreApplication::processEvents();
        return made;
    }();
    return *view;
}

void Key(TReportView& view, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(&view, &press);
}

void SetLines(benchmark::State& state)
{
    const starfold::LineStore& lines = Lines(static_cast<int>(state.range(0)));
    for (auto _ : state)
        View().SetLines(&lines);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(lines.Text().size()));
}
BENCHMARK(SetLines)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

// One synchronous repaint of the whole view, scrolled to 0: the top, 1: the middle,
// 2: the end, with the caret and a selection on screen.
void PaintScreen(benchmark::State& state)
{
    TReportView& view = View();
    view.SetLines(&Lines(kMillionLines));
    QScrollBar* bar = view.verticalScrollBar();
    const int value
        = static_cast<int>(static_cast<std::int64_t>(bar->maximum()) * state.range(0) / 2);
    bar->setValue(value);
    view.Select(
        TReportView::Spot{view.TopLine() + 2, 3}, TReportView::Spot{view.TopLine() + 5, 10});
    for (auto _ : state)
        view.viewport()->repaint();
    state.counters["line"] = static_cast<double>(view.TopLine());
}
BENCHMARK(PaintScreen)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The same on a million lines of equal width: the cost of a screen does not depend on where
// it stands.
void PaintEvenScreen(benchmark::State& state)
{
    TReportView& view = View();
    view.SetLines(&EvenLines());
    QScrollBar* bar = view.verticalScrollBar();
    bar->setValue(static_cast<int>(static_cast<std::int64_t>(bar->maximum()) * state.range(0) / 2));
    for (auto _ : state)
        view.viewport()->repaint();
    state.counters["line"] = static_cast<double>(view.TopLine());
}
BENCHMARK(PaintEvenScreen)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// Ctrl+End in a report of one 20 MB line, then a repaint at the line's end.
void LongLineEnd(benchmark::State& state)
{
    TReportView& view = View();
    view.SetLines(&LongLine());
    for (auto _ : state) {
        view.Select(TReportView::Spot{}, TReportView::Spot{});
        QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        QCoreApplication::sendEvent(&view, &end);
        view.viewport()->repaint();
    }
    state.counters["column"] = static_cast<double>(view.LeftColumn());
}
BENCHMARK(LongLineEnd)->Unit(benchmark::kMicrosecond);

// Ctrl+A then Ctrl+C on a report of about 20 MB: all of it selected, offered to the primary
// selection, and its text put on the clipboard.
void SelectAllAndCopy(benchmark::State& state)
{
    TReportView& view = View();
    const starfold::LineStore& lines = Lines(20);
    view.SetLines(&lines);
    for (auto _ : state) {
        view.Select(TReportView::Spot{}, TReportView::Spot{});
        Key(view, Qt::Key_A, Qt::ControlModifier);
        Key(view, Qt::Key_C, Qt::ControlModifier);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(lines.Text().size()));
}
BENCHMARK(SelectAllAndCopy)->Unit(benchmark::kMillisecond);

// Shift+Up, then Shift+Ctrl+End, with nearly all of a report of about 20 MB selected: each
// key changes the selection and offers it to the primary selection.
void ExtendLargeSelection(benchmark::State& state)
{
    TReportView& view = View();
    view.SetLines(&Lines(20));
    view.Select(TReportView::Spot{}, TReportView::Spot{});
    for (auto _ : state) {
        Key(view, Qt::Key_Up, Qt::ShiftModifier);
        Key(view, Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier);
    }
}
BENCHMARK(ExtendLargeSelection)->Unit(benchmark::kMicrosecond);

// A text that no line holds, through the whole report: 0 folding case, 1 matching case.
void FindMissing(benchmark::State& state)
{
    const starfold::LineStore& lines = Lines(kMillionLines);
    const starfold::TextFinder finder("Nobody's Homeworld", state.range(0) == 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(finder.Next(lines, starfold::TextSpot{}));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(lines.Text().size()));
}
BENCHMARK(FindMissing)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// A common word, without case: many candidate places to check.
void FindMissingCommonLetters(benchmark::State& state)
{
    const starfold::LineStore& lines = Lines(kMillionLines);
    const starfold::TextFinder finder("the eastern sea", false);
    for (auto _ : state)
        benchmark::DoNotOptimize(finder.Next(lines, starfold::TextSpot{}));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(lines.Text().size()));
}
BENCHMARK(FindMissingCommonLetters)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
