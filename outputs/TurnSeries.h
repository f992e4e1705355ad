#pragma once

#include "ReportErrors.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace starfold {
struct ReportModel;
}

namespace starfold::outputs {

// What the choice of a series knows of one FILE after its load on its own: the error that
// stopped the load, if any, and the header values.
struct TurnFile {
    std::string file;
    std::optional<ReportError> error;
    std::string gameName;
    std::string raceName;
    std::string turnNumber;
};

// A FILE left out of the series, and why: the load's error, or one of CompanionErrors.h:
// "another game (NAME)", "another race (NAME)", "turn N again", "no turn number".
struct LeftOutFile {
    std::size_t index = 0;
    ReportError reason;
};

// The series: indexes of the FILEs that make it, in increasing turn order (the latest last),
// and the FILEs left out, in command-line order.
struct TurnSeries {
    std::vector<std::size_t> turns;
    std::vector<LeftOutFile> leftOut;
};

// The turn number without its leading zeros ("0" for zeros only), or none when `turn` is not
// a whole number: one or more digits 0-9 and nothing else.
std::optional<std::string> WholeTurnNumber(std::string_view turn);

// Chooses the series among the loaded FILEs, step by step:
// 1. a FILE whose load stopped, or whose turn is no whole number, is left out;
// 2. the latest turn is the highest turn number among the rest (the first on the command line
//    on a tie); a FILE of another game or race than the latest's is left out;
// 3. of FILEs with the same turn number the first on the command line stays, the others are
//    left out as repeats;
// 4. the series is the FILEs left, in increasing turn order.
TurnSeries ChooseSeries(const std::vector<TurnFile>& files);

// The FILEs among those loaded so far that may be among the last `count` turns of the series,
// whatever FILEs follow: by the steps of ChooseSeries, the last `count` turns of the series
// that each game and race would make were its turn the latest. A FILE that is not among them
// now never will be, so a caller holds the models of these alone.
std::vector<std::size_t> LastTurnCandidates(const std::vector<TurnFile>& files, std::size_t count);

// Loads one FILE on its own, from a fresh model, and hands over the model the load filled; throws
// ReportError when the load stops. The program's is LoadReportFileAfresh.
using TurnLoader = std::function<ReportModel(const std::string& file)>;

// Loads each FILE on its own with `load`, in command-line order.
// After each load that completes, `loaded(index, model)` runs with the model of that FILE's
// report, which it may keep (by moving it); a ReportError it throws (a walk over a list) counts
// as the FILE's error. Returns what ChooseSeries needs.
std::vector<TurnFile> LoadTurns(const std::vector<std::string>& files, const TurnLoader& load,
    const std::function<void(std::size_t, ReportModel&)>& loaded);

} // namespace starfold::outputs
