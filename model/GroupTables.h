#pragma once

namespace starfold {

// Starts a new Groups list and reads the own table ("Your Groups"), each group owned by
// RaceName (a copy the list keeps); sets LastGroup. Throws at a bad number (see ReadTable,
// TableRows.h).
void ParseOwnGroups();

// Appends "<race> Groups" of every entry of Empires (0 to LastEmpire) other than RaceName,
// "Uninhabited" and "Unknown", each group owned by that entry's Name. Throws at a bad number.
void ParseOtherGroups();

} // namespace starfold
