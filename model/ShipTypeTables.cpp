#include "ShipTypeTables.h"

#include "Records.h"
#include "ReportHeader.h"
#include "TableRows.h"

namespace starfold {

void ParseOwnShipTypes()
{
    ShipTypes = {};
    if (OwnShipTypesLine <= 3) {
        LastShipType = -1;
        return;
    }
    ForEachTableRow(OwnShipTypesLine, [](std::int64_t row) {
        TShipType& type = ShipTypes.Add();
        type.Name = GetWord(row, 1);
        type.Owner = RaceName;
        type.Drive = ParseReal(GetWord(row, 2));
        type.Attacks = ParseReal(GetWord(row, 3));
        type.Weapons = ParseReal(GetWord(row, 4));
        type.Shields = ParseReal(GetWord(row, 5));
        type.Cargo = ParseReal(GetWord(row, 6));
        type.Mass = ParseReal(GetWord(row, 7));
        type.Speed = ParseReal(GetWord(row, 8));
        type.EffectiveShield = ParseReal(GetWord(row, 9));
        type.BuiltToDate = ParseReal(GetWord(row, 10));
        type.Existing = ParseReal(GetWord(row, 11));
    });
    LastShipType = LastIndexOf(ShipTypes.Count());
}

void ParseOtherShipTypes()
{
    for (std::int32_t e = 0; e <= LastEmpire; ++e) {
        const std::string owner = Empires[e].Name;
        // The pseudo-empires are looked up like any race.
        if (owner == RaceName)
            continue;
        const std::int32_t first = FindLine(owner + " Ship Types") + 3;
        if (first <= 3)
            continue;
        ForEachTableRow(first, [&owner](std::int64_t row) {
            TShipType& type = ShipTypes.Add();
            type.Name = GetWord(row, 1);
            type.Owner = owner;
            type.Drive = ParseReal(GetWord(row, 2));
            type.Attacks = ParseReal(GetWord(row, 3));
            type.Weapons = ParseReal(GetWord(row, 4));
            type.Shields = ParseReal(GetWord(row, 5));
            type.Cargo = ParseReal(GetWord(row, 6));
        });
        LastShipType = LastIndexOf(ShipTypes.Count());
    }
}

} // namespace starfold
