#pragma once

#include "BufferedWriter.h"
#include "ReportModel.h"

#include <string>
#include <string_view>
#include <vector>

namespace starfold::digest {

// The races of a report: the entries of Empires that the players table gave, 0 to
// LastEmpire less the two pseudo-empires that follow them ("Uninhabited", "Unknown").
std::int64_t RaceCount(const ReportModel& model);

// The `summary` section: the file, its line count, the options that are on, the turns of the
// series, the own race, and the sizes of the lists, races counted apart from the owners
// "Uninhabited" and "Unknown". The lists must walk to their counters.
void WriteSummarySection(outputs::BufferedWriter& writer, const ReportModel& model,
    std::string_view file, const std::vector<std::string>& turns);

} // namespace starfold::digest
