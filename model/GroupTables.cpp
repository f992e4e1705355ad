#include "GroupTables.h"

#include "Records.h"
#include "ReportHeader.h"
#include "TableRows.h"

namespace starfold {

namespace {

    // Word numbers of a group row; no word fills Number.
    struct GroupWords {
        int Ships, ShipType, DriveTech, WeaponsTech, ShieldsTech, CargoTech, Location;
    };
    constexpr GroupWords kOwnRow{2, 3, 4, 5, 6, 7, 14};
    constexpr GroupWords kOtherRow{1, 2, 3, 4, 5, 6, 12};

    void ReadGroupTable(std::int64_t first, const GroupWords& words)
    {
        ForEachTableRow(first, [&words](std::int64_t row) {
            TGroup& group = Groups.Add();
            group.Ships = ParseReal(GetWord(row, words.Ships));
            group.ShipType = GetWord(row, words.ShipType);
            group.DriveTech = ParseReal(GetWord(row, words.DriveTech));
            group.WeaponsTech = ParseReal(GetWord(row, words.WeaponsTech));
            group.ShieldsTech = ParseReal(GetWord(row, words.ShieldsTech));
            group.CargoTech = ParseReal(GetWord(row, words.CargoTech));
            group.Location = GetWord(row, words.Location);
        });
        LastGroup = LastIndexOf(Groups.Count());
    }

} // namespace

void ParseOwnGroups()
{
    Groups = {};
    if (OwnGroupsLine > 3)
        ReadGroupTable(OwnGroupsLine, kOwnRow);
    LastGroup = LastIndexOf(Groups.Count());
}

void ParseOtherGroups()
{
    for (std::int32_t e = 0; e <= LastEmpire; ++e) {
        const std::string owner = Empires[e].Name;
        if (owner == RaceName || owner == "Uninhabited" || owner == "Unknown")
            continue;
        const std::int32_t found = FindLine(owner + " Groups");
        if (found > 0)
            ReadGroupTable(std::int64_t{found} + 3, kOtherRow);
    }
}

} // namespace starfold
