#pragma once

// Counts the report loads of this run, completed or stopped. The browse dialogs compare it
// with the count at which they last filled their selectors, so that they refill once after
// every load. The main window notes a load as soon as the model has taken the new lines
// (before PrepareReport), so a load that stops at a bad number counts too.
namespace report_load_detail {
inline int loads = 0;
}

inline int ReportLoadGeneration() { return report_load_detail::loads; }

inline void NoteReportLoad() { ++report_load_detail::loads; }
