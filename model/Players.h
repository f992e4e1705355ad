#pragma once

#include "ReportModel.h"

namespace starfold {

// Replaces Empires with the players table's rows, then "Uninhabited" and "Unknown", and
// sets LastEmpire. Throws ConversionError or OverflowError at a bad number; the record
// being filled stays in the list and LastEmpire keeps its value.
void ParsePlayers();

} // namespace starfold
