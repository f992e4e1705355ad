#pragma once

#include "BufferedWriter.h"
#include "DigestMap.h"
#include "ReportErrors.h"
#include "TurnSeries.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace starfold::digest {

// The page's own script and style, and the Content-Security-Policy that lets exactly them run:
// default-src 'none', the script and the style sheet each allowed by its SHA-256 hash.
std::string_view DigestScript();
const std::string& DigestStyle();
std::string DigestPolicy();

// Loads the FILEs each on its own and writes one HTML page about the latest turn of the
// series they make (ChooseSeries, the series of `race` when given), the earlier turns as its
// history; `leftOut` hears of each FILE left out, in command-line order. Nothing is written
// when no FILE is left; after the FILEs left out, NoReportOfRaceError is thrown when no FILE is
// of `race`. Holds the models of the series' two latest turns so far alone. Returns false when a
// FILE was left out. A galaxy of more
// than `inlineSystems` systems is drawn by the page's script (WriteMapSection).
bool WriteDigest(outputs::BufferedWriter& out, const std::vector<std::string>& files,
    const outputs::TurnLoader& load,
    const std::function<void(const std::string&, const ReportError&)>& leftOut,
    const std::optional<std::string>& race = std::nullopt,
    std::int64_t inlineSystems = kInlineMapSystems);

} // namespace starfold::digest
