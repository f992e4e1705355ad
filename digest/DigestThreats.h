#pragma once

#include "BufferedWriter.h"
#include "HeaderColumns.h"
#include "RecordIndex.h"
#include "ReportModel.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace starfold::digest {

// A group of another race located at a system near the own systems (and the allies', where
// the page merges their reports).
struct Threat {
    std::int32_t group = 0; // its index in Groups
    std::int32_t at = 0; // the system it is located at, by index in Systems
    std::int32_t nearest = 0; // the own (or ally's) system nearest to it, by index in Systems
    double distance = 0; // from `at` to `nearest`, straight on X and Y, to two decimals
    bool war = false; // its owner's relation in the players table is "War"
};

// The other races' groups near the own systems, and the radius the page starts with.
struct Threats {
    // The largest Speed among the other races' groups (their move in one turn), or a tenth of
    // the systems' extent on X (to one decimal) where no group's speed is read.
    double radius = 0;
    // The farthest distance the rows go to: the box may widen the radius up to it.
    double farthest = 0;
    // Every other race's group located at a system within `farthest` of an own system (each
    // group once, at its nearest such system), races at war first, then by distance, then in
    // list order; at most kMostThreatRows, the nearest.
    std::vector<Threat> rows;
    // Of every such group, before the rows were cut to the nearest: how many are located at
    // an own system, and how many elsewhere within `radius`; and of them, those at war.
    std::int64_t atOwn = 0, atOwnWar = 0, near = 0, nearWar = 0;
    // How many such groups lie within the first `farthest`, before the cut.
    std::int64_t found = 0;
};

// How far the rows of the threats go beyond the radius the page starts with.
inline constexpr double kThreatReach = 3;
// The most rows the page carries: with more, the nearest, and `farthest` shrinks to the last.
inline constexpr std::size_t kMostThreatRows = 10000;

// The threats of `model`: its other races' groups (Owner not its RaceName, 0 to LastGroup)
// located at its systems (0 to LastSystem) as `located` gives them (its GroupsAtEachSystem),
// each with the own system nearest to its location, found in a grid over the own systems (no
// search over every pair); `columns` are its groups' columns read by their header words
// (ReadGroupColumns), whose Speed sets the radius. With `allies` (races), their systems are
// guarded as the own ones, and their groups are no threats. The lists must walk to their
// counters.
Threats FindThreats(const ReportModel& model, const GroupsBySystem& located,
    const std::vector<GroupColumns>& columns, std::span<const std::string> allies = {});

// The own systems that the rows of `threats` within `radius` are nearest to, by index in
// Systems, ascending, each once.
std::vector<std::int32_t> ThreatenedSystems(const Threats& threats, double radius);

// The radius as the page's box shows it: the shortest text of the number, with at least one
// decimal ("57.0", "15.27").
std::string ShownRadius(double radius);

// Appends a link to `system` on the map that names it as a player does (SystemAsNamed); with
// `whose`, a race's name after it: "Lumenor (12), Selmari's".
void AppendNamedSystemLink(std::string& out, const TSystem& system, std::string_view whose = {});

// The style rules that right-align the number columns of the threats' table.
std::string ThreatsStyle();

// The `threats` section: a number box for the radius (by default threats.radius, at most
// threats.farthest), the rows as a table read by the page's script as the lists' tables are
// (owner, relation, ships, ship type with the type's Attacks, Weapons and Shields and the Mass
// its owner's table gives, the group's Speed where read, its location and the nearest own
// system as links to the map, and the distance), and a sentence where no row lies within the
// radius. The section's threatenedAttribute lists ThreatenedSystems at the radius.
// `shipTypeColumns` are ReadShipTypeColumns(model). With `allies` (the races FindThreats was
// given), the texts name the allies' systems beside the own, and a nearest system of an ally
// says whose it is.
void WriteThreatsSection(outputs::BufferedWriter& writer, const ReportModel& model,
    const Threats& threats, const std::vector<GroupColumns>& groupColumns,
    const std::vector<ShipTypeColumns>& shipTypeColumns, std::span<const std::string> allies = {});

} // namespace starfold::digest
