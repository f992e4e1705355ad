#pragma once

#include <string>
#include <string_view>

namespace starfold::cli {

// The FILE that stands for standard input.
inline constexpr std::string_view kStandardInput = "-";

// The whole loading sequence for one FILE of the command line: standard input read to its end
// for "-", else the file, which must be a regular file. Throws as LoadReport throws.
void LoadReportFile(const std::string& file);

} // namespace starfold::cli
