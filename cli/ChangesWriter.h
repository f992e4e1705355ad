#pragma once

#include "BufferedWriter.h"
#include "Records.h"

#include <memory>
#include <vector>

namespace starfold::cli {

// The records of the lists that keep their identity from turn to turn, as one load left
// them (groups have none and are left out), with what keeps their texts alive after the
// next load.
struct TurnLists {
    std::vector<TEmpire> empires;
    std::vector<TSystem> systems;
    std::vector<TShipType> shipTypes;
    std::vector<std::shared_ptr<const void>> texts;
};

// Copies Empires, Systems and ShipTypes of the model, each walked from index 0 to its counter
// as every reader walks it. Throws ListIndexError when a counter lies beyond its list.
TurnLists CopyTurnLists();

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
void WriteChanges(
    BufferedWriter& out, const TurnLists& old, const TurnLists& now, ChangesFormat format);

} // namespace starfold::cli
