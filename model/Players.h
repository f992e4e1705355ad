#pragma once

#include <cstdint>

namespace starfold {

// Line index of the players table's first row (heading + 3; 3 without a heading).
inline std::int32_t PlayersLine = 0;

// Replaces Empires with the players table's rows, then "Uninhabited" and "Unknown", and
// sets LastEmpire. Throws ConversionError or OverflowError at a bad number; the record
// being filled stays in the list and LastEmpire keeps its value.
void ParsePlayers();

} // namespace starfold
