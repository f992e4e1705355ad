#pragma once

#include "BufferedWriter.h"
#include "ReportModel.h"

namespace starfold::cli {

// Checks that Empires, Systems and ShipTypes of `model` can be walked from index 0 to their
// counters, as every reader walks them. Throws ListIndexError when a counter lies beyond its
// list.
void CheckChangesLists(const ReportModel& model);

// How WriteChanges writes: readable text, or JSON Lines.
enum class ChangesFormat { Text, Json };

// Writes what changed from `old` to `now`: empires keyed by Name, systems by Number, ship
// types by Owner and Name; the k-th record of a key in `old` pairs with the k-th of that key
// in `now`. A record of `now` without a partner is new, one of `old` without a partner gone,
// a pair whose fields differ changed (with every differing field). Lists in the order
// empires, systems, ship types; within a list new and changed in the order of `now`, then
// gone in the order of `old`.
// - Text: one block per list, a line per new or gone record and per changed field, for
//   example "Korvath  DriveTech 2.60 -> 2.85" and "#212  new (Unknown)"; a key that occurs
//   more than once in either turn is followed by its occurrence, "Drone [2]". Numbers show
//   two decimals, or the shortest text that reads back when two decimals would not show the
//   difference.
// - Json: one object per change, keys list, key, change, then fields ({"Field": [old, new]})
//   or record (the whole record as in the JSON of a load).
// Throws ListIndexError, before anything is written, when CheckChangesLists fails for either.
void WriteChanges(
    BufferedWriter& out, const ReportModel& old, const ReportModel& now, ChangesFormat format);

} // namespace starfold::cli
