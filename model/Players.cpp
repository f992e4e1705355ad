#include "Players.h"

#include "FindLine.h"
#include "PseudoEmpires.h"
#include "TableRows.h"

namespace starfold {

namespace {

    using E = TEmpire;

    constexpr RowFields<E, 5> kPlayerRow{TextAt(1, &E::Name), NumberAt(2, &E::DriveTech),
        NumberAt(3, &E::WeaponsTech), NumberAt(4, &E::ShieldsTech), NumberAt(5, &E::CargoTech)};

} // namespace

void ParsePlayers(ReportModel& model)
{
    // The rows are read whether the heading was found or not (from line kRowsBelowHeading
    // without it); only a table under a found heading is noted as read.
    const std::int32_t heading = FindLine(model, kPlayersHeading);
    model.PlayersLine = heading + kRowsBelowHeading;
    if (heading > 0)
        NoteTableRead(model, {heading, -1, HeadedTable::Players});
    StartList(model, model.Empires);
    ReadTable(model, model.Empires, model.LastEmpire, model.PlayersLine, kPlayerRow);
    for (const std::string_view pseudoEmpire : {kUninhabited, kUnknown}) {
        model.Empires.Add().Name = pseudoEmpire;
        model.LastEmpire = LastIndexOf(model.Empires.Count());
    }
}

} // namespace starfold
