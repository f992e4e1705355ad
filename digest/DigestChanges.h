#pragma once

#include "BufferedWriter.h"
#include "ChangesWriter.h"
#include "HeaderColumns.h"
#include "RecordIndex.h"
#include "ReportModel.h"

#include <string_view>
#include <vector>

namespace starfold::digest {

// What happened to one of the own groups, known by its `Group` number, from one turn to the
// next: new, gone, or changed in its ships, its ship type or its location.
struct GroupChange {
    outputs::ChangeKind kind = outputs::ChangeKind::New;
    std::int64_t old = -1; // the group's index in the old turn's groups (Gone and Changed)
    std::int64_t now = -1; // in the new turn's (New and Changed)
    bool ships = false, shipType = false, location = false; // Changed: what differs
};

// The own groups' changes from `old` to `now`, each turn's groups with their columns read by
// their header words (ReadGroupColumns): groups keyed by their `Group` number, the k-th of a
// number in `old` paired with the k-th in `now`; a group without a number (another race's, or
// one whose number is not read) is compared by nothing. New and changed in the order of `now`,
// then gone in the order of `old`, as FindChanges orders the records.
std::vector<GroupChange> FindGroupChanges(const ReportModel& old,
    const std::vector<GroupColumns>& oldColumns, const ReportModel& now,
    const std::vector<GroupColumns>& nowColumns);

// The `changes` section: what changed from `old` to `now` (the changes WriteChanges lists),
// ordered for the player of `now`: first the systems that changed owner (those the own race
// gained, those it lost, then the others), then the own groups' changes under "Your groups",
// then new and gone records, then the other field changes. Each system links to `#system-N`;
// an empty text shows as "(none)"; the own race's items are marked. The list stands for
// readers without script in a noscript element, which the script reads and shows a page at a
// time with a filter and "Only yours". `nowGroupsAt` is GroupsAtEachSystem(now). Throws
// ListIndexError before anything is written when a list does not walk to its counter.
void WriteChangesSection(outputs::BufferedWriter& writer, const ReportModel& old,
    const ReportModel& now, std::string_view oldTurn, const GroupsBySystem& nowGroupsAt,
    const std::vector<GroupColumns>& nowColumns);

// A system as a player names it, in the report's bytes: "Cinder (117)", its name and its number
// as the tables show it; its number alone where it has no name or the name is that number (an
// unknown system).
std::string SystemAsNamed(const TSystem& system);

// Appends a link to the system numbered `number` (`#system-N`, N as the JSON writes it) whose
// text is `shown`, UTF-8.
void AppendSystemLink(std::string& out, double number, std::string_view shown);

} // namespace starfold::digest
