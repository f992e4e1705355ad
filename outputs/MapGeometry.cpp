#include "MapGeometry.h"

#include "RecordIndex.h"
#include "ReportModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace starfold::outputs {

namespace {

    constexpr double kMinRadius = 3; // a system of size 0
    constexpr double kRadiusPerSize = 0.1; // squared radius added per unit of size
    constexpr double kMaxRadius = 50;

} // namespace

MapPlacement PlaceSystems(const ReportModel& model)
{
    MapPlacement place;
    if (model.LastSystem >= 0) {
        place.minX = place.minY = std::numeric_limits<double>::max();
        place.maxX = place.maxY = std::numeric_limits<double>::lowest();
    }
    for (std::int64_t i = 0; i <= model.LastSystem; ++i) {
        const TSystem& system = model.Systems[i];
        place.minX = std::min(place.minX, system.X);
        place.maxX = std::max(place.maxX, system.X);
        place.minY = std::min(place.minY, system.Y);
        place.maxY = std::max(place.maxY, system.Y);
    }
    const double halfSpan
        = std::max(place.maxX / 2 - place.minX / 2, place.maxY / 2 - place.minY / 2);
    place.scale = halfSpan > 0 ? kMapPlotSize / halfSpan : 2;
    place.originX = kMapLeft + kMapAxisGap;
    place.originY = kMapTop + kMapAxisGap;
    return place;
}

double SystemRadius(Real size)
{
    const double radius = std::sqrt(kMinRadius * kMinRadius + kRadiusPerSize * std::max(size, 0.0));
    return std::min(radius, kMaxRadius);
}

std::vector<GroupsHere> LocateGroups(const ReportModel& model, const GroupsBySystem& located)
{
    std::vector<GroupsHere> at(static_cast<std::size_t>(model.LastSystem + 1));
    for (std::int64_t i = 0; i <= model.LastSystem; ++i) {
        GroupsHere& here = at[static_cast<std::size_t>(i)];
        for (const std::int32_t g : WalkedPart(located.At(i), model.LastGroup)) {
            const TGroup& group = model.Groups[g];
            GroupCount& kind = group.Owner == model.RaceName ? here.own : here.other;
            kind.ships += group.Ships;
            ++kind.groups;
        }
    }
    return at;
}

SystemOwnership OwnersOfSystems(const ReportModel& model)
{
    SystemOwnership owned;
    owned.ownerOf.assign(static_cast<std::size_t>(model.LastSystem + 1), 0);
    const TextIndex& byOwner = SystemOwners(model);
    for (std::size_t k = 0; k < byOwner.Texts().size(); ++k) {
        const RecordIndices walked = WalkedPart(byOwner.RecordsOf(k), model.LastSystem);
        if (walked.empty())
            continue;
        for (const std::int32_t s : walked)
            owned.ownerOf[static_cast<std::size_t>(s)] = owned.owners.size();
        owned.owners.push_back({byOwner.Texts()[k], static_cast<std::int64_t>(walked.size())});
    }
    return owned;
}

std::vector<MapOwner> MapOwners(const ReportModel& model) { return OwnersOfSystems(model).owners; }

} // namespace starfold::outputs
