#include "EmpireFigures.h"

#include "DecimalSum.h"
#include "RecordIndex.h"
#include "ReportModel.h"

namespace starfold::outputs {

namespace {

    SeenFigure Counted(std::size_t count)
    {
        return {static_cast<Real>(count), std::to_string(count)};
    }

    SeenFigure Summed(const DecimalSum& sum) { return {sum.Value(), sum.Text()}; }

} // namespace

std::vector<EmpireFigures> ComputeEmpireFigures(const ReportModel& model)
{
    CheckWalk(model.Empires, model.LastEmpire);
    CheckWalk(model.Systems, model.LastSystem);
    CheckWalk(model.ShipTypes, model.LastShipType);
    std::vector<PlayerFigures> players = ReadPlayerFigures(model);
    std::vector<EmpireFigures> figures(players.size());
    for (std::int32_t i = 0; i <= model.LastEmpire; ++i) {
        const ReportText name = model.Empires[i].Name;
        EmpireFigures& empire = figures[static_cast<std::size_t>(i)];
        empire.Players = std::move(players[static_cast<std::size_t>(i)]);
        const RecordIndices systems = WalkedPart(SystemsOwnedBy(model, name), model.LastSystem);
        DecimalSum population;
        DecimalSum industry;
        DecimalSum size;
        for (const std::int32_t s : systems) {
            const TSystem& system = model.Systems[s];
            population.Add(system.Population);
            industry.Add(system.Industry);
            size.Add(system.Size);
        }
        empire.Seen = {Counted(systems.size()), Summed(population), Summed(industry), Summed(size),
            Counted(WalkedPart(ShipTypesOwnedBy(model, name), model.LastShipType).size())};
    }
    return figures;
}

} // namespace starfold::outputs
