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
    // Word 6 is Resources here but Population in a race's row, so the layouts can't be swapped.
    constexpr RowFields<S, 6> kUninhabitedRow{TextAt(1, &S::Name), NumberAt(2, &S::Number),
        NumberAt(3, &S::X), NumberAt(4, &S::Y), NumberAt(5, &S::Size), NumberAt(6, &S::Resources)};
    // The planet's number is its name too.
    constexpr RowFields<S, 4> kUnknownRow{
        TextAt(1, &S::Name), NumberAt(1, &S::Number), NumberAt(2, &S::X), NumberAt(3, &S::Y)};

    // Reads one system table; each row's Owner first, then its words in table order.
    void ReadSystemTable(
        ReportModel& model, std::int64_t first, ReportText owner, const auto& fields)
    {
        ReadTable(model, model.Systems, model.LastSystem, first, fields,
            [owner](S& system) { system.Owner = owner; });
    }

    // Reads "<name> Systems" once per entry of model.Empires named `name`.
    void ParsePseudoEmpireSystems(ReportModel& model, std::string_view name, const auto& fields)
    {
        ForEachEmpireTable(
            model, EmpireTable::SystemTable, [name](ReportText entry) { return entry == name; },
            [&model, &fields](ReportText owner, std::int64_t first) {
                ReadSystemTable(model, first, owner, fields);
            });
    }

} // namespace

void ParseOwnSystems(ReportModel& model)
{
    const ReportText raceName = StartOwnList(model, model.Systems);
    if (HasOwnSystems(model)) {
        NoteTableRead(
            model, {model.OwnSystemsLine - kRowsBelowHeading, -1, HeadedTable::OwnSystems});
        ReadSystemTable(model, model.OwnSystemsLine, raceName, kRaceRow);
    }
    model.LastSystem = LastIndexOf(model.Systems.Count());
}

void ParseOtherSystems(ReportModel& model)
{
    ForEachEmpireTable(
        model, EmpireTable::SystemTable,
        [&model](ReportText name) { return IsOtherRace(model, name); },
        [&model](ReportText owner, std::int64_t first) {
            ReadSystemTable(model, first, owner, kRaceRow);
        });
}

void ParseUninhabitedSystems(ReportModel& model)
{
    ParsePseudoEmpireSystems(model, kUninhabited, kUninhabitedRow);
}

void ParseUnknownSystems(ReportModel& model)
{
    ParsePseudoEmpireSystems(model, kUnknown, kUnknownRow);
}

} // namespace starfold
