// TEMPORARY stand-in until the real unit lands.
#include "EmpireFigures.h"
#include "RealNumbers.h"
#include "RecordIndex.h"
#include "ReportErrors.h"
#include <sstream>
namespace starfold::cli {
namespace {
    // Splits at bytes 0 to 32, so tabs and control characters separate words as blanks do; the
    // unsigned casts keep bytes from 0x80 up inside words. Runs of separators give no empty words,
    // and the words view the line.
    std::vector<std::string_view> Words(std::string_view line)
    {
        std::vector<std::string_view> words;
        std::size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && static_cast<unsigned char>(line[i]) <= 32)
                ++i;
            std::size_t s = i;
            while (i < line.size() && static_cast<unsigned char>(line[i]) > 32)
                ++i;
            if (i > s)
                words.push_back(line.substr(s, i - s));
        }
        return words;
    }
}
std::vector<PlayerFigures> ReadPlayerFigures(const ReportModel& model)
{
    // One entry per empire index, so callers can use the index they use for Empires; a LastEmpire
    // of -1 gives an empty list.
    std::vector<PlayerFigures> all(static_cast<std::size_t>(model.LastEmpire + 1));
    const LineStore& lines = *model.Lines;
    const std::int64_t head = std::int64_t{model.PlayersLine} - 1;
    if (head < 0 || head >= lines.Count())
        return all;
    const auto header = Words(lines.Line(head));
    const auto at = [&](std::string_view name) -> std::size_t {
        for (std::size_t k = 0; k < header.size(); ++k)
            if (header[k] == name)
                return k;
        // A name absent from the header gets 999, past the end of a row of up to 999 words, so its
        // figure stays empty.
        return 999;
    };
    // The last two entries get no row and stay empty: with LastEmpire 7, rows are read for indices
    // 0 to 5.
    for (std::int64_t i = 0; i + 2 <= model.LastEmpire; ++i) {
        const std::int64_t line = model.PlayersLine + i;
        if (line >= lines.Count())
            break;
        const auto words = Words(lines.Line(line));
        // A column's place in the header is its word number in the row: if "P" is the header's
        // third word, the row's third word is parsed. A short row or a word that does not parse
        // gives an empty figure.
        auto number = [&](std::string_view name) -> std::optional<Real> {
            std::size_t k = at(name);
            if (k >= words.size())
                return std::nullopt;
            try {
                return ParseReal(words[k]);
            } catch (const ReportError&) {
                return std::nullopt;
            }
        };
        PlayerFigures& f = all[static_cast<std::size_t>(i)];
        f.Population = number("P");
        f.Industry = number("I");
        f.Planets = number("#");
        f.Votes = number("VOTES");
        if (std::size_t k = at("R"); k < words.size())
            f.Relation = words[k];
    }
    return all;
}
std::vector<EmpireFigures> ComputeEmpireFigures(const ReportModel& model)
{
    const auto players = ReadPlayerFigures(model);
    std::vector<EmpireFigures> all;
    for (std::int64_t i = 0; i <= model.LastEmpire; ++i) {
        EmpireFigures f;
        f.Players = players[static_cast<std::size_t>(i)];
        // Seen[0] counts the walked systems while Seen[1] to Seen[3] add up their population,
        // industry and size; Seen[4] counts ship types instead.
        for (const std::int32_t s :
            WalkedPart(SystemsOwnedBy(model, model.Empires[i].Name), model.LastSystem)) {
            const TSystem& sys = model.Systems[s];
            ++f.Seen[0].Value;
            f.Seen[1].Value += sys.Population;
            f.Seen[2].Value += sys.Industry;
            f.Seen[3].Value += sys.Size;
        }
        f.Seen[4].Value = static_cast<Real>(
            WalkedPart(ShipTypesOwnedBy(model, model.Empires[i].Name), model.LastShipType).size());
        all.push_back(f);
    }
    return all;
}
}
