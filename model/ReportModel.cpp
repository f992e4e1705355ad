#include "ReportModel.h"

#include <utility>
#include <vector>

namespace starfold {

namespace {

    ReportModel g_model;
    std::uint64_t g_loads = 0;

    struct Watch {
        std::uint64_t key;
        std::function<void()> beforeChange;
    };
    std::vector<Watch> g_watches;
    std::uint64_t g_lastWatchKey = 0;

    // Tells every watch that the report is about to change. A watch added or stopped by one
    // of them takes effect from the next change.
    void BeforeChange()
    {
        const std::vector<Watch> watches = g_watches;
        for (const Watch& watch : watches)
            watch.beforeChange();
    }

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

const std::shared_ptr<const LineStore>& SharedReportLines() { return g_model.Lines; }

void AdoptReportLines(LineStore lines)
{
    BeforeChange();
    g_model.Lines = std::make_shared<const LineStore>(std::move(lines));
    g_model.Searches = {};
    g_model.Index.Clear();
    ++g_loads;
}

SearchMemo& ReportSearchMemo() { return g_model.Searches; }

std::uint64_t ReportLoadCount() { return g_loads; }

ReportModel TakeReportModel()
{
    BeforeChange();
    return std::exchange(g_model, ReportModel{});
}

void UseReportModel(ReportModel model)
{
    BeforeChange();
    g_model = std::move(model);
}

const ReportModel& CurrentReportModel() { return g_model; }

ReportModel& CurrentReportModelToFill() { return g_model; }

void ResetReportModel()
{
    BeforeChange();
    g_model = {};
}

std::uint64_t WatchReport(std::function<void()> beforeChange)
{
    g_watches.push_back({++g_lastWatchKey, std::move(beforeChange)});
    return g_lastWatchKey;
}

void UnwatchReport(std::uint64_t key)
{
    std::erase_if(g_watches, [key](const Watch& watch) { return watch.key == key; });
}

} // namespace starfold
