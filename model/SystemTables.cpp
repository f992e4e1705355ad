#include "SystemTables.h"

#include "PseudoEmpires.h"
#include "TableRows.h"

namespace starfold {

namespace {

    using S = TSystem;

    constexpr RowFields<S, 12> kRaceRow{TextAt(1, &S::Name), NumberAt(2, &S::Number),
        NumberAt(3, &S::X), NumberAt(4, &S::Y), NumberAt(5, &S::Size), NumberAt(6, &S::Population),
        NumberAt(7, &S::Industry), NumberAt(8, &S::Resources), TextAt(9, &S::Production),
        NumberAt(10, &S::Colonists), NumberAt(11, &S::Capital), NumberAt(12, &S::Material)};
    constexpr RowFields<S, 6> kUninhabitedRow{TextAt(1, &S::Name), NumberAt(2, &S::Number),
        NumberAt(3, &S::X), NumberAt(4, &S::Y), NumberAt(5, &S::Size), NumberAt(6, &S::Resources)};
    // The planet's number is its name too.
    constexpr RowFields<S, 4> kUnknownRow{
        TextAt(1, &S::Name), NumberAt(1, &S::Number), NumberAt(2, &S::X), NumberAt(3, &S::Y)};

    // Reads one system table; each row's Owner first, then its words in table order.
    void ReadSystemTable(std::int64_t first, ReportText owner, const auto& fields)
    {
        ReadTable(Systems, LastSystem, first, fields, [owner](S& system) { system.Owner = owner; });
    }

    // Reads "<name> Systems" once per entry of Empires named `name`.
    void ParsePseudoEmpireSystems(std::string_view name, const auto& fields)
    {
        ForEachEmpireTable(
            EmpireTable::SystemTable, [name](ReportText entry) { return entry == name; },
            [&fields](
                ReportText owner, std::int64_t first) { ReadSystemTable(first, owner, fields); });
    }

} // namespace

void ParseOwnSystems()
{
    const ReportText raceName = StartOwnList(Systems);
    if (HasOwnSystems()) {
        NoteTableRead(CurrentReportModelToFill(),
            {OwnSystemsLine - kRowsBelowHeading, -1, HeadedTable::OwnSystems});
        ReadSystemTable(OwnSystemsLine, raceName, kRaceRow);
    }
    LastSystem = LastIndexOf(Systems.Count());
}

void ParseOtherSystems()
{
    ForEachEmpireTable(EmpireTable::SystemTable, IsOtherRace,
        [](ReportText owner, std::int64_t first) { ReadSystemTable(first, owner, kRaceRow); });
}

void ParseUninhabitedSystems() { ParsePseudoEmpireSystems(kUninhabited, kUninhabitedRow); }

void ParseUnknownSystems() { ParsePseudoEmpireSystems(kUnknown, kUnknownRow); }

} // namespace starfold
