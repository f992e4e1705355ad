#pragma once

#include "RecordTypes.h"
#include "ReportModel.h"

#include <string_view>

// The game records of the current report: the four kinds, their lists in the model, and the
// pseudo-empires.

namespace starfold {

// The pseudo-empires that follow the players table's rows in Empires, and the texts of
// their names wherever the report uses them.
inline constexpr std::string_view kUninhabited = "Uninhabited";
inline constexpr std::string_view kUnknown = "Unknown";

} // namespace starfold
