#pragma once

#include <string>
#include <string_view>

namespace starfold {
struct ReportModel;
}

namespace starfold::cli {

// The FILE that stands for standard input.
inline constexpr std::string_view kStandardInput = "-";

// The whole loading sequence for one FILE of the command line, into the current report:
// standard input read to its end for "-", else the file, which must be a regular file. Throws
// as LoadReport throws, and InputTooLargeError (CompanionErrors.h) when the bytes do not fit in
// memory, as a stream without an end in sight comes to, before the model changes.
void LoadReportFile(const std::string& file);

// Loads FILE on its own, from a fresh model (as if the viewer had just started), and hands over
// the model that the load filled. Throws as LoadReportFile throws.
ReportModel LoadReportFileAfresh(const std::string& file);

} // namespace starfold::cli
