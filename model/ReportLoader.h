#pragma once

#include "ReportModel.h"

#include <string>

namespace starfold {

// Runs the table parsers in their fixed order: players, section lines, ship types,
// systems, groups. Throws ConversionError or OverflowError at the first bad number; what
// the parsers before it wrote stays.
void ParseReport();

// The whole loading sequence: reads the file, AdoptReportLines, PrepareReport, ParseReport.
// Throws FileOpenError before anything changes when the file cannot be read; a later error
// leaves what the steps before it wrote.
void LoadReport(const std::string& path);

} // namespace starfold
