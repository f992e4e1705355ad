#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace starfold {

// The report's option flags, in the order of the report's option block.
struct TReportOptions {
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
    std::string_view Text;
    bool TReportOptions::*Flag;
};

// The 28 options in flag order.
extern const std::array<OptionInfo, 28> kOptionTable;

// Report-wide values of the report loaded last.
inline std::string GameName;
inline std::string RaceName;
inline std::string TurnNumber;
inline TReportOptions ReportOptions;
inline std::int32_t OwnShipTypesLine = 0;
inline std::int32_t OwnSystemsLine = 0;
inline std::int32_t OwnGroupsLine = 0;

// Clears the flags, sets SearchLimit, reads the header and options, then applies the
// full-report limit. Runs once per load, right after the lines are in place.
void PrepareReport();

// SearchLimit := the line count, or the line before "Full Report on System" when the
// full-report flag is set (-1 when that line is missing).
void CountLines();

// GameName, RaceName and TurnNumber from the header line (line 0 when none is found), then
// ReadOptions.
void ReadHeader();

// Sets the flags whose "on" lines stand in the report, when the "Showopts" line does.
void ReadOptions();

// Records the first row line of the own ship type, system and group tables (3 when the
// heading is missing).
void LocateSections();

} // namespace starfold
