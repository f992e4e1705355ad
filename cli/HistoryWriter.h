#pragma once

#include "BufferedWriter.h"
#include "RecordTypes.h"
#include "ReportErrors.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace starfold::cli {

// The lists --history follows over the turns.
enum class HistoryList { Empires, Systems };

// The names the command line gives them.
inline constexpr std::array<std::string_view, 2> kHistoryListNames{"empires", "systems"};

// The list that `name` (one of kHistoryListNames) stands for; none for any other text.
std::optional<HistoryList> HistoryListFromName(std::string_view name);

// How the rows are written: RFC 4180 CSV with a header row, or JSON Lines.
enum class HistoryFormat { Csv, Json };

// What a turn's other lists say of one empire: its planets (the systems whose Owner is the
// empire's Name), their population, industry and size summed in list order, and the count of
// ship types whose Owner is the Name.
struct EmpireTotals {
    Real Planets = 0;
    Real Population = 0;
    Real Industry = 0;
    Real Size = 0;
    Real ShipTypes = 0;
};

// The names of the computed columns, in the order the rows give them.
inline constexpr std::array<std::string_view, 5> kEmpireTotalNames{
    "Planets", "Population", "Industry", "Size", "ShipTypes"};

// The totals of each empire of the model, by its index in Empires (0 to LastEmpire). Walks
// Empires, Systems and ShipTypes up to their counters; throws ListIndexError when a counter
// lies beyond its list.
std::vector<EmpireTotals> ComputeEmpireTotals();

// One field of the totals, in the order of kEmpireTotalNames.
Real EmpireTotal(const EmpireTotals& totals, std::size_t column);

// Writes the rows of one turn of the model: one per record of the list walked from 0 to its
// counter, `turn` (a whole number without leading zeros) first, then the record's fields as
// in the JSON of a load, then for empires the totals. Throws ListIndexError before anything
// is written when a counter lies beyond its list.
void WriteHistoryRows(
    BufferedWriter& out, HistoryList list, HistoryFormat format, std::string_view turn);

// The CSV header row of the list: Turn, the field names, for empires the totals' names.
void WriteHistoryHeader(BufferedWriter& out, HistoryList list);

// Loads the FILEs each on its own and writes the rows of the series they make, turns in
// increasing order; `leftOut` hears of each FILE left out, in command-line order. Nothing is
// written when no FILE is left. One turn's model is held at a time: each turn's rows wait in
// a temporary file until the series is known. Returns false when a FILE was left out.
bool WriteHistory(BufferedWriter& out, const std::vector<std::string>& files, HistoryList list,
    HistoryFormat format,
    const std::function<void(const std::string&, const ReportError&)>& leftOut);

} // namespace starfold::cli
