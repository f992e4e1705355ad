#include "ReportModel.h"

#include <utility>

namespace starfold {

namespace {

    ReportModel g_model;
    // Kept outside the model, so that taking, replacing or resetting the report leaves the count
    // alone.
    std::uint64_t g_loads = 0;

} // namespace

std::int32_t& SearchLimit = g_model.SearchLimit;
std::string& GameName = g_model.GameName;
std::string& RaceName = g_model.RaceName;
std::string& TurnNumber = g_model.TurnNumber;
TReportOptions& ReportOptions = g_model.ReportOptions;
std::int32_t& OwnShipTypesLine = g_model.OwnShipTypesLine;
std::int32_t& OwnSystemsLine = g_model.OwnSystemsLine;
std::int32_t& OwnGroupsLine = g_model.OwnGroupsLine;
std::int32_t& PlayersLine = g_model.PlayersLine;
RecordList<TEmpire>& Empires = g_model.Empires;
RecordList<TShipType>& ShipTypes = g_model.ShipTypes;
RecordList<TSystem>& Systems = g_model.Systems;
RecordList<TGroup>& Groups = g_model.Groups;
std::int32_t& LastEmpire = g_model.LastEmpire;
std::int32_t& LastShipType = g_model.LastShipType;
std::int32_t& LastSystem = g_model.LastSystem;
std::int32_t& LastGroup = g_model.LastGroup;

const LineStore& ReportLines() { return *g_model.Lines; }

void AdoptReportLines(ReportModel& model, LineStore lines)
{
    model.Lines = std::make_shared<const LineStore>(std::move(lines));
    model.Searches = {};
    model.Index.Clear();
    model.TablesRead.clear();
    ++g_loads;
}

std::uint64_t ReportLoadCount() { return g_loads; }

ReportModel TakeReportModel() { return std::exchange(g_model, ReportModel{}); }

void UseReportModel(ReportModel model) { g_model = std::move(model); }

const ReportModel& CurrentReportModel() { return g_model; }

ReportModel& CurrentReportModelToFill() { return g_model; }

void ResetReportModel() { g_model = {}; }

} // namespace starfold
