#include "ReportLoader.h"

#include "GroupTables.h"
#include "Players.h"
#include "ReportHeader.h"
#include "ShipTypeTables.h"
#include "SystemTables.h"
#include "TableRows.h"

namespace starfold {

void ParseReport(ReportModel& model)
{
    ParsePlayers(model);
    ExpectEmpireTableSearches(model);
    LocateSections(model);
    ParseOwnShipTypes(model);
    ParseOtherShipTypes(model);
    ParseOwnSystems(model);
    ParseOtherSystems(model);
    ParseUninhabitedSystems(model);
    ParseUnknownSystems(model);
    ParseOwnGroups(model);
    ParseOtherGroups(model);
}

void LoadReportLines(ReportModel& model, LineStore lines, const LoadSteps& steps)
{
    AdoptReportLines(model, std::move(lines));
    if (steps.LinesAdopted)
        steps.LinesAdopted();
    PrepareReport(model);
    if (steps.Prepared)
        steps.Prepared();
    ParseReport(model);
}

void LoadReport(ReportModel& model, const std::string& path)
{
    LoadReportLines(model, LineStore::FromFile(path));
}

} // namespace starfold
