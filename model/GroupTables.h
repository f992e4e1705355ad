#pragma once

namespace starfold {

struct ReportModel;

// Starts a new Groups list of `model` and reads the own table ("Your Groups"), each group owned
// by RaceName (a copy the list keeps); sets LastGroup. Throws at a bad number (see ReadTable,
// TableRows.h).
void ParseOwnGroups(ReportModel& model);

// Appends to model.Groups "<race> Groups" of every entry of model.Empires (0 to LastEmpire)
// other than RaceName, "Uninhabited" and "Unknown", each group owned by that entry's Name.
// Throws at a bad number.
void ParseOtherGroups(ReportModel& model);

} // namespace starfold
