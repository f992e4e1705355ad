#pragma once

#include <string_view>

namespace starfold {

struct ReportModel;

// The players table's heading.
inline constexpr std::string_view kPlayersHeading = "Status of Players";

// Replaces the Empires of `model` with the players table's rows, then "Uninhabited" and
// "Unknown", and sets its LastEmpire. Throws ConversionError or OverflowError at a bad number;
// the record being filled stays in the list and LastEmpire keeps its value.
void ParsePlayers(ReportModel& model);

} // namespace starfold
