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

    void ReadShipTypeTable(
        ReportModel& model, std::int64_t first, ReportText owner, const auto& fields)
    {
        ReadTable(model, model.ShipTypes, model.LastShipType, first, fields,
            [owner](TShipType& type) { type.Owner = owner; });
    }

} // namespace

void ParseOwnShipTypes(ReportModel& model)
{
    const ReportText raceName = StartOwnList(model, model.ShipTypes);
    if (HasOwnShipTypes(model)) {
        NoteTableRead(
            model, {model.OwnShipTypesLine - kRowsBelowHeading, -1, HeadedTable::OwnShipTypes});
        ReadShipTypeTable(model, model.OwnShipTypesLine, raceName, kOwnRow);
    }
    model.LastShipType = LastIndexOf(model.ShipTypes.Count());
}

void ParseOtherShipTypes(ReportModel& model)
{
    // The pseudo-empires are looked up like any race.
    ForEachEmpireTable(
        model, EmpireTable::ShipTypeTable,
        [&model](ReportText name) { return name != model.RaceName; },
        [&model](ReportText owner, std::int64_t first) {
            ReadShipTypeTable(model, first, owner, kOtherRow);
        });
}

} // namespace starfold
