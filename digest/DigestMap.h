#pragma once

#include "BufferedWriter.h"
#include "RecordIndex.h"

#include <cstdint>
#include <vector>

namespace starfold {
struct ReportModel;
}

namespace starfold::digest {

// The most systems that the page's map shows as an inline picture (WriteMap's, at most about
// eight elements a system); a larger galaxy is drawn by the page's script on a canvas.
inline constexpr std::int64_t kInlineMapSystems = 2000;

// The `map` section of `model`: its tools (shown by the script), the galaxy, a
// legend of the owners (the own race first, then the largest; beyond twelve the rest in a list
// of its own; the races that share one colour under "Others") and of the group markers, and the
// room for the details of a selected system. Up to `inlineSystems` systems, the galaxy is the
// picture of WriteMap standing inline; above, the data that the script draws from, in a template
// (only text: see WriteMapSection's data lines in DigestMap.cpp) and a note for readers without the
// script; `groupsAt` is the model's GroupsAtEachSystem. The tools: Find system with the status and
// list of its matches, the control "Show" (every race, yours and at war, yours: the legend's
// entries say which owner is which), the zoom buttons. The frame names the own home world (its own
// system of the largest population) and, with `previous` (the turn before), the systems whose owner
// changed since, for the script's names; with `allyOnly` (by system), the systems known only
// through an ally, which the script marks and the legend names. The lists must walk to their
// counters (ListIndexError before anything is written).
void WriteMapSection(outputs::BufferedWriter& writer, const ReportModel& model,
    const GroupsBySystem& groupsAt, std::int64_t inlineSystems = kInlineMapSystems,
    const ReportModel* previous = nullptr, const std::vector<bool>* allyOnly = nullptr);

} // namespace starfold::digest
