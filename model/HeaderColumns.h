#pragma once

#include "RecordTypes.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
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
// `Mass`. Group, Speed and Mass are numbers: a word that is no number leaves them empty; the
// texts are set as written, their Number empty. The rows are matched to the list's records in
// the order the load read its tables, a stopped load's included (indexes beyond its records
// stay empty). Never throws a report error; the texts view model.Lines.
std::vector<GroupColumns> ReadGroupColumns(const ReportModel& model);

// By index in model.ShipTypes, 0 to model.LastShipType: `Mass` of the other races' ship type
// tables (the own table's Mass is a field the parser reads; the pseudo-empires' tables give
// none), a number. Never throws a report error; the texts view model.Lines.
std::vector<ShipTypeColumns> ReadShipTypeColumns(const ReportModel& model);

// The word number (from 1) of each of `names` in `header`, a table's column header line: 0 for
// a name that the line does not hold, or holds more than once. The line is split a run of words
// at a time: memory stays bounded whatever its length.
std::vector<std::size_t> HeaderWordNumbers(
    std::string_view header, std::span<const std::string_view> names);

// The number a column's word stands for: none for an empty word or one that is no number of
// the report's range.
std::optional<Real> ColumnNumber(std::string_view word);

} // namespace starfold
