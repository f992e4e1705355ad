#include "GroupTables.h"

#include "TableRows.h"

namespace starfold {

namespace {

    using G = TGroup;

    // No word fills Number.
    constexpr RowFields<G, 7> kOwnRow{NumberAt(2, &G::Ships), TextAt(3, &G::ShipType),
        NumberAt(4, &G::DriveTech), NumberAt(5, &G::WeaponsTech), NumberAt(6, &G::ShieldsTech),
        NumberAt(7, &G::CargoTech), TextAt(14, &G::Location)};
    // Ships to CargoTech stand one word earlier than in kOwnRow, but Location stands two earlier
    // (12, not 14).
    constexpr RowFields<G, 7> kOtherRow{NumberAt(1, &G::Ships), TextAt(2, &G::ShipType),
        NumberAt(3, &G::DriveTech), NumberAt(4, &G::WeaponsTech), NumberAt(5, &G::ShieldsTech),
        NumberAt(6, &G::CargoTech), TextAt(12, &G::Location)};

    // Reads one group table; each row's Owner first, then its words in table order.
    void ReadGroupTable(
        ReportModel& model, std::int64_t first, ReportText owner, const auto& fields)
    {
        ReadTable(model, model.Groups, model.LastGroup, first, fields,
            [owner](G& group) { group.Owner = owner; });
    }

} // namespace

void ParseOwnGroups(ReportModel& model)
{
    const ReportText raceName = StartOwnList(model, model.Groups);
    if (HasOwnGroups(model)) {
        NoteTableRead(model, {model.OwnGroupsLine - kRowsBelowHeading, -1, HeadedTable::OwnGroups});
        ReadGroupTable(model, model.OwnGroupsLine, raceName, kOwnRow);
    }
    model.LastGroup = LastIndexOf(model.Groups.Count());
}

void ParseOtherGroups(ReportModel& model)
{
    ForEachEmpireTable(
        model, EmpireTable::GroupTable,
        [&model](ReportText name) { return IsOtherRace(model, name); },
        [&model](ReportText owner, std::int64_t first) {
            ReadGroupTable(model, first, owner, kOtherRow);
        });
}

} // namespace starfold
