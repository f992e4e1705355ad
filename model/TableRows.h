#pragma once

#include "ReportLines.h"

#include <cstdint>

namespace starfold {

// Calls readRow for each row of a table whose first row stands at line `first`: every line
// from there up to the first empty one (a line of blanks is a row; the end of the report
// is empty).
template <typename ReadRow> void ForEachTableRow(std::int64_t first, ReadRow readRow)
{
    for (std::int64_t row = first; !ReportLines().Line(row).empty(); ++row)
        readRow(row);
}

// The counter value of a list of `count` records.
inline std::int32_t LastIndexOf(std::int64_t count) { return static_cast<std::int32_t>(count - 1); }

} // namespace starfold
