#pragma once

#include "BufferedWriter.h"
#include "ReportErrors.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace starfold::cli {

// What the digest charts of one race in one turn, in the order of kChartMeasures.
struct RaceFigures {
    std::string name;
    std::array<double, 7> values{};
};

// The measures the digest charts over the turns.
inline constexpr std::array<std::string_view, 7> kChartMeasures{
    "Planets", "Population", "Industry", "DriveTech", "WeaponsTech", "ShieldsTech", "CargoTech"};

// The charted figures of the model's races (every empire but the two pseudo-empires that end
// the list), in list order: planets, population and industry as --history empires gives them,
// then the four tech levels. Throws ListIndexError when a counter lies beyond its list.
std::vector<RaceFigures> ComputeRaceFigures();

// The page's own script and style, and the Content-Security-Policy that lets exactly them run:
// default-src 'none', the script and the two style sheets each allowed by its SHA-256 hash.
std::string_view DigestScript();
const std::string& DigestStyle();
std::string DigestPolicy();

// The second style sheet, for a browser that runs no script: every row of a long table shows.
std::string_view DigestNoScriptStyle();

// Loads the FILEs each on its own and writes one HTML page about the latest turn of the
// series they make, the earlier turns as its history; `leftOut` hears of each FILE left out,
// in command-line order. Nothing is written when no FILE is left. Returns false when a FILE
// was left out.
bool WriteDigest(BufferedWriter& out, const std::vector<std::string>& files,
    const std::function<void(const std::string&, const ReportError&)>& leftOut);

} // namespace starfold::cli
