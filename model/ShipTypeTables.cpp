#include "ShipTypeTables.h"

#include "TableRows.h"

namespace starfold {

namespace {

    using T = TShipType;

    // The own table adds the design's mass, speed, shields and counts to the other races'
    // words.
    constexpr RowFields<T, 11> kOwnRow{TextAt(1, &T::Name), NumberAt(2, &T::Drive),
        NumberAt(3, &T::Attacks), NumberAt(4, &T::Weapons), NumberAt(5, &T::Shields),
        NumberAt(6, &T::Cargo), NumberAt(7, &T::Mass), NumberAt(8, &T::Speed),
        NumberAt(9, &T::EffectiveShield), NumberAt(10, &T::BuiltToDate),
        NumberAt(11, &T::Existing)};
    constexpr RowFields<T, 6> kOtherRow{TextAt(1, &T::Name), NumberAt(2, &T::Drive),
        NumberAt(3, &T::Attacks), NumberAt(4, &T::Weapons), NumberAt(5, &T::Shields),
        NumberAt(6, &T::Cargo)};

    void ReadShipTypeTable(std::int64_t first, ReportText owner, const auto& fields)
    {
        ReadTable(ShipTypes, LastShipType, first, fields, [owner](T& type) { type.Owner = owner; });
    }

} // namespace

void ParseOwnShipTypes()
{
    const ReportText raceName = StartOwnList(ShipTypes);
    if (HasOwnShipTypes())
        ReadShipTypeTable(OwnShipTypesLine, raceName, kOwnRow);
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
