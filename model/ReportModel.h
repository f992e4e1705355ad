#pragma once

#include "LineStore.h"
#include "RecordIndex.h"
#include "RecordTypes.h"
#include "ReportLines.h"
#include "ReportOptions.h"
#include "SearchMemo.h"
#include "TablesRead.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace starfold {

// All report-wide state of the model: the lines it reads and everything a load derives from
// them. Its default value is the state before the first load.
struct ReportModel {
    // The lines of the report loaded last; one empty store before the first load. Shared with
    // the record lists whose texts view them, which keep them alive after the next load.
    std::shared_ptr<const LineStore> Lines = std::make_shared<const LineStore>();
    // The first lines of the texts this load searches for, learnt batch by batch.
    SearchMemo Searches;
    // The highest line index that FindLine examines.
    std::int32_t SearchLimit = 0;
    std::string GameName;
    std::string RaceName;
    std::string TurnNumber;
    TReportOptions ReportOptions;
    // First row line of the own tables (kRowsBelowHeading when the heading is missing).
    std::int32_t OwnShipTypesLine = 0;
    std::int32_t OwnSystemsLine = 0;
    std::int32_t OwnGroupsLine = 0;
    // First row line of the players table (heading + kRowsBelowHeading).
    std::int32_t PlayersLine = 0;
    RecordList<TEmpire> Empires;
    RecordList<TShipType> ShipTypes;
    RecordList<TSystem> Systems;
    RecordList<TGroup> Groups;
    // The last-index counter of each list (count - 1 after a complete load; a stopped load
    // can leave a counter beyond its list).
    std::int32_t LastEmpire = -1;
    std::int32_t LastShipType = -1;
    std::int32_t LastSystem = -1;
    std::int32_t LastGroup = -1;
    // The tables this load began to read, in the order read (TablesRead gives them in line
    // order).
    std::vector<TableHeading> TablesRead;
    // The indexes of the lists that the queries of RecordIndex.h read, built as they are
    // first needed.
    RecordIndex Index;
};

// The current report: the one the viewer's load fills (CurrentReportModelToFill) and that
// ReportLines(), FindLine(text) and GetWord(line, n) read. Each name is bound to its member.
extern std::int32_t& SearchLimit;
extern std::string& GameName;
extern std::string& RaceName;
extern std::string& TurnNumber;
extern TReportOptions& ReportOptions;
extern std::int32_t& OwnShipTypesLine;
extern std::int32_t& OwnSystemsLine;
extern std::int32_t& OwnGroupsLine;
extern std::int32_t& PlayersLine;
extern RecordList<TEmpire>& Empires;
extern RecordList<TShipType>& ShipTypes;
extern RecordList<TSystem>& Systems;
extern RecordList<TGroup>& Groups;
extern std::int32_t& LastEmpire;
extern std::int32_t& LastShipType;
extern std::int32_t& LastSystem;
extern std::int32_t& LastGroup;

// The first steps of a load: `model` takes `lines` as its line store and drops what it derived
// from the old ones. Counts the load.
void AdoptReportLines(ReportModel& model, LineStore lines);

// The count of loads of this run into any model, completed or stopped: it rises at each
// AdoptReportLines and never falls, not even at ResetReportModel, so that whoever noted a
// count sees every later load.
std::uint64_t ReportLoadCount();

// Hands over the current report as a value, and starts the model afresh, as before the first
// load (the load count does not fall). The value keeps the lines its records view.
ReportModel TakeReportModel();

// Makes a held report the current one: ReportLines(), FindLine, GetWord and the names above
// read it from then on. The report that was current is dropped.
void UseReportModel(ReportModel model);

// The current report as a whole, read only.
const ReportModel& CurrentReportModel();

// The current report, to fill: the model the viewer's load (and a test's) hands the loading
// sequence.
ReportModel& CurrentReportModelToFill();

// Puts the whole model back in its state before the first load (for tests and tools that
// start afresh).
void ResetReportModel();

} // namespace starfold
