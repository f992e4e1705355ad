#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The tables a load read, known by their headings: the parsers note each table as they begin
// to read it, and the outputs ask the model which tables it read rather than look for headings
// of their own.

namespace starfold {

struct ReportModel;

// The tables a report can hold: those of fixed heading, then the three an entry of Empires
// heads with its name (in the order of kEmpireHeadings, TableRows.h).
enum class HeadedTable : std::uint8_t {
    Players,
    OwnShipTypes,
    OwnSystems,
    OwnGroups,
    EmpireShipTypes,
    EmpireSystems,
    EmpireGroups,
};

// One table a load read: the line of its heading, which table, and for an empire's table the
// entry of Empires whose name heads it (-1 for the others).
struct TableHeading {
    std::int32_t Line = 0;
    std::int32_t Empire = -1;
    HeadedTable Table = HeadedTable::Players;
};

// Notes in `model` that its load reads the table headed at `heading` (a line found, above 0).
void NoteTableRead(ReportModel& model, const TableHeading& heading);

// The tables the load of `model` read, the one it stopped in among them, in line order, one
// per heading line: where one line heads more than one (two entries of one name, a heading
// that holds another), the first of the players table, the own tables, then the empires'
// tables by entry and kind.
std::vector<TableHeading> TablesRead(const ReportModel& model);

// The heading's text as the parser looked for it, in the report's bytes: "Status of Players",
// "Your Systems", the entry's name followed by " Ship Types", ...
std::string HeadingText(const ReportModel& model, const TableHeading& heading);

} // namespace starfold
