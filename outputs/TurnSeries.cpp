#include "TurnSeries.h"

#include "CompanionErrors.h"
#include "ReportModel.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

namespace starfold::outputs {

namespace {

    // The digits of a whole turn number without its leading zeros ("0" for zeros only), or
    // none when `turn` is not one: one or more digits 0-9 and nothing else.
    std::optional<std::string_view> TurnDigits(std::string_view turn)
    {
        if (turn.empty()
            || !std::all_of(turn.begin(), turn.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        return turn.substr(std::min(turn.find_first_not_of('0'), turn.size() - 1));
    }

    // Orders whole numbers without leading zeros by their value.
    struct ByTurn {
        bool operator()(std::string_view a, std::string_view b) const
        {
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        }
    };

    // The FILEs of one game and race by turn number: the first FILE of each number.
    using TurnsOfRace = std::map<std::string_view, std::size_t, ByTurn>;

    // What the rules of a series make of the FILEs before the latest turn is known: the one
    // place that says which FILEs may be in a series, which one of a turn stays and in which
    // order the turns go. It views the FILEs' texts.
    struct Standing {
        // The turn number of each FILE that may be in a series: none for a FILE whose load
        // stopped or whose turn is no whole number (step 1).
        std::vector<std::optional<std::string_view>> numbers;
        // Of each game and race, the series it would make were its turn the latest: the first
        // FILE of each turn number (step 3), by turn number (step 4); its last turns alone when
        // Stand is told to keep no more.
        std::map<std::pair<std::string_view, std::string_view>, TurnsOfRace> series;
        // The latest turn (step 2): the highest number, the first on the command line on a tie.
        std::optional<std::size_t> latest;

        // The series of the FILE's game and race; the FILE must be one that may be in a series.
        const TurnsOfRace& SeriesOf(const TurnFile& turn) const
        {
            return series.at({turn.gameName, turn.raceName});
        }
    };

    Standing Stand(const std::vector<TurnFile>& files,
        std::size_t keep = std::numeric_limits<std::size_t>::max())
    {
        Standing standing;
        standing.numbers.resize(files.size());
        for (std::size_t i = 0; i < files.size(); ++i) {
            const TurnFile& turn = files[i];
            const std::optional<std::string_view> number
                = turn.error ? std::nullopt : TurnDigits(turn.turnNumber);
            if (!number)
                continue;
            standing.numbers[i] = number;
            TurnsOfRace& turns = standing.series[{turn.gameName, turn.raceName}];
            // A turn that falls out of the last `keep` stays out: a repeat of it finds as many
            // turns above.
            turns.emplace(*number, i);
            if (turns.size() > keep)
                turns.erase(turns.begin());
            if (!standing.latest || ByTurn()(*standing.numbers[*standing.latest], *number))
                standing.latest = i;
        }
        return standing;
    }

} // namespace

std::optional<std::string> WholeTurnNumber(std::string_view turn)
{
    const std::optional<std::string_view> digits = TurnDigits(turn);
    if (!digits)
        return std::nullopt;
    return std::string(*digits);
}

TurnSeries ChooseSeries(const std::vector<TurnFile>& files)
{
    const Standing standing = Stand(files);
    TurnSeries series;
    if (standing.latest) {
        for (const auto& [number, index] : standing.SeriesOf(files[*standing.latest]))
            series.turns.push_back(index);
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        const TurnFile& turn = files[i];
        if (turn.error) {
            series.leftOut.push_back({i, *turn.error});
            continue;
        }
        if (!standing.numbers[i]) {
            series.leftOut.push_back({i, NoTurnNumberError()});
            continue;
        }
        // A FILE that may be in a series makes a latest turn.
        const TurnFile& last = files[*standing.latest];
        if (turn.gameName != last.gameName)
            series.leftOut.push_back({i, AnotherGameError(turn.gameName)});
        else if (turn.raceName != last.raceName)
            series.leftOut.push_back({i, AnotherRaceError(turn.raceName)});
        else if (standing.SeriesOf(turn).at(*standing.numbers[i]) != i)
            series.leftOut.push_back({i, RepeatedTurnError(turn.turnNumber)});
    }
    return series;
}

std::vector<std::size_t> LastTurnCandidates(const std::vector<TurnFile>& files, std::size_t count)
{
    const Standing standing = Stand(files, count);
    std::vector<std::size_t> candidates;
    for (const auto& [race, turns] : standing.series) {
        for (const auto& [number, index] : turns)
            candidates.push_back(index);
    }
    std::sort(candidates.begin(), candidates.end());
    return candidates;
}

std::vector<TurnFile> LoadTurns(const std::vector<std::string>& files, const TurnLoader& load,
    const std::function<void(std::size_t, ReportModel&)>& loaded)
{
    std::vector<TurnFile> turns;
    turns.reserve(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        TurnFile turn{files[i], std::nullopt, {}, {}, {}};
        try {
            ReportModel model = load(files[i]);
            turn.gameName = model.GameName;
            turn.raceName = model.RaceName;
            turn.turnNumber = model.TurnNumber;
            loaded(i, model);
        } catch (const ReportError& error) {
            turn.error = error;
        }
        turns.push_back(std::move(turn));
    }
    return turns;
}

} // namespace starfold::outputs
