#include "PlayerFigures.h"

#include "RealNumbers.h"
#include "ReportErrors.h"
#include "ReportModel.h"
#include "ReportWords.h"

#include <algorithm>
#include <cstdint>

namespace starfold::cli {

namespace {

    // The header words of the figures, in the order of kPlayerFigureNames.
    constexpr std::array<std::string_view, 5> kHeaderWords{"P", "I", "#", "R", "VOTES"};
    constexpr std::size_t kRelation = 3;

    // The value of a word where a number stands: none for a missing word or one that is no
    // number of the report's range.
    std::optional<Real> NumberOf(std::string_view word)
    {
        if (word.empty())
            return std::nullopt;
        try {
            return ParseReal(word);
        } catch (const ReportError&) {
            return std::nullopt;
        }
    }

} // namespace

std::vector<PlayerFigures> ReadPlayerFigures(const ReportModel& model)
{
    const LineStore& lines = *model.Lines;
    std::vector<PlayerFigures> figures(static_cast<std::size_t>(std::max(model.LastEmpire + 1, 0)));

    // The word number of each figure's column, 0 when the header does not name it; the first
    // word of that name counts.
    std::array<std::size_t, kHeaderWords.size()> wordOf{};
    std::vector<std::string_view> words;
    SplitTextWords(lines.Line(std::int64_t{model.PlayersLine} - 1), SIZE_MAX, words);
    for (std::size_t n = words.size(); n > 0; --n) {
        const auto name = std::find(kHeaderWords.begin(), kHeaderWords.end(), words[n - 1]);
        if (name != kHeaderWords.end())
            wordOf[static_cast<std::size_t>(name - kHeaderWords.begin())] = n;
    }
    const std::size_t wordsRead = *std::max_element(wordOf.begin(), wordOf.end());
    if (wordsRead == 0)
        return figures;

    // The entries that came from the table's rows: one per line up to the first empty one; the
    // pseudo-empires follow them.
    const std::size_t entries
        = std::min(figures.size(), static_cast<std::size_t>(model.Empires.Count()));
    for (std::size_t i = 0; i < entries; ++i) {
        const std::string_view row
            = lines.Line(std::int64_t{model.PlayersLine} + static_cast<std::int64_t>(i));
        if (row.empty())
            break;
        SplitTextWords(row, wordsRead, words);
        const auto word = [&](std::size_t column) {
            const std::size_t n = wordOf[column];
            return n > 0 && n <= words.size() ? words[n - 1] : std::string_view();
        };
        PlayerFigures& player = figures[i];
        player.Population = NumberOf(word(0));
        player.Industry = NumberOf(word(1));
        player.Planets = NumberOf(word(2));
        if (!word(kRelation).empty())
            player.Relation = word(kRelation);
        player.Votes = NumberOf(word(4));
    }
    return figures;
}

std::optional<Real> PlayerFigureNumber(const PlayerFigures& figures, std::size_t column)
{
    switch (column) {
    case 0:
        return figures.Population;
    case 1:
        return figures.Industry;
    case 2:
        return figures.Planets;
    case 4:
        return figures.Votes;
    default:
        return std::nullopt;
    }
}

} // namespace starfold::cli
