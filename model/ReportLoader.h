#pragma once

#include "ReportLines.h"

#include <string>

namespace starfold {

// Runs the table parsers in their fixed order: players, section lines, ship types,
// systems, groups. Throws ConversionError or OverflowError at the first bad number; what
// the parsers before it wrote stays.
void ParseReport();

// The loading sequence without a window: reads the file into `view` (the caller's line
// store, which must outlive its use), points the model at it, then PrepareReport and
// ParseReport. Throws FileOpenError before anything changes when the file cannot be read.
void LoadReport(const std::string& path, LineStore& view);

// Puts the whole model back in its state before the first load (for tests and tools that
// start afresh).
void ResetReportModel();

} // namespace starfold
