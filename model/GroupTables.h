#pragma once

namespace starfold {

// Starts a new Groups list and reads the own table ("Your Groups"); sets LastGroup. Throws
// at a bad number (see ReadTable, TableRows.h).
void ParseOwnGroups();

// Appends "<race> Groups" of every entry of Empires (0 to LastEmpire) other than RaceName,
// "Uninhabited" and "Unknown". Throws at a bad number.
void ParseOtherGroups();

} // namespace starfold
