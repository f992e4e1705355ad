#include "Players.h"

#include "Records.h"
#include "TableRows.h"

namespace starfold {

void ParsePlayers()
{
    // No test that the heading was found: without it the rows are read from line 3.
    PlayersLine = FindLine("Status of Players") + 3;
    Empires = {};
    ForEachTableRow(PlayersLine, [](std::int64_t row) {
        TEmpire& empire = Empires.Add();
        empire.Name = GetWord(row, 1);
        empire.DriveTech = ParseReal(GetWord(row, 2));
        empire.WeaponsTech = ParseReal(GetWord(row, 3));
        empire.ShieldsTech = ParseReal(GetWord(row, 4));
        empire.CargoTech = ParseReal(GetWord(row, 5));
    });
    LastEmpire = LastIndexOf(Empires.Count());
    Empires.Add().Name = "Uninhabited";
    LastEmpire = LastIndexOf(Empires.Count());
    Empires.Add().Name = "Unknown";
    LastEmpire = LastIndexOf(Empires.Count());
}

} // namespace starfold
