#pragma once

#include "RealNumbers.h"
#include "RecordIndex.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Where the map puts the systems of a report, how large it draws them, which groups
// stand at each and who owns them: read by the picture of --map and by the page's map.

namespace starfold {
struct ReportModel;
}

namespace starfold::outputs {

// Report coordinates to the picture's units: the larger extent of the systems spans
// kMapPlotSize units, standing at originX, originY. Halves keep every difference finite,
// whatever the report's coordinates.
struct MapPlacement {
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    double scale = 1; // picture units per half unit of the report
    double originX = 0, originY = 0; // where minX, minY stand

    double X(double x) const { return originX + (x / 2 - minX / 2) * scale; }
    double Y(double y) const { return originY + (y / 2 - minY / 2) * scale; }
    double Width() const { return (maxX / 2 - minX / 2) * scale; }
    double Height() const { return (maxY / 2 - minY / 2) * scale; }
};

inline constexpr double kMapPlotSize = 1000;
inline constexpr double kMapLeft = 70; // room for the Y axis labels
inline constexpr double kMapTop = 90; // room for the title and the X axis labels
inline constexpr double kMapAxisGap = 24; // between the axes and the systems' extent

// The placement of the systems 0 to LastSystem of `model`.
MapPlacement PlaceSystems(const ReportModel& model);

// A system's radius in picture units: its area grows with its size, from a least radius for
// size 0 up to a greatest.
double SystemRadius(Real size);

// The ships and groups of one kind at a system.
struct GroupCount {
    double ships = 0;
    std::int64_t groups = 0;
};

// The groups at a system: the own race's, and every other race's.
struct GroupsHere {
    GroupCount own;
    GroupCount other;
};

// The groups located at each system 0 to LastSystem of `model` (`located`, its
// GroupsAtEachSystem, walked to LastGroup), by the system's index; the own race's are those of
// model.RaceName; both counters within their lists (CheckWalk).
std::vector<GroupsHere> LocateGroups(const ReportModel& model, const GroupsBySystem& located);

// An owner of systems and how many of the systems 0 to LastSystem it owns.
struct MapOwner {
    std::string_view owner;
    std::int64_t systems = 0;
};

// The owners of the systems 0 to LastSystem of `model`, in the order of their first system,
// and which of them owns each of those systems.
struct SystemOwnership {
    std::vector<MapOwner> owners;
    std::vector<std::size_t> ownerOf; // by the system's index: its owner's index in `owners`
};

// The one reading of the systems' owners for the map and the page (SystemOwners, walked to
// LastSystem).
SystemOwnership OwnersOfSystems(const ReportModel& model);

// OwnersOfSystems(model).owners.
std::vector<MapOwner> MapOwners(const ReportModel& model);

} // namespace starfold::outputs
