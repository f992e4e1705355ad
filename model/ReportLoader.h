#pragma once

#include "ReportModel.h"

#include <functional>
#include <string>

namespace starfold {

// Runs the table parsers over `model` in their fixed order: players, section lines, ship
// types, systems, groups. Throws ConversionError or OverflowError at the first bad number;
// what the parsers before it wrote stays.
void ParseReport(ReportModel& model);

// What a caller does between the steps of a load; an empty step does nothing.
struct LoadSteps {
    // After the model took the new lines, before anything is read from them.
    std::function<void()> LinesAdopted;
    // After the header and the options are read, before the tables are.
    std::function<void()> Prepared;
};

// The loading sequence over lines already read, filling `model`: AdoptReportLines,
// PrepareReport, ParseReport, with `steps` run between them. An error leaves what the steps
// before it wrote.
void LoadReportLines(ReportModel& model, LineStore lines, const LoadSteps& steps = {});

// The whole loading sequence into `model`: reads the file, then LoadReportLines. Throws
// FileOpenError before anything changes when the file cannot be read.
void LoadReport(ReportModel& model, const std::string& path);

} // namespace starfold
