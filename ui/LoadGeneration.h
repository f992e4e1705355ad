#pragma once

#include <cstdint>

// Counts the report loads of this run, completed or stopped. The browse dialogs compare it
// with the count at which they last filled their selectors, so that they refill once after
// every load. The main window notes a load as soon as the model has taken the new lines
// (before PrepareReport), so a load that stops at a bad number counts too.
namespace starfold {

namespace report_load_detail {
    inline std::uint64_t loads = 0;
}

inline std::uint64_t ReportLoadCount() { return report_load_detail::loads; }

inline void NoteReportLoad() { ++report_load_detail::loads; }

} // namespace starfold
