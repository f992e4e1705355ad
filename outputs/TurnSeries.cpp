#include "TurnSeries.h"

#include "CompanionErrors.h"
#include "ReportModel.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <tuple>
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

    // The FILEs of the series by turn number: the first FILE of each number.
    using TurnsOfRace = std::map<std::string_view, std::size_t, ByTurn>;

    // What the rules of a series make of the FILEs: the one place that says which FILEs may be
    // in the series, whose race and game it is, which FILE of a turn stays and in which order
    // the turns go. It views the FILEs' texts and `race`.
    struct Standing {
        // The turn number of each FILE that may be in a series: none for a FILE whose load
        // stopped or whose turn is no whole number (step 1).
        std::vector<std::optional<std::string_view>> numbers;
        // The series' race and game (step 2): the given race or that of the first FILE left,
        // the game of the first FILE left of that race; no game while there is no such FILE.
        std::optional<std::string_view> race;
        std::optional<std::string_view> game;
        // The series: the first FILE of the race and game of each turn number (step 3), by turn
        // number (step 4); its last turns alone when Stand is told to keep no more.
        TurnsOfRace turns;
        // Of each FILE that may be in a series, whether it is the first of its game, race and
        // turn number: a later one repeats it (an ally's report too, step 5).
        std::vector<bool> firstOfItsTurn;

        // Whether the FILE, one that may be in a series, is of the series' game and race.
        bool OfSeries(const TurnFile& turn) const
        {
            return game && turn.gameName == *game && turn.raceName == *race;
        }
    };

    Standing Stand(const std::vector<TurnFile>& files, const std::optional<std::string>& race,
        std::size_t keep = std::numeric_limits<std::size_t>::max())
    {
        Standing standing;
        if (race)
            standing.race = *race;
        standing.numbers.resize(files.size());
        standing.firstOfItsTurn.resize(files.size());
        std::set<std::tuple<std::string_view, std::string_view, std::string_view>> turnsSeen;
        for (std::size_t i = 0; i < files.size(); ++i) {
            const TurnFile& turn = files[i];
            const std::optional<std::string_view> number
                = turn.error ? std::nullopt : TurnDigits(turn.turnNumber);
            if (!number)
                continue;
            standing.numbers[i] = number;
            standing.firstOfItsTurn[i]
                = turnsSeen.emplace(turn.gameName, turn.raceName, *number).second;
            if (!standing.race)
                standing.race = turn.raceName;
            if (!standing.game && turn.raceName == *standing.race)
                standing.game = turn.gameName;
            if (!standing.OfSeries(turn))
                continue;
            // A turn that falls out of the last `keep` stays out: a repeat of it finds as many
            // turns above.
            standing.turns.emplace(*number, i);
            if (standing.turns.size() > keep)
                standing.turns.erase(standing.turns.begin());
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

TurnSeries ChooseSeries(
    const std::vector<TurnFile>& files, const std::optional<std::string>& race, AllyReports allies)
{
    const Standing standing = Stand(files, race);
    TurnSeries series;
    for (const auto& [number, index] : standing.turns)
        series.turns.push_back(index);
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
        // A FILE that may be in a series gives the series a race.
        if (standing.game && turn.gameName != *standing.game)
            series.leftOut.push_back({i, AnotherGameError(turn.gameName)});
        else if (turn.raceName != *standing.race
            && (allies == AllyReports::LeftOut || !standing.game))
            series.leftOut.push_back({i, AnotherRaceError(turn.raceName)});
        else if (turn.raceName != *standing.race) {
            const std::string_view number = *standing.numbers[i];
            if (!standing.turns.contains(number))
                series.leftOut.push_back({i, NoReportForTurnError(*standing.race, number)});
            else if (!standing.firstOfItsTurn[i])
                series.leftOut.push_back({i, RepeatedTurnError(turn.turnNumber)});
            else
                series.allies.push_back(i);
        } else if (standing.turns.at(*standing.numbers[i]) != i)
            series.leftOut.push_back({i, RepeatedTurnError(turn.turnNumber)});
    }
    return series;
}

std::vector<std::size_t> LastTurnCandidates(
    const std::vector<TurnFile>& files, std::size_t count, const std::optional<std::string>& race)
{
    const Standing standing = Stand(files, race, count);
    std::vector<std::size_t> candidates;
    for (const auto& [number, index] : standing.turns)
        candidates.push_back(index);
    std::sort(candidates.begin(), candidates.end());
    return candidates;
}

std::vector<std::size_t> LatestAllyCandidates(
    const std::vector<TurnFile>& files, const std::optional<std::string>& race)
{
    const Standing standing = Stand(files, race, 1);
    // The latest turn of the series so far (the only one Stand kept), if any.
    const std::string_view* latest
        = standing.turns.empty() ? nullptr : &standing.turns.begin()->first;
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::optional<std::string_view> number = standing.numbers[i];
        const TurnFile& turn = files[i];
        if (!number || !standing.firstOfItsTurn[i] || turn.raceName == *standing.race
            || (standing.game && turn.gameName != *standing.game))
            continue;
        if (!latest || !ByTurn()(*number, *latest))
            candidates.push_back(i);
    }
    return candidates;
}

std::string RaceNameOfArgument(std::string_view name)
{
    std::string bytes;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (byte < 0x80) {
            bytes += static_cast<char>(byte);
            continue;
        }
        // U+0080 to U+00FF: 0xC2 or 0xC3, then a continuation byte. Every other sequence, a
        // valid one of a higher character as well as one that is no UTF-8, makes the NAME its
        // bytes as they are.
        const auto next = i + 1 < name.size() ? static_cast<unsigned char>(name[i + 1]) : 0;
        if ((byte != 0xC2 && byte != 0xC3) || (next & 0xC0) != 0x80)
            return std::string(name);
        bytes += static_cast<char>(((byte & 0x03) << 6) | (next & 0x3F));
        ++i;
    }
    return bytes;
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

bool TellLeftOut(const TurnSeries& series, const std::vector<std::string>& files,
    const std::function<void(const std::string&, const ReportError&)>& leftOut,
    const std::optional<std::string>& race)
{
    for (const LeftOutFile& file : series.leftOut)
        leftOut(files[file.index], file.reason);
    if (series.turns.empty() && race)
        throw NoReportOfRaceError(*race);
    return !series.turns.empty();
}

} // namespace starfold::outputs
