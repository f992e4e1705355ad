#pragma once

#include "BufferedWriter.h"
#include "ReportModel.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace starfold::digest {

// The measures the digest charts over the turns.
inline constexpr std::array<std::string_view, 7> kChartMeasures{
    "Planets", "Population", "Industry", "DriveTech", "WeaponsTech", "ShieldsTech", "CargoTech"};

// What the charts draw of one race in one turn, in the order of kChartMeasures; empty where
// the turn's report does not give it.
struct RaceFigures {
    std::string name; // the report's bytes
    bool own = false; // the report's own race
    std::array<std::optional<double>, 7> values{};
};

// One turn of the series as the charts see it.
struct TurnFigures {
    std::string turn; // without leading zeros
    double position = 0; // on the charts' turn axis
    std::vector<RaceFigures> races;
};

// The charted figures of the races of `model` (the players table's rows, not the
// pseudo-empires), in list order: the players' own planets, population and industry, then
// the four tech levels.
std::vector<RaceFigures> ComputeRaceFigures(const ReportModel& model);

// The `history` section: one chart per measure, its measure the title of its value axis, a line
// per race over the turns in the page's colours (PageOwnerColour; two races of a chart never
// share one while the palette lasts), the own race's the widest, with a legend; with more than
// twelve races, the own race and the eleven largest by the chart's measure (their latest value),
// the others named under "Others".
void WriteHistorySection(outputs::BufferedWriter& writer, const std::vector<TurnFigures>& turns);

} // namespace starfold::digest
