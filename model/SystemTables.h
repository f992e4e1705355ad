#pragma once

namespace starfold {

struct ReportModel;

// Starts a new Systems list of `model` and reads the own table ("Your Systems"), owner
// RaceName; sets LastSystem. Throws at a bad number (see ReadTable, TableRows.h).
void ParseOwnSystems(ReportModel& model);

// Appends to model.Systems "<race> Systems" of every entry of model.Empires (0 to LastEmpire)
// other than RaceName, "Uninhabited" and "Unknown". Throws at a bad number.
void ParseOtherSystems(ReportModel& model);

// Appends "Uninhabited Systems", owner "Uninhabited", once per such entry of model.Empires.
void ParseUninhabitedSystems(ReportModel& model);

// Appends "Unknown Systems", owner "Unknown", once per such entry of model.Empires.
void ParseUnknownSystems(ReportModel& model);

} // namespace starfold
