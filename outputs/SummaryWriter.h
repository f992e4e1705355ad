#pragma once

#include "BufferedWriter.h"

#include <cstddef>
#include <string_view>

namespace starfold {
struct ReportModel;
}

namespace starfold::outputs {

// The widest cell, in characters, that sets its column's width in the summary's tables. The
// game's names are single words that players keep short (a table of the report rarely gives
// one of 20 characters), and a row of the widest list, the ship types with two texts and ten
// numbers, then still fits a wide terminal. A wider cell is a broken or hostile text (a name
// of a megabyte): padding every row to it would make the output its width times the rows.
inline constexpr std::size_t kSummaryWidestPaddedCell = 40;

// Writes a readable overview of `model` after loading `file`: the header values, the
// options that are on, the search limit, the section lines, and each list as a table aligned
// by characters (numbers as the viewer's dialogs show them, width 7 with 2 decimals, whole
// counts (FieldKind::Count) without decimals; texts as Latin-1 characters, one per byte, the
// control characters as \u00XX so that a report cannot drive the terminal), headed by its
// count of records. A cell wider than kSummaryWidestPaddedCell is written whole and unpadded
// and leaves its column to the others. Each list is walked from index 0 up to its counter; a
// counter beyond its list (after a stopped load) ends the overview with the rows read so far
// and a line that says where the walk stopped, then throws that ListIndexError.
void WriteSummary(BufferedWriter& out, const ReportModel& model, std::string_view file);

} // namespace starfold::outputs
