#pragma once

#include "BufferedWriter.h"
#include "DigestAllies.h"
#include "HeaderColumns.h"
#include "RecordIndex.h"
#include "ReportModel.h"

#include <string>
#include <vector>

namespace starfold::digest {

// The style rules of the page's tables: the number columns right-aligned, the headings of the
// races table wrapped between their words.
std::string NumberColumnStyle();

// The `empires`, `systems`, `shiptypes` and `groups` sections: each list as a table with a
// caption, a header row and one row per record walked from 0 to its counter, inside a
// `noscript` (read as text by the page's script, which builds the rows shown and the header's
// buttons; the whole table for a reader without it) (the
// empires table: the races only, with the players' own figures and what the report lists of
// each). Numbers as people read them: counts and identities without decimals, the other
// figures with two; a field that the record's table does not give is an empty cell. Rows of
// the own race have the class "own"; a system's number and a group's location link to
// `#system-N`; a system's row names the groups at it (data-groups: their row indices, as the
// model's query gives them: `groupsAt`, its GroupsAtEachSystem). `groupColumns` and
// `shipTypeColumns` are the model's ReadGroupColumns and ReadShipTypeColumns, read once for the
// page. With `alliance`, `model` is its merged model: a ship type gives every field where its
// record is its owner's table's, and the systems and the groups end with the column "Seen by".
// The lists must walk to their counters.
void WriteTableSections(outputs::BufferedWriter& writer, const ReportModel& model,
    const GroupsBySystem& groupsAt, const std::vector<GroupColumns>& groupColumns,
    const std::vector<ShipTypeColumns>& shipTypeColumns, const AllianceView* alliance = nullptr);

} // namespace starfold::digest
