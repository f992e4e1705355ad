#pragma once

#include "HeaderColumns.h"
#include "RecordIndex.h"
#include "ReportModel.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What an alliance sees in one turn: the race's own report and its allies' reports of the same
// turn merged into one view, for the page.

namespace starfold::digest {

// One report of the merge: its FILE, its race, and what it added to what the reports before
// it told: the systems whose figures it gives (those it lists first, and those it tells more
// of than the reports before it) and the groups it lists first.
struct MergedReport {
    std::string file;
    std::string race;
    std::int64_t systemsAdded = 0;
    std::int64_t groupsAdded = 0;
};

// The merged view. `model` holds the merged lists (Systems, ShipTypes, Groups, their texts
// kept alive) beside the own report's lines, header, players table and tables read, so that
// everything of the page that reads the report's text reads the own report. The other members
// go by index in the merged lists.
struct AllianceView {
    ReportModel model;
    // The own report first, then the allies' in the order given.
    std::vector<MergedReport> reports;
    // The races whose systems the threats guard: the own race, then the allies'.
    std::vector<std::string> friends;
    // By system, by group: the reports (indexes in `reports`) that list it, ascending.
    std::vector<std::vector<std::uint32_t>> systemSeenBy;
    std::vector<std::vector<std::uint32_t>> groupSeenBy;
    // By system: known only through an ally (the own report does not list it, or lists it
    // only as unknown, while an ally's report tells more).
    std::vector<bool> allyOnly;
    // By ship type: its record is its owner's own table's, which gives every field.
    std::vector<bool> shipTypeFromOwner;
    // The columns read by their header words, each of the report its record comes from.
    std::vector<GroupColumns> groupColumns;
    std::vector<ShipTypeColumns> shipTypeColumns;
    // The own report's groups at each of its systems and its groups' columns, which the merge
    // reads and the changes, the own reports', read again.
    GroupsBySystem ownGroupsAt;
    std::vector<GroupColumns> ownGroupColumns;
};

// A report to merge: its FILE and its model (of the same game and turn as the own report).
struct ReportToMerge {
    std::string_view file;
    const ReportModel* model = nullptr;
};

// Merges `own` and `allies` (in that order), each walked to its counters:
// - systems by Number (the k-th of a number in one report with the k-th in another), each
//   with the figures of the report whose table tells the most about it: the owner's own
//   systems table, then another race's, then the uninhabited table, then the unknown table,
//   the earlier report on a tie;
// - groups: a group listed alike (same owner, ship type, ships, four levels and location, a
//   location being the system it names in its report, else its text) in several reports is
//   one; for each such kind, as many as the report that lists most of them. A group's record
//   and columns are its owner's report's where that report lists it, else the first report's
//   that does;
// - ship types by Owner and Name (the k-th of one in one report with the k-th in another):
//   the owner's own table first, else the first report that lists it.
// The lists are in the order the reports list them, each record where its report first puts
// it. Throws ListIndexError when a counter lies beyond its list.
AllianceView MergeAlliance(const ReportToMerge& own, const std::vector<ReportToMerge>& allies);

// Whose reports list a record, as the page says it: the races of `seenBy` (indexes in
// `reports`), joined by ", ".
std::string SeenByText(
    const std::vector<MergedReport>& reports, const std::vector<std::uint32_t>& seenBy);

} // namespace starfold::digest
