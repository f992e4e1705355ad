#pragma once

#include "BufferedWriter.h"
#include "RecordFields.h"
#include "ReportModel.h"
#include "TextEncoding.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace starfold::outputs {

// What happened to a record from one turn to the next.
enum class ChangeKind { New, Gone, Changed };

// "new", "gone", "changed".
std::string_view ChangeKindName(ChangeKind kind);

// One change of a list: a record of the new turn without a partner in the old (New), one of
// the old without a partner in the new (Gone), or a pair whose fields differ (Changed). The
// records stay in the models they came from.
template <typename Record> struct RecordChange {
    ChangeKind kind = ChangeKind::New;
    const Record* old = nullptr; // Gone and Changed
    const Record* now = nullptr; // New and Changed
    std::size_t occurrence = 0; // of the key among the records of its turn, from 0
    bool repeated = false; // the key occurs more than once in either turn
    std::vector<std::size_t> fields; // Changed: the differing fields, by index in the field table

    // The record that the change names: the new one, or the old one when it is gone.
    const Record& Shown() const { return now ? *now : *old; }
};

// The changes of each list, in the order WriteChanges writes them.
struct TurnChanges {
    std::vector<RecordChange<TEmpire>> empires;
    std::vector<RecordChange<TSystem>> systems;
    std::vector<RecordChange<TShipType>> shipTypes;
};

// Checks that Empires, Systems and ShipTypes of `model` can be walked from index 0 to their
// counters, as every reader walks them. Throws ListIndexError when a counter lies beyond its
// list.
void CheckChangesLists(const ReportModel& model);

// How WriteChanges writes: readable text, or JSON Lines.
enum class ChangesFormat { Text, Json };

// What changed from `old` to `now`: empires keyed by Name, systems by Number, ship types by
// Owner and Name; the k-th record of a key in `old` pairs with the k-th of that key in `now`.
// A record of `now` without a partner is new, one of `old` without a partner gone, a pair
// whose fields differ changed (with every differing field). Within a list new and changed in
// the order of `now`, then gone in the order of `old`. Throws ListIndexError when
// CheckChangesLists fails for either.
TurnChanges FindChanges(const ReportModel& old, const ReportModel& now);

// How a report's words are appended as UTF-8 text: AppendLatin1 as they are, for a writer
// that escapes the text again (the page); AppendTerminalText for the readable text.
using TextAppender = void (*)(std::string& out, std::string_view bytes);

// A record's key as the readable text shows it, UTF-8, its words appended by `append`:
// "Korvath", "#57 Caldera" (an unknown system's name, which is its number, once), "Ixion
// Drone"; with its occurrence, "Drone [2]", when the key is repeated.
template <typename Record>
std::string ShownKey(const RecordChange<Record>& change, TextAppender append = AppendLatin1);

// A changed field's old and new value as the readable text shows them, UTF-8: numbers as
// AppendShownNumber gives them for the field's kind (figures with two decimals, whole counts
// without), or the shortest texts that read back when two decimals would not show the
// difference; a text appended by `append`, an empty one as `empty`.
template <typename Record>
std::pair<std::string, std::string> ShownValues(const RecordChange<Record>& change,
    std::size_t field, std::string_view empty = "\"\"", TextAppender append = AppendLatin1);

// Writes FindChanges(old, now), lists in the order empires, systems, ship types:
// - Text: one block per list, a line per new or gone record and per changed field, for
//   example "Korvath  DriveTech 2.60 -> 2.85", "Ixion Drone  BuiltToDate 14 -> 15" and
//   "#212  new (Unknown)"; a key that occurs more than once in either turn is followed by its
//   occurrence, "Drone [2]". Figures show two decimals and whole counts none, or the shortest
//   text that reads back when two decimals would not show the difference; the report's control
//   characters show as \u00XX (AppendTerminalText).
// - Json: one object per change, keys list, key, change, then fields ({"Field": [old, new]})
//   or record (the whole record as in the JSON of a load).
// Throws ListIndexError, before anything is written, when CheckChangesLists fails for either.
void WriteChanges(
    BufferedWriter& out, const ReportModel& old, const ReportModel& now, ChangesFormat format);

} // namespace starfold::outputs
