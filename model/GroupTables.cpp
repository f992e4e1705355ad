#include "GroupTables.h"

#include "TableRows.h"

namespace starfold {

namespace {

    using G = TGroup;

    // No word fills Number.
    constexpr RowFields<G, 7> kOwnRow{NumberAt(2, &G::Ships), TextAt(3, &G::ShipType),
        NumberAt(4, &G::DriveTech), NumberAt(5, &G::WeaponsTech), NumberAt(6, &G::ShieldsTech),
        NumberAt(7, &G::CargoTech), TextAt(14, &G::Location)};
    constexpr RowFields<G, 7> kOtherRow{NumberAt(1, &G::Ships), TextAt(2, &G::ShipType),
        NumberAt(3, &G::DriveTech), NumberAt(4, &G::WeaponsTech), NumberAt(5, &G::ShieldsTech),
        NumberAt(6, &G::CargoTech), TextAt(12, &G::Location)};

    // Reads one group table; each row's Owner first, then its words in table order.
    void ReadGroupTable(std::int64_t first, ReportText owner, const auto& fields)
    {
        ReadTable(Groups, LastGroup, first, fields, [owner](G& group) { group.Owner = owner; });
    }

} // namespace

void ParseOwnGroups()
{
    const ReportText raceName = StartOwnList(Groups);
    if (HasOwnGroups()) {
        NoteTableRead(CurrentReportModelToFill(),
            {OwnGroupsLine - kRowsBelowHeading, -1, HeadedTable::OwnGroups});
        ReadGroupTable(OwnGroupsLine, raceName, kOwnRow);
    }
    LastGroup = LastIndexOf(Groups.Count());
}

void ParseOtherGroups()
{
    ForEachEmpireTable(EmpireTable::GroupTable, IsOtherRace,
        [](ReportText owner, std::int64_t first) { ReadGroupTable(first, owner, kOtherRow); });
}

} // namespace starfold
