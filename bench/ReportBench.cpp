// Benchmarks of the report model on a large generated report: the whole loading sequence,
// and the primitives every parser is built of.

#include "GenerateReport.h"

#include "Records.h"
#include "ReportHeader.h"
#include "ReportLines.h"
#include "ReportLoader.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

const starfold::bench::ReportShape kShape;

// The generated report, written once to a file of this run (removed at exit).
struct ReportFile {
    std::string path;
    std::size_t bytes = 0;

    ReportFile()
    {
        const std::string text = starfold::bench::GenerateReport(kShape);
        bytes = text.size();
        path = (std::filesystem::temp_directory_path()
            / ("starfold-bench-" + std::to_string(::getpid()) + ".txt"))
                   .string();
        std::ofstream(path, std::ios::binary)
            .write(text.data(), static_cast<std::streamsize>(bytes));
    }
    ~ReportFile() { std::remove(path.c_str()); }
};

const ReportFile& Report()
{
    static const ReportFile file;
    return file;
}

// Loads the report; false (with the reason on the state) when it does not load complete
// or the lists do not hold what the generator wrote.
bool Load(benchmark::State& state)
{
    try {
        starfold::LoadReport(Report().path);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return false;
    }
    const int races = kShape.races;
    const bool complete = starfold::Empires.Count() == races + 2
        && starfold::ShipTypes.Count() == static_cast<std::int64_t>(races) * kShape.shipTypesPerRace
        && starfold::Systems.Count()
            == static_cast<std::int64_t>(races) * kShape.systemsPerRace + kShape.uninhabitedSystems
                + kShape.unknownSystems
        && starfold::Groups.Count() == static_cast<std::int64_t>(races) * kShape.groupsPerRace;
    if (!complete)
        state.SkipWithError("the generated report did not load as generated");
    return complete;
}

bool EnsureLoaded(benchmark::State& state)
{
    static bool loaded = false;
    if (!loaded)
        loaded = Load(state);
    return loaded;
}

void LoadReport(benchmark::State& state)
{
    for (auto _ : state) {
        if (!Load(state))
            return;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Report().bytes));
    state.counters["MB"] = static_cast<double>(Report().bytes) / 1e6;
    state.counters["lines"] = static_cast<double>(starfold::ReportLines().Count());
}
BENCHMARK(LoadReport)->Unit(benchmark::kMillisecond)->Iterations(5);

// A text that no line holds: the search reads every line up to the limit.
void FindLineMissing(benchmark::State& state)
{
    if (!EnsureLoaded(state))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(starfold::FindLine("Nobody Ship Types"));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Report().bytes));
}
BENCHMARK(FindLineMissing)->Unit(benchmark::kMillisecond);

// Word n of the first own group row, which holds 14 words.
void GetWord(benchmark::State& state)
{
    if (!EnsureLoaded(state))
        return;
    const std::int64_t n = state.range(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(starfold::GetWord(starfold::OwnGroupsLine, n));
}
BENCHMARK(GetWord)->Arg(1)->Arg(7)->Arg(14)->Arg(15);

void ParseReal(benchmark::State& state)
{
    static constexpr std::array<std::string_view, 6> kWords{
        "2.35", "1000.00", "-0.125", "1E3", "123456.789", "0.00"};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(starfold::ParseReal(kWords[i]));
        i = (i + 1) % kWords.size();
    }
}
BENCHMARK(ParseReal);

void FormatReal(benchmark::State& state)
{
    static constexpr std::array<double, 6> kValues{2.35, 1000, -0.125, 0.125, 123456.789, 0};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(starfold::FormatReal(kValues[i], 7, 2));
        i = (i + 1) % kValues.size();
    }
}
BENCHMARK(FormatReal);

} // namespace

BENCHMARK_MAIN();
