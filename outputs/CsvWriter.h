#pragma once

#include "BufferedWriter.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace starfold {
struct ReportModel;
}

namespace starfold::outputs {

// The four record lists of the model.
enum class ListKind { Empires, ShipTypes, Systems, Groups };

// The names the command line gives the lists, in the model's order.
inline constexpr std::array<std::string_view, 4> kListNames{
    "empires", "shiptypes", "systems", "groups"};

// The list that `name` (one of kListNames) stands for; none for any other text.
std::optional<ListKind> ListKindFromName(std::string_view name);

// Appends one CSV field, its bytes as Latin-1 characters in UTF-8: quoted, with its quotes
// doubled, when it holds '"', ',', CR or LF.
void AppendCsvField(std::string& out, std::string_view field);

// Writes RFC 4180 CSV (CRLF line ends) of one list of `model`: a header row of the field
// names, then one row per record from index 0 up to the list's counter, as every reader of the
// model walks it. Numbers are the shortest text that reads back. Throws ListIndexError when the
// counter lies beyond the list (after a stopped load), before anything is written.
void WriteListCsv(BufferedWriter& out, const ReportModel& model, ListKind list);

} // namespace starfold::outputs
