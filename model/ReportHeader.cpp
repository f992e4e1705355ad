#include "ReportHeader.h"

#include "ReportLines.h"

namespace starfold {

const std::array<OptionInfo, 28> kOptionTable{{
    {"FullReport", "Full reports (F) on", &TReportOptions::FullReport},
    {"Forecast", "Forecast         on", &TReportOptions::Forecast},
    {"LongForecasts", "Long forecasts    on", &TReportOptions::LongForecasts},
    {"MapPrinting", "Map printing     on", &TReportOptions::MapPrinting},
    {"Production", "Production       on", &TReportOptions::Production},
    {"TechProduction", "TechProd         on", &TReportOptions::TechProduction},
    {"SmartMap", "Smartmap         on", &TReportOptions::SmartMap},
    {"UnknownListing", "Unknown          on", &TReportOptions::UnknownListing},
    {"BattleSummary", "Battlesum        on", &TReportOptions::BattleSummary},
    {"LongBattle", "Longbattle       on", &TReportOptions::LongBattle},
    {"BattleMass", "Battlemass       on", &TReportOptions::BattleMass},
    {"BombSummary", "Bombsum          on", &TReportOptions::BombSummary},
    {"Techs", "Techs            on", &TReportOptions::Techs},
    {"SortGroups", "Sortgroups       on", &TReportOptions::SortGroups},
    {"SortPlanets", "Sortplanets      on", &TReportOptions::SortPlanets},
    {"TechPlus", "Techplus         on", &TReportOptions::TechPlus},
    {"AutoUnload", "Autounload       on", &TReportOptions::AutoUnload},
    {"UpgradeCost", "Upgradecost      on", &TReportOptions::UpgradeCost},
    {"FullType", "FullType         on", &TReportOptions::FullType},
    {"ShortInt", "Shortint         on", &TReportOptions::ShortInt},
    {"ShowOpts", "Showopts         on", &TReportOptions::ShowOpts},
    {"UnsafeMax", "Unsafemax        on", &TReportOptions::UnsafeMax},
    {"UnsafeBreak", "Unsafebreak      on", &TReportOptions::UnsafeBreak},
    {"ShowFrom", "Showfrom         on", &TReportOptions::ShowFrom},
    {"SysMass", "Sysmass          on", &TReportOptions::SysMass},
    {"twocol", "twocol           on", &TReportOptions::twocol},
    {"Cartesian", "Cartesian        on", &TReportOptions::Cartesian},
    {"Pedantic", "Pedantic         on", &TReportOptions::Pedantic},
}};

void PrepareReport()
{
    ReportOptions = TReportOptions{};
    CountLines(); // with the flags clear: the whole report
    ReadHeader();
    if (ReportOptions.FullReport)
        CountLines();
}

void CountLines()
{
    const std::int64_t count = ReportLines().Count();
    SearchLimit = count > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(count);
    if (ReportOptions.FullReport)
        SearchLimit = FindLine("Full Report on System") - 1;
}

void ReadHeader()
{
    const std::int32_t header = FindLine("Blind Nebrix game");
    GameName = GetWord(header, 4);
    const std::string_view race = GetWord(header, 7);
    RaceName = race.substr(0, race.empty() ? 0 : race.size() - 1);
    TurnNumber = GetWord(header, 9);
    ReadOptions();
}

void ReadOptions()
{
    if (FindLine("Showopts         on") == 0)
        return;
    ReportOptions.ShowOpts = true;
    for (const OptionInfo& option : kOptionTable) {
        if (option.Flag != &TReportOptions::ShowOpts && FindLine(option.Text) > 0)
            ReportOptions.*option.Flag = true;
    }
}

void LocateSections()
{
    OwnShipTypesLine = FindLine("Your Ship Types") + 3;
    OwnSystemsLine = FindLine("Your Systems") + 3;
    OwnGroupsLine = FindLine("Your Groups") + 3;
}

} // namespace starfold
