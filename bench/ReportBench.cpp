// Benchmarks of the report model on a large generated report: the whole loading sequence,
// and the primitives every parser is built of.

#include "GenerateReport.h"

#include "FindLine.h"
#include "RealNumbers.h"
#include "ReportHeader.h"
#include "ReportLines.h"
#include "ReportLoader.h"
#include "ReportModel.h"
#include "ReportWords.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

using starfold::bench::ReportShape;

const ReportShape kShape;

// A generated report, written once to a file of this run (removed at exit).
struct ReportFile {
    std::string path;
    std::size_t bytes = 0;

    ReportFile(const ReportShape& shape, const std::string& name)
    {
        const std::string text = starfold::bench::GenerateReport(shape);
        bytes = text.size();
        path = (std::filesystem::temp_directory_path()
            / ("starfold-bench-" + std::to_string(::getpid()) + "-" + name + ".txt"))
                   .string();
        std::ofstream(path, std::ios::binary)
            .write(text.data(), static_cast<std::streamsize>(bytes));
    }
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;
    ~ReportFile() { std::remove(path.c_str()); }
};

// The report of the default shape, about 50 MB.
const ReportFile& Report()
{
    static const ReportFile file(kShape, "50mb");
    return file;
}

// The report of `shape` under `name`, generated at its first use.
const ReportFile& ReportOf(const ReportShape& shape, const std::string& name)
{
    static std::map<std::string, std::unique_ptr<ReportFile>> files;
    std::unique_ptr<ReportFile>& file = files[name];
    if (!file)
        file = std::make_unique<ReportFile>(shape, name);
    return *file;
}

// Whether the lists hold what the generator wrote for `shape`.
bool LoadedAsGenerated(const ReportShape& shape)
{
    const std::int64_t races = shape.races;
    const std::int64_t tableRaces = shape.tableRaces < 0 ? races : shape.tableRaces;
    return starfold::Empires.Count() == races + 2
        && starfold::ShipTypes.Count() == tableRaces * shape.shipTypesPerRace
        && starfold::Systems.Count()
        == tableRaces * shape.systemsPerRace + shape.uninhabitedSystems + shape.unknownSystems
        && starfold::Groups.Count() == tableRaces * shape.groupsPerRace;
}

// Loads `file`; false (with the reason on the state) when it does not load complete or the
// lists do not hold what the generator wrote.
bool Load(benchmark::State& state, const ReportFile& file, const ReportShape& shape)
{
    try {
        starfold::LoadReport(starfold::CurrentReportModelToFill(), file.path);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return false;
    }
    if (!LoadedAsGenerated(shape)) {
        state.SkipWithError("the generated report did not load as generated");
        return false;
    }
    return true;
}

bool Load(benchmark::State& state) { return Load(state, Report(), kShape); }

bool EnsureLoaded(benchmark::State& state)
{
    static bool loaded = false;
    if (!loaded)
        loaded = Load(state);
    return loaded;
}

// Times the whole loading sequence over `file`, with its size and line count as counters.
void TimeLoads(benchmark::State& state, const ReportFile& file, const ReportShape& shape)
{
    for (auto _ : state) {
        if (!Load(state, file, shape))
            return;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.bytes));
    state.counters["MB"] = static_cast<double>(file.bytes) / 1e6;
    state.counters["lines"] = static_cast<double>(starfold::ReportLines().Count());
}

void LoadReport(benchmark::State& state) { TimeLoads(state, Report(), kShape); }
BENCHMARK(LoadReport)->Unit(benchmark::kMillisecond)->Iterations(5);

// About 17 MB whatever the count of races (the argument): the load's time should not grow
// with the races.
void LoadSameSize(benchmark::State& state)
{
    const int races = static_cast<int>(state.range(0));
    const ReportShape shape = starfold::bench::SameSizeShape(races);
    TimeLoads(state, ReportOf(shape, "17mb-" + std::to_string(races)), shape);
}
BENCHMARK(LoadSameSize)
    ->Arg(100)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A players table of 40,000 races and nothing else: each race's headings are looked for.
void LoadPlayersTable(benchmark::State& state)
{
    const int races = static_cast<int>(state.range(0));
    const ReportShape shape = starfold::bench::PlayersOnlyShape(races);
    TimeLoads(state, ReportOf(shape, "players-" + std::to_string(races)), shape);
}
BENCHMARK(LoadPlayersTable)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(3);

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
