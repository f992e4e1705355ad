#pragma once

#include "BufferedWriter.h"

#include <string_view>

namespace starfold {
struct ReportModel;
}

namespace starfold::outputs {

// Writes a readable overview of `model` after loading `file`: the header values, the
// options that are on, the search limit, the section lines, and each list as a table aligned
// by characters (numbers as the viewer's dialogs show them, width 7 with 2 decimals, whole
// counts and identities without decimals; texts as Latin-1 characters, one per byte), headed
// by its count of records. Each list is walked from index 0 up to its counter; a
// counter beyond its list (after a stopped load) ends the overview with the rows read so far
// and a line that says where the walk stopped, then throws that ListIndexError.
void WriteSummary(BufferedWriter& out, const ReportModel& model, std::string_view file);

} // namespace starfold::outputs
