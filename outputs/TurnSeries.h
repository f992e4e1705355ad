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
// the FILEs that are allies' reports of its turns (where they are taken), and the FILEs left
// out, in command-line order.
struct TurnSeries {
    std::vector<std::size_t> turns;
    std::vector<std::size_t> allies;
    std::vector<LeftOutFile> leftOut;
};

// What a series makes of a FILE of its game and another race: one left out ("another race
// (NAME)"), or an ally's report of a turn of the series (the page's).
enum class AllyReports { LeftOut, Taken };

// The turn number without its leading zeros ("0" for zeros only), or none when `turn` is not
// a whole number: one or more digits 0-9 and nothing else.
std::optional<std::string> WholeTurnNumber(std::string_view turn);

// Chooses the series among the loaded FILEs, step by step:
// 1. a FILE whose load stopped, or whose turn is no whole number, is left out;
// 2. the series' race is `race` when given (the report's bytes, as RaceNameOfArgument makes
//    them), else the RaceName of the first FILE left; its game is the GameName of the first
//    FILE left of that race; a FILE of another game, else of another race, is left out;
// 3. of the race's FILEs with the same turn number the first on the command line stays, the
//    others are left out as repeats;
// 4. the series is the FILEs left, in increasing turn order;
// 5. with `allies` Taken, a FILE of the series' game and another race whose turn is a turn of
//    the series is an ally's report of that turn, unless a FILE before it is the same race's
//    of the same turn (a repeat); one whose turn is none of the series' is left out ("no report
//    of RACE for turn N", RACE the series' race); with no FILE of the series' race, there is
//    no series whose ally it could be, and it is of another race.
// With `race` given and no FILE of it left after step 1, the series has no turn.
TurnSeries ChooseSeries(const std::vector<TurnFile>& files,
    const std::optional<std::string>& race = std::nullopt,
    AllyReports allies = AllyReports::LeftOut);

// The FILEs among those loaded so far that may be among the last `count` turns of the series,
// whatever FILEs follow: the series' race and game are those of the first FILE that makes them
// (step 2 of ChooseSeries), so these are the last `count` turns of the series as it stands. A
// FILE that is not among them now never will be, so a caller holds the models of these alone.
std::vector<std::size_t> LastTurnCandidates(const std::vector<TurnFile>& files, std::size_t count,
    const std::optional<std::string>& race = std::nullopt);

// The FILEs among those loaded so far that may be allies' reports of the series' latest turn,
// whatever FILEs follow (step 5 of ChooseSeries): of another race than the series', of its game
// (any game while no FILE of its race is loaded), the first of its race and turn, and of a turn
// no lower than the latest of the series as it stands. A FILE that is not among them now never
// will be.
std::vector<std::size_t> LatestAllyCandidates(
    const std::vector<TurnFile>& files, const std::optional<std::string>& race = std::nullopt);

// Tells `leftOut` each FILE left out of `series` with its reason, in command-line order; gives
// whether a turn is left. A series of no turn for a race `race` names throws
// NoReportOfRaceError, once the FILEs left out are told.
bool TellLeftOut(const TurnSeries& series, const std::vector<std::string>& files,
    const std::function<void(const std::string&, const ReportError&)>& leftOut,
    const std::optional<std::string>& race);

// The race that `--race NAME` names, as the bytes of a report's RaceName. A report's bytes are
// written as the Unicode characters of the same numbers (Latin-1), so a NAME that is UTF-8 of
// characters U+0000 to U+00FF alone stands for the bytes of those numbers: "K\u00e6l\u00f8"
// typed as the outputs show it is the report's "K\xE6l\xF8". Any other NAME (not UTF-8, as a
// Latin-1 terminal gives the report's own bytes, or with a character beyond U+00FF, which no
// report byte shows) stands for its bytes as they are.
std::string RaceNameOfArgument(std::string_view name);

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
