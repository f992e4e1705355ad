#pragma once

namespace starfold {

// Starts a new Systems list and reads the own table ("Your Systems"), owner RaceName; sets
// LastSystem. Throws at a bad number (see ReadTable, TableRows.h).
void ParseOwnSystems();

// Appends "<race> Systems" of every entry of Empires (0 to LastEmpire) other than RaceName,
// "Uninhabited" and "Unknown". Throws at a bad number.
void ParseOtherSystems();

// Appends "Uninhabited Systems", owner "Uninhabited", once per such entry of Empires.
void ParseUninhabitedSystems();

// Appends "Unknown Systems", owner "Unknown", once per such entry of Empires.
void ParseUnknownSystems();

} // namespace starfold
