#include "ReportLoader.h"

#include "GroupTables.h"
#include "Players.h"
#include "Records.h"
#include "ReportHeader.h"
#include "ShipTypeTables.h"
#include "SystemTables.h"

namespace starfold {

void ParseReport()
{
    ParsePlayers();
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

void LoadReport(const std::string& path, LineStore& view)
{
    LineStore lines = LineStore::FromFile(path);
    view = std::move(lines);
    UseReportLines(view);
    PrepareReport();
    ParseReport();
}

void ResetReportModel()
{
    static const LineStore noLines;
    UseReportLines(noLines);
    SearchLimit = 0;
    GameName.clear();
    RaceName.clear();
    TurnNumber.clear();
    ReportOptions = {};
    OwnShipTypesLine = OwnSystemsLine = OwnGroupsLine = 0;
    PlayersLine = 0;
    Empires = {};
    ShipTypes = {};
    Systems = {};
    Groups = {};
    LastEmpire = LastShipType = LastSystem = LastGroup = -1;
}

} // namespace starfold
