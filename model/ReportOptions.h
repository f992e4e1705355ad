/*
 * Couples each option flag with the report text that turns it on. The flags start false;
 * ReadOptions walks the table, searches for each text and sets the matching flag through its
 * member pointer, so the loop needs no code for single options. A new option therefore takes a
 * member here, a row in the table and a larger array size.
 */
#pragma once

#include <array>
#include <string_view>

namespace starfold {

// The report's option flags, in the order of the report's option block.
struct TReportOptions {
    // Besides being an option, this one narrows the load: once it is set, PrepareReport counts
    // again and later searches end before the full report's marker line.
    bool FullReport = false;
    bool Forecast = false;
    bool LongForecasts = false;
    bool MapPrinting = false;
    bool Production = false;
    bool TechProduction = false;
    bool SmartMap = false;
    bool UnknownListing = false;
    bool BattleSummary = false;
    bool LongBattle = false;
    bool BattleMass = false;
    bool BombSummary = false;
    bool Techs = false;
    bool SortGroups = false;
    bool SortPlanets = false;
    bool TechPlus = false;
    bool AutoUnload = false;
    bool UpgradeCost = false;
    bool FullType = false;
    bool ShortInt = false;
    // Gates the others: ReadOptions looks for this line first, and without it leaves every flag
    // false, even if other "on" lines are present.
    bool ShowOpts = false;
    bool UnsafeMax = false;
    bool UnsafeBreak = false;
    bool ShowFrom = false;
    bool SysMass = false;
    bool twocol = false;
    bool Cartesian = false;
    bool Pedantic = false;
};

// One option: its flag's name, the exact text of its "on" line, and its flag.
struct OptionInfo {
    std::string_view Name;
    // The blanks are part of the text and differ between rows: "Forecast" has nine before "on",
    // "Long forecasts" only four.
    std::string_view Text;
    // Applied as ReportOptions.*option.Flag. A row left out of the sized array would hold a null
    // pointer here, so the size and the rows must agree.
    bool TReportOptions::*Flag;
};

// The 28 options in flag order.
inline constexpr std::array<OptionInfo, 28> kOptionTable{{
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

} // namespace starfold
