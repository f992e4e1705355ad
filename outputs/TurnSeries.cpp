#include "TurnSeries.h"

#include "ReportModel.h"

#include <algorithm>
#include <map>
#include <utility>

namespace starfold::outputs {

namespace {

    // Compares two whole numbers without leading zeros.
    bool Below(const std::string& a, const std::string& b)
    {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    }

    std::string Named(std::string_view what, std::string_view name)
    {
        std::string reason(what);
        reason += " (";
        reason += name;
        reason += ')';
        return reason;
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
    std::vector<std::optional<ReportError>> reasons(files.size());
    std::vector<std::string> numbers(files.size());
    std::optional<std::size_t> latest;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const TurnFile& turn = files[i];
        if (turn.error) {
            reasons[i] = *turn.error;
            continue;
        }
        const std::optional<std::string> number = WholeTurnNumber(turn.turnNumber);
        if (!number) {
            reasons[i] = ReportError("no turn number");
            continue;
        }
        numbers[i] = *number;
        if (!latest || Below(numbers[*latest], numbers[i]))
            latest = i;
    }

    TurnSeries series;
    if (latest) {
        const TurnFile& last = files[*latest];
        std::vector<std::size_t> kept;
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (reasons[i])
                continue;
            if (files[i].gameName != last.gameName)
                reasons[i] = ReportError(Named("another game", files[i].gameName));
            else if (files[i].raceName != last.raceName)
                reasons[i] = ReportError(Named("another race", files[i].raceName));
            else if (std::any_of(kept.begin(), kept.end(),
                         [&](std::size_t k) { return numbers[k] == numbers[i]; }))
                reasons[i] = ReportError("turn " + files[i].turnNumber + " again");
            else
                kept.push_back(i);
        }
        std::stable_sort(kept.begin(), kept.end(),
            [&](std::size_t a, std::size_t b) { return Below(numbers[a], numbers[b]); });
        series.turns = std::move(kept);
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (reasons[i])
            series.leftOut.push_back({i, *reasons[i]});
    }
    return series;
}

std::vector<std::size_t> LastTurnCandidates(const std::vector<TurnFile>& files, std::size_t count)
{
    // Of each game and race: the first FILE of each turn number, highest number first.
    std::map<std::pair<std::string, std::string>, std::vector<std::pair<std::string, std::size_t>>>
        highest;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const TurnFile& turn = files[i];
        const std::optional<std::string> number
            = turn.error ? std::nullopt : WholeTurnNumber(turn.turnNumber);
        if (!number)
            continue;
        auto& kept = highest[{turn.gameName, turn.raceName}];
        if (std::any_of(
                kept.begin(), kept.end(), [&](const auto& k) { return k.first == *number; }))
            continue; // a repeat: the first stays
        kept.emplace_back(*number, i);
        std::stable_sort(kept.begin(), kept.end(),
            [](const auto& a, const auto& b) { return Below(b.first, a.first); });
        if (kept.size() > count)
            kept.pop_back();
    }
    std::vector<std::size_t> candidates;
    for (const auto& [key, kept] : highest) {
        for (const auto& [number, index] : kept)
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
