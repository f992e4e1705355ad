#pragma once

#include "ReportModel.h"
#include "ReportOptions.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace starfold {

// The rows of a table stand this many lines below its heading. A section line at or below
// it means the heading is missing.
inline constexpr std::int32_t kRowsBelowHeading = 3;

// The headings of the own ship type, system and group tables.
inline constexpr std::string_view kOwnShipTypesHeading = "Your Ship Types";
inline constexpr std::string_view kOwnSystemsHeading = "Your Systems";
inline constexpr std::string_view kOwnGroupsHeading = "Your Groups";

// Whether LocateSections found the heading of the own ship type, system and group tables of
// `model`.
inline bool HasOwnShipTypes(const ReportModel& model)
{
    return model.OwnShipTypesLine > kRowsBelowHeading;
}
inline bool HasOwnSystems(const ReportModel& model)
{
    return model.OwnSystemsLine > kRowsBelowHeading;
}
inline bool HasOwnGroups(const ReportModel& model)
{
    return model.OwnGroupsLine > kRowsBelowHeading;
}

// Clears the flags of `model`, sets its SearchLimit, reads the header and options, then
// applies the full-report limit. Runs once per load, right after the lines are in place.
void PrepareReport(ReportModel& model);

// model.SearchLimit := the line count, or the line before "Full Report on System" when the
// full-report flag is set (-1 when that line is missing).
void CountLines(ReportModel& model);

// GameName, RaceName and TurnNumber of `model` from the header line (line 0 when none is
// found), then ReadOptions.
void ReadHeader(ReportModel& model);

// Sets the flags of `model` whose "on" lines stand in the report, when the "Showopts" line
// does.
void ReadOptions(ReportModel& model);

// The index of the header line that ReadHeader reads in `model` (0 when none is found).
std::int32_t HeaderLine(const ReportModel& model);

// The indices of the option lines that ReadOptions finds in `model` (the "Showopts" line and
// each option's "on" line), ascending, each once; none without the "Showopts" line.
std::vector<std::int32_t> OptionLines(const ReportModel& model);

// Records in `model` the first row line of the own ship type, system and group tables
// (kRowsBelowHeading when the heading is missing).
void LocateSections(ReportModel& model);

} // namespace starfold
