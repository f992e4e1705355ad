#pragma once

#include "PlayerFigures.h"
#include "RecordTypes.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace starfold {
struct ReportModel;
}

namespace starfold::outputs {

// A figure computed over a turn's lists: a count, or an exact sum (DecimalSum) of report
// numbers; its value, and its text in plain decimal notation, exact.
struct SeenFigure {
    Real Value = 0;
    std::string Text = "0";
};

// The names of the computed figures, in the order of EmpireFigures::Seen: over the systems
// whose Owner is the empire's Name, their count and the sums of their population, industry
// and size; and the count of ship types whose Owner is the Name.
inline constexpr std::array<std::string_view, 5> kEmpireSeenNames{
    "PlanetsSeen", "PopulationSeen", "IndustrySeen", "SizeSeen", "ShipTypes"};

// What a turn says of one empire beyond its record: the players table's own figures, and the
// figures of what this report lists for it (which is not all it has).
struct EmpireFigures {
    PlayerFigures Players;
    std::array<SeenFigure, kEmpireSeenNames.size()> Seen;
};

// The figures of each empire of `model`, by its index in Empires (0 to LastEmpire); the seen
// figures from the model's queries (SystemsOwnedBy, ShipTypesOwnedBy), over the systems and
// ship types a walk of each list reaches. Throws ListIndexError when a counter of Empires,
// Systems or ShipTypes lies beyond its list. The players' texts view model.Lines.
std::vector<EmpireFigures> ComputeEmpireFigures(const ReportModel& model);

} // namespace starfold::outputs
