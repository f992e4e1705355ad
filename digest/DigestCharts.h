#pragma once

#include "BufferedWriter.h"
#include "PlayerFigures.h"
#include "ReportModel.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace starfold::digest {

// What a charted measure is: a count of things (shown without decimals), an amount (shown with
// two decimals), or a tech level (two decimals; every race starts at 1, so the differences are
// what a reader looks for).
enum class MeasureKind { Count, Figure, TechLevel };

// One measure of the charts: its name (the chart's id, title and value axis), its kind, whether
// its value axis starts at zero or at the lowest value drawn, and how it is read from a race's
// record and the players table's figures of it (empty where the report does not give it).
struct ChartMeasure {
    std::string_view name;
    MeasureKind kind = MeasureKind::Figure;
    bool axisFromZero = true;
    std::optional<double> (*read)(const TEmpire& empire, const PlayerFigures& players) = nullptr;
};

// The measures the digest charts over the turns, one chart each in this order: the players' own
// planets, population and industry, then the four tech levels.
inline constexpr std::array<ChartMeasure, 7> kChartMeasures{{
    {"Planets", MeasureKind::Count, true,
        [](const TEmpire&, const PlayerFigures& players) { return players.Planets; }},
    {"Population", MeasureKind::Figure, true,
        [](const TEmpire&, const PlayerFigures& players) { return players.Population; }},
    {"Industry", MeasureKind::Figure, true,
        [](const TEmpire&, const PlayerFigures& players) { return players.Industry; }},
    {"DriveTech", MeasureKind::TechLevel, false,
        [](const TEmpire& empire, const PlayerFigures&) {
            return std::optional<double>(empire.DriveTech);
        }},
    {"WeaponsTech", MeasureKind::TechLevel, false,
        [](const TEmpire& empire, const PlayerFigures&) {
            return std::optional<double>(empire.WeaponsTech);
        }},
    {"ShieldsTech", MeasureKind::TechLevel, false,
        [](const TEmpire& empire, const PlayerFigures&) {
            return std::optional<double>(empire.ShieldsTech);
        }},
    {"CargoTech", MeasureKind::TechLevel, false,
        [](const TEmpire& empire, const PlayerFigures&) {
            return std::optional<double>(empire.CargoTech);
        }},
}};

// What the charts draw of one race in one turn, by the index of its measure in kChartMeasures;
// empty where the turn's report does not give it.
struct RaceFigures {
    std::string name; // the report's bytes
    bool own = false; // the report's own race
    std::array<std::optional<double>, kChartMeasures.size()> values{};
};

// One turn of the series as the charts see it.
struct TurnFigures {
    std::string turn; // without leading zeros
    double position = 0; // on the charts' turn axis
    std::vector<RaceFigures> races;
};

// The charted figures of the races of `model` (the players table's rows, not the
// pseudo-empires), in list order, each measure read as kChartMeasures says.
std::vector<RaceFigures> ComputeRaceFigures(const ReportModel& model);

// The charts section (id `history`, headed "History"): one chart per measure of kChartMeasures,
// its name the title of its value axis, a line per race over the turns in its colour of the
// OwnerColours of `latest` (the map's; the races beyond the palette, which share one colour,
// each dashed in its own pattern; the races that only earlier turns list take the colours that
// the latest turn's races leave), the own
// race's the widest, with a legend; with more than twelve races, the own race and the eleven
// largest by the chart's measure (their latest value), the others named under "Others". Linear
// in the races and turns: each turn's races are found by name once.
void WriteChartsSection(outputs::BufferedWriter& writer, const std::vector<TurnFigures>& turns,
    const ReportModel& latest);

} // namespace starfold::digest
