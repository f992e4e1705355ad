#pragma once

namespace starfold {

struct ReportModel;

// Starts a new ShipTypes list of `model` and reads the own table ("Your Ship Types") into it,
// with RaceName as owner; sets LastShipType. Throws at a bad number (see ReadTable,
// TableRows.h).
void ParseOwnShipTypes(ReportModel& model);

// Appends the table "<race> Ship Types" of every other entry of model.Empires (0 to
// LastEmpire); sets LastShipType after each table read. Throws at a bad number.
void ParseOtherShipTypes(ReportModel& model);

} // namespace starfold
