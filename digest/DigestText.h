#pragma once

#include "BufferedWriter.h"
#include "ReportModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace starfold::digest {

// A link of the report's text to the heading of a table that the model read.
struct TableLink {
    std::int64_t line = 0; // the heading's line index
    std::string title; // UTF-8: "Status of Players", "Korvath Systems", ...
};

// A link to each table that the load of `model` read (its TablesRead), in line order.
std::vector<TableLink> TableLinks(const ReportModel& model);

// The `text` section: the report's own text, collapsed, so that what the model does not read
// (messages, battles, bombings) is in the page for the browser's find; each heading of `tables`
// is a link to its line (an element `line-N`, N counted from 1).
void WriteTextSection(outputs::BufferedWriter& writer, const ReportModel& model,
    const std::vector<TableLink>& tables);

} // namespace starfold::digest
