#pragma once

#include "ReportModel.h"

#include <string>

namespace starfold {

// Runs the table parsers in their fixed order: players, section lines, ship types,
// systems, groups. Throws ConversionError or OverflowError at the first bad number; what
// the parsers before it wrote stays.
void ParseReport();

// The loading sequence over lines already read: AdoptReportLines, PrepareReport,
// ParseReport. An error leaves what the steps before it wrote.
void LoadReportLines(LineStore lines);

// The whole loading sequence: reads the file, then LoadReportLines. Throws FileOpenError
// before anything changes when the file cannot be read.
void LoadReport(const std::string& path);

} // namespace starfold
