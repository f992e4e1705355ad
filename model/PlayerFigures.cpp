#include "PlayerFigures.h"

#include "RealNumbers.h"
#include "ReportErrors.h"
#include "ReportModel.h"
#include "ReportWords.h"
#include "TableRows.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace starfold {

namespace {

    // The header's words are read this many at a time.
    constexpr std::size_t kHeaderRun = 64;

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
    // word of that name counts. The header is split a run of words at a time, the rest of the
    // line after the run's last word split as the line would be: memory stays bounded whatever
    // the line.
    std::array<std::size_t, kPlayerFigures.size()> wordOf{};
    std::vector<std::string_view> words;
    std::string_view rest = lines.Line(std::int64_t{model.PlayersLine} - 1);
    for (std::size_t before = 0;; before += words.size()) {
        SplitTextWords(rest, kHeaderRun, words);
        for (std::size_t k = 0; k < words.size(); ++k) {
            const auto named = std::find_if(kPlayerFigures.begin(), kPlayerFigures.end(),
                [&](const PlayerFigure& figure) { return figure.HeaderWord == words[k]; });
            if (named == kPlayerFigures.end())
                continue;
            std::size_t& column = wordOf[static_cast<std::size_t>(named - kPlayerFigures.begin())];
            if (column == 0)
                column = before + k + 1;
        }
        if (words.size() < kHeaderRun)
            break;
        rest.remove_prefix(
            static_cast<std::size_t>(words.back().data() + words.back().size() - rest.data()));
    }
    const std::size_t wordsRead = *std::max_element(wordOf.begin(), wordOf.end());
    if (wordsRead == 0)
        return figures;

    // The entries that came from the table's rows, which the players parser read as the
    // table's rows (TableRows.h) before the pseudo-empires; a stopped load read fewer.
    const std::size_t entries
        = std::min(figures.size(), static_cast<std::size_t>(model.Empires.Count()));
    std::size_t i = 0;
    ForEachTableRow(model, model.PlayersLine, [&](std::int64_t row) {
        if (i >= entries)
            return;
        SplitWords(model, row, wordsRead, words);
        PlayerFigures& player = figures[i++];
        for (std::size_t f = 0; f < kPlayerFigures.size(); ++f) {
            const std::size_t n = wordOf[f];
            const std::string_view word = n > 0 && n <= words.size() ? words[n - 1] : "";
            const PlayerFigure& figure = kPlayerFigures[f];
            if (figure.Number)
                player.*figure.Number = NumberOf(word);
            else if (!word.empty())
                player.*figure.Text = word;
        }
    });
    return figures;
}

} // namespace starfold
