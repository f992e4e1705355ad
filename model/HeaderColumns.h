#pragma once

#include "RecordTypes.h"

#include <optional>
#include <vector>

// The columns of the group and ship type tables that the parsers do not read, read on demand
// by their header words: the header line just above a table's first row names its columns by
// word number, and each row's word of that number is the column's value. A name that stands
// twice in one header line names no column. Reading them never stops or changes a load.

namespace starfold {

struct ReportModel;

// A value as the report writes it (the word, viewing the model's lines) and, where a number
// stands, its number (none for a word that is no number of the report's range).
struct ColumnValue {
    ReportText Text;
    std::optional<Real> Number;
};

// What a group's table row says beyond the fields the parser reads; empty where the row or
// its header does not give it. Group and Fleet are read from the own groups table only.
struct GroupColumns {
    std::optional<ColumnValue> Group, Fleet, Status, Speed, Mass;
};

// What an other race's ship type table row says beyond the parser's fields: its Mass.
struct ShipTypeColumns {
    std::optional<ColumnValue> Mass;
};

// By index in model.Groups, 0 to model.LastGroup: the own groups table's header words `G`,
// `Fleet`, `Status`, `Speed`, `Mass`, the other races' groups tables' `Status`, `Speed`,
// `Mass`. Never throws a report error.
std::vector<GroupColumns> ReadGroupColumns(const ReportModel& model);

// By index in model.ShipTypes, 0 to model.LastShipType: `Mass` of the other races' ship type
// tables (the own table's Mass is a field the parser reads). Never throws a report error.
std::vector<ShipTypeColumns> ReadShipTypeColumns(const ReportModel& model);

} // namespace starfold
