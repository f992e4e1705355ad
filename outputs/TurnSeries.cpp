#include "TurnSeries.h"

#include "CompanionErrors.h"
#include "ReportModel.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <utility>

namespace starfold::outputs {

namespace {

    // Orders whole numbers without leading zeros by their value.
    struct ByTurn {
        bool operator()(const std::string& a, const std::string& b) const
        {
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        }
    };

    // What the rules of a series make of the FILEs before the latest turn is known; the one
    // place that says which FILEs may be in a series, which one of a turn stays and in which
    // order the turns go.
    struct Standing {
        // Why each FILE can be in no series at all (step 1): its load's error, or no turn
        // number.
        std::vector<std::optional<ReportError>> outOfAny;
        // The whole turn number of each other FILE, without its leading zeros.
        std::vector<std::string> numbers;
        // Of each game and race, the series it would make were its turn the latest: the first
        // FILE of each turn number (step 3), by turn number (step 4).
        std::map<std::pair<std::string, std::string>, std::map<std::string, std::size_t, ByTurn>>
            series;

        // The series of the FILE's game and race; the FILE must have a whole turn number.
        const std::map<std::string, std::size_t, ByTurn>& SeriesOf(const TurnFile& turn) const
        {
            return series.at({turn.gameName, turn.raceName});
        }
        // The latest turn (step 2): the highest number, the first on the command line on a tie.
        std::optional<std::size_t> latest;
    };

    Standing Stand(const std::vector<TurnFile>& files)
    {
        Standing standing;
        standing.outOfAny.resize(files.size());
        standing.numbers.resize(files.size());
        for (std::size_t i = 0; i < files.size(); ++i) {
            const TurnFile& turn = files[i];
            if (turn.error) {
                standing.outOfAny[i] = *turn.error;
                continue;
            }
            std::optional<std::string> number = WholeTurnNumber(turn.turnNumber);
            if (!number) {
                standing.outOfAny[i] = NoTurnNumberError();
                continue;
            }
            standing.numbers[i] = std::move(*number);
            standing.series[{turn.gameName, turn.raceName}].emplace(standing.numbers[i], i);
            if (!standing.latest
                || ByTurn()(standing.numbers[*standing.latest], standing.numbers[i]))
                standing.latest = i;
        }
        return standing;
    }

} // namespace

std::optional<std::string> WholeTurnNumber(std::string_view turn)
{
    if (turn.empty()
        || !std::all_of(turn.begin(), turn.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const std::size_t first = std::min(turn.find_first_not_of('0'), turn.size() - 1);
    return std::string(turn.substr(first));
}

TurnSeries ChooseSeries(const std::vector<TurnFile>& files)
{
    const Standing standing = Stand(files);
    TurnSeries series;
    if (!standing.latest) {
        // Every FILE is out of any series.
        for (std::size_t i = 0; i < files.size(); ++i)
            series.leftOut.push_back({i, *standing.outOfAny[i]});
        return series;
    }
    const TurnFile& last = files[*standing.latest];
    for (const auto& [number, index] : standing.SeriesOf(last))
        series.turns.push_back(index);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const TurnFile& turn = files[i];
        if (standing.outOfAny[i])
            series.leftOut.push_back({i, *standing.outOfAny[i]});
        else if (turn.gameName != last.gameName)
            series.leftOut.push_back({i, AnotherGameError(turn.gameName)});
        else if (turn.raceName != last.raceName)
            series.leftOut.push_back({i, AnotherRaceError(turn.raceName)});
        else if (standing.SeriesOf(turn).at(standing.numbers[i]) != i)
            series.leftOut.push_back({i, RepeatedTurnError(turn.turnNumber)});
    }
    return series;
}

std::vector<std::size_t> LastTurnCandidates(const std::vector<TurnFile>& files, std::size_t count)
{
    const Standing standing = Stand(files);
    std::vector<std::size_t> candidates;
    for (const auto& [key, turns] : standing.series) {
        auto from = turns.begin();
        std::advance(from, turns.size() - std::min(count, turns.size()));
        for (; from != turns.end(); ++from)
            candidates.push_back(from->second);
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
