/*
 * Drives a load from file to filled model: the lines are adopted first, because the header and
 * table steps read them through the model.
 */
#include "ReportLoader.h"

#include "GroupTables.h"
#include "Players.h"
#include "ReportHeader.h"
#include "ShipTypeTables.h"
#include "SystemTables.h"
#include "TableRows.h"

namespace starfold {

void ParseReport()
{
    ParsePlayers();
    ExpectEmpireTableSearches();
    LocateSections();
    ParseOwnShipTypes();
    ParseOtherShipTypes();
    ParseOwnSystems();
    ParseOtherSystems();
    ParseUninhabitedSystems();
    ParseUnknownSystems();
    ParseOwnGroups();
    ParseOtherGroups();
}

void LoadReportLines(LineStore lines, const LoadSteps& steps)
{
    AdoptReportLines(std::move(lines));
    // Calling an empty std::function would throw, so a step that was not given is skipped.
    if (steps.LinesAdopted)
        steps.LinesAdopted();
    PrepareReport();
    if (steps.Prepared)
        steps.Prepared();
    ParseReport();
}

void LoadReport(const std::string& path) { LoadReportLines(LineStore::FromFile(path)); }

} // namespace starfold
