#include "ShipTypeTables.h"

#include "TableRows.h"

namespace starfold {

namespace {

    // The own table adds the design's mass, speed, shields and counts to the other races'
    // words.
    constexpr RowFields<TShipType, 11> kOwnRow{TextAt(1, &TShipType::Name),
        NumberAt(2, &TShipType::Drive), NumberAt(3, &TShipType::Attacks),
        NumberAt(4, &TShipType::Weapons), NumberAt(5, &TShipType::Shields),
        NumberAt(6, &TShipType::Cargo), NumberAt(7, &TShipType::Mass),
        NumberAt(8, &TShipType::Speed), NumberAt(9, &TShipType::EffectiveShield),
        NumberAt(10, &TShipType::BuiltToDate), NumberAt(11, &TShipType::Existing)};
    constexpr RowFields<TShipType, 6> kOtherRow{TextAt(1, &TShipType::Name),
        NumberAt(2, &TShipType::Drive), NumberAt(3, &TShipType::Attacks),
        NumberAt(4, &TShipType::Weapons), NumberAt(5, &TShipType::Shields),
        NumberAt(6, &TShipType::Cargo)};

    void ReadShipTypeTable(std::int64_t first, ReportText owner, const auto& fields)
    {
        ReadTable(ShipTypes, LastShipType, first, fields,
            [owner](TShipType& type) { type.Owner = owner; });
    }

} // namespace

void ParseOwnShipTypes()
{
    const ReportText raceName = StartOwnList(ShipTypes);
    if (HasOwnShipTypes()) {
        NoteTableRead(CurrentReportModelToFill(),
            {OwnShipTypesLine - kRowsBelowHeading, -1, HeadedTable::OwnShipTypes});
        ReadShipTypeTable(OwnShipTypesLine, raceName, kOwnRow);
    }
    LastShipType = LastIndexOf(ShipTypes.Count());
}

void ParseOtherShipTypes()
{
    // The pseudo-empires are looked up like any race.
    ForEachEmpireTable(
        EmpireTable::ShipTypeTable, [](ReportText name) { return name != RaceName; },
        [](ReportText owner, std::int64_t first) { ReadShipTypeTable(first, owner, kOtherRow); });
}

} // namespace starfold
