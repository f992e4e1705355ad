#pragma once

#include "BufferedWriter.h"
#include "ReportModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace starfold::digest {

// A table of the report that the model reads: where its heading stands and what it is.
struct ReadTable {
    std::int64_t line = 0; // the heading's line index
    std::string title; // UTF-8: "Status of Players", "Korvath Systems", ...
};

// The tables that the model read from the report of `model`, by the line of their heading, in
// line order: the players table, the own tables, and each entry of Empires' tables that the
// report holds. The searches for the headings go through the search memo of `model`, which
// learns them.
std::vector<ReadTable> ReadTables(ReportModel& model);

// The `text` section: the report's own text, collapsed, so that what the model does not read
// (messages, battles, bombings) is in the page for the browser's find; each heading of `tables`
// is a link to its line (an element `line-N`, N counted from 1).
void WriteTextSection(outputs::BufferedWriter& writer, const ReportModel& model,
    const std::vector<ReadTable>& tables);

} // namespace starfold::digest
