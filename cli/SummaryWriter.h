#pragma once

#include <ostream>
#include <string_view>

namespace starfold::cli {

// Writes a readable overview of the model after loading `file`: the header values, the
// options that are on, the search limit, the section lines, and each list as an aligned
// table (numbers as the viewer's dialogs show them, width 7 with 2 decimals). Each list is
// walked from index 0 up to its counter; a counter beyond its list (after a stopped load)
// throws ListIndexError, with everything before that list already written.
void WriteSummary(std::ostream& out, std::string_view file);

} // namespace starfold::cli
