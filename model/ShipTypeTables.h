#pragma once

namespace starfold {

// Starts a new ShipTypes list and reads the own table ("Your Ship Types") into it, with
// RaceName as owner; sets LastShipType. Throws at a bad number (see ReadTable, TableRows.h).
void ParseOwnShipTypes();

// Appends the table "<race> Ship Types" of every other entry of Empires (0 to LastEmpire);
// sets LastShipType after each table read. Throws at a bad number.
void ParseOtherShipTypes();

} // namespace starfold
