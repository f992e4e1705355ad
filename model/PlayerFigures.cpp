#include "PlayerFigures.h"

#include "HeaderColumns.h"
#include "ReportModel.h"
#include "ReportWords.h"
#include "TableRows.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace starfold {

std::vector<PlayerFigures> ReadPlayerFigures(const ReportModel& model)
{
    const LineStore& lines = *model.Lines;
    std::vector<PlayerFigures> figures(static_cast<std::size_t>(std::max(model.LastEmpire + 1, 0)));

    // The word number of each figure's column, 0 when the header does not name it once.
    std::array<std::string_view, kPlayerFigureCount> names;
    for (std::size_t f = 0; f < kPlayerFigureCount; ++f)
        names[f] = kPlayerFigures[f].HeaderWord;
    const std::vector<std::size_t> wordOf
        = HeaderWordNumbers(lines.Line(std::int64_t{model.PlayersLine} - 1), names);
    const std::size_t wordsRead = *std::max_element(wordOf.begin(), wordOf.end());
    if (wordsRead == 0)
        return figures;

    // The entries that came from the table's rows, which the players parser read as the
    // table's rows (TableRows.h) before the pseudo-empires; a stopped load read fewer.
    const std::size_t entries
        = std::min(figures.size(), static_cast<std::size_t>(model.Empires.Count()));
    std::vector<std::string_view> words;
    std::size_t i = 0;
    ForEachTableRow(model, model.PlayersLine, [&](std::int64_t row) {
        if (i >= entries)
            return;
        SplitWords(model, row, wordsRead, words);
        PlayerFigures& player = figures[i++];
        for (std::size_t f = 0; f < kPlayerFigureCount; ++f) {
            const std::size_t n = wordOf[f];
            const std::string_view word = n > 0 && n <= words.size() ? words[n - 1] : "";
            const PlayerFigure& figure = kPlayerFigures[f];
            if (figure.Number) {
                player.*figure.Number = ColumnNumber(word);
                if (player.*figure.Number)
                    player.Written[f] = word;
            } else if (!word.empty()) {
                player.*figure.Text = word;
                player.Written[f] = word;
            }
        }
    });
    return figures;
}

} // namespace starfold
