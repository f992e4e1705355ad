#pragma once

#include "BufferedWriter.h"
#include "ReportErrors.h"
#include "TurnSeries.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace starfold {
struct ReportModel;
}

namespace starfold::outputs {

// The lists --history follows over the turns.
enum class HistoryList { Empires, Systems };

// The names the command line gives them.
inline constexpr std::array<std::string_view, 2> kHistoryListNames{"empires", "systems"};

// The list that `name` (one of kHistoryListNames) stands for; none for any other text.
std::optional<HistoryList> HistoryListFromName(std::string_view name);

// How the rows are written: RFC 4180 CSV with a header row, or JSON Lines.
enum class HistoryFormat { Csv, Json };

// Writes the rows of one turn, `model`: one per record of the list walked from 0 to its
// counter, `turn` (a whole number without leading zeros) first, then the record's fields as
// in the JSON of a load, then for empires the players' own figures (empty where the report
// gives none: an empty CSV field, JSON null) and the seen figures (ComputeEmpireFigures), the
// sums as exact decimals. Throws ListIndexError before anything is written when a counter
// lies beyond its list.
void WriteHistoryRows(BufferedWriter& out, const ReportModel& model, HistoryList list,
    HistoryFormat format, std::string_view turn);

// The CSV header row of the list: Turn, the field names, for empires the names of the players'
// own figures and of the seen figures.
void WriteHistoryHeader(BufferedWriter& out, HistoryList list);

// Loads the FILEs each on its own and writes the rows of the series they make (ChooseSeries,
// the series of `race` when given), turns in increasing order; `leftOut` hears of each FILE left
// out, in command-line order. Nothing is written when no FILE is left. One turn's model is held at
// a time: the turns' rows wait in one temporary file (one descriptor, whatever the count of FILEs)
// until the series is known. Returns false when a FILE was left out; throws NoReportOfRaceError,
// after the FILEs left out, when no FILE is of `race`, and TemporaryFileError and its kin of
// CompanionErrors.h when the temporary file fails.
bool WriteHistory(BufferedWriter& out, const std::vector<std::string>& files,
    const TurnLoader& load, HistoryList list, HistoryFormat format,
    const std::function<void(const std::string&, const ReportError&)>& leftOut,
    const std::optional<std::string>& race = std::nullopt);

} // namespace starfold::outputs
