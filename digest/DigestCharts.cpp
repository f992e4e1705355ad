#include "DigestCharts.h"

#include "AxisNumbers.h"
#include "DigestSummary.h"
#include "HtmlText.h"
#include "OwnerColours.h"
#include "PlayerFigures.h"
#include "RealNumbers.h"
#include "ShortestNumber.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <unordered_map>

namespace starfold::digest {

using namespace starfold::outputs;

namespace {

    // Chart layout, in the picture's user units.
    constexpr double kChartWidth = 480;
    constexpr double kChartHeight = 292;
    constexpr double kChartLeft = 72;
    constexpr double kChartTop = 14;
    constexpr double kChartPlotWidth = 392;
    constexpr double kChartPlotHeight = 230;
    // The most races a chart draws: the own race and the largest others.
    constexpr std::size_t kChartLines = 12;

    // A race of the charts: its name and whether it is the own race.
    struct ChartRace {
        std::string_view name; // a view of the turns' figures
        bool own = false;
    };

    // A race's figures in one turn of the series.
    struct TurnEntry {
        std::size_t turn = 0; // the index of the turn in the series
        const RaceFigures* figures = nullptr;
    };

    // The races of the charts, those of the latest turn in its order, then any other in the
    // order they first appear, latest turns first; and each race's figures in the turns that
    // list it, in the series' order. Each turn's rows are looked up by name once, so the whole
    // is linear in the rows (of a name twice in one turn, the first row counts).
    class ChartRaces {
    public:
        explicit ChartRaces(const std::vector<TurnFigures>& turns)
        {
            std::unordered_map<std::string_view, std::size_t> index;
            // Each row's race, turn by turn; kNone for a name's second row in a turn.
            std::vector<std::vector<std::size_t>> raceOf(turns.size());
            std::vector<std::size_t> lastTurn; // the last turn counted for each race, plus 1
            for (std::size_t t = turns.size(); t-- > 0;) {
                for (const RaceFigures& row : turns[t].races) {
                    const auto [at, added] = index.try_emplace(row.name, m_races.size());
                    if (added) {
                        m_races.push_back({row.name, row.own});
                        lastTurn.push_back(0);
                    }
                    const std::size_t race = at->second;
                    const bool first = lastTurn[race] != t + 1;
                    lastTurn[race] = t + 1;
                    raceOf[t].push_back(first ? race : kNone);
                }
            }
            // Each race's entries together, in the series' order: counted, then placed.
            m_first.assign(m_races.size() + 1, 0);
            for (const std::vector<std::size_t>& rows : raceOf) {
                for (const std::size_t race : rows) {
                    if (race != kNone)
                        ++m_first[race + 1];
                }
            }
            for (std::size_t r = 0; r < m_races.size(); ++r)
                m_first[r + 1] += m_first[r];
            m_entries.resize(m_first.back());
            std::vector<std::size_t> next(m_first.begin(), m_first.end() - 1);
            for (std::size_t t = 0; t < turns.size(); ++t) {
                for (std::size_t row = 0; row < raceOf[t].size(); ++row) {
                    if (const std::size_t race = raceOf[t][row]; race != kNone)
                        m_entries[next[race]++] = {t, &turns[t].races[row]};
                }
            }
        }

        const std::vector<ChartRace>& Races() const { return m_races; }

        // The turns that list race `race` (its index in Races()), in the series' order.
        std::span<const TurnEntry> TurnsOf(std::size_t race) const
        {
            return std::span<const TurnEntry>(m_entries).subspan(
                m_first[race], m_first[race + 1] - m_first[race]);
        }

    private:
        static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
        std::vector<ChartRace> m_races;
        std::vector<TurnEntry> m_entries; // by race, then turn
        std::vector<std::size_t> m_first; // where each race's entries begin; then their end
    };

    // A race's latest value of a measure; none when no turn gives it.
    std::optional<double> Latest(const ChartRaces& races, std::size_t race, std::size_t measure)
    {
        const std::span<const TurnEntry> turns = races.TurnsOf(race);
        for (auto turn = turns.rbegin(); turn != turns.rend(); ++turn) {
            if (const std::optional<double> value = turn->figures->values[measure])
                return value;
        }
        return std::nullopt;
    }

    // The races a chart of `measure` draws (their indices in races.Races()), in the charts'
    // order: all of them, or with more than kChartLines the own race and the largest others by
    // their latest value (of equal values, the first in order); `others` gets the rest, in the
    // charts' order.
    std::vector<std::size_t> DrawnRaces(
        const ChartRaces& chartRaces, std::size_t measure, std::vector<std::size_t>& others)
    {
        const std::vector<ChartRace>& races = chartRaces.Races();
        others.clear();
        std::vector<std::size_t> shown;
        if (races.size() <= kChartLines) {
            for (std::size_t r = 0; r < races.size(); ++r)
                shown.push_back(r);
            return shown;
        }
        std::vector<std::size_t> order;
        for (std::size_t r = 0; r < races.size(); ++r) {
            if (!races[r].own)
                order.push_back(r);
        }
        std::vector<double> latest(races.size());
        for (std::size_t r = 0; r < races.size(); ++r)
            latest[r]
                = Latest(chartRaces, r, measure).value_or(-std::numeric_limits<double>::infinity());
        std::stable_sort(order.begin(), order.end(),
            [&latest](std::size_t a, std::size_t b) { return latest[a] > latest[b]; });
        std::vector<bool> drawn(races.size(), false);
        std::size_t count = 0;
        for (std::size_t r = 0; r < races.size(); ++r) {
            if (races[r].own && count < kChartLines) {
                drawn[r] = true;
                ++count;
            }
        }
        for (std::size_t i = 0; i < order.size() && count < kChartLines; ++i, ++count)
            drawn[order[i]] = true;
        for (std::size_t r = 0; r < races.size(); ++r)
            (drawn[r] ? shown : others).push_back(r);
        return shown;
    }

    // How a drawn race's line is painted: its colour, and for a race of the shared colour a
    // dash pattern (stroke-dasharray) that tells it from the others drawn in that colour.
    struct LinePaint {
        std::string_view colour;
        std::string_view dashes;
    };

    // The paint of the drawn races: each race's colour of `colours`, the races beyond the
    // palette, which share one colour, dashed each in the next pattern.
    std::vector<LinePaint> LinePaints(const std::vector<ChartRace>& races,
        const std::vector<std::size_t>& drawn, const OwnerColours& colours)
    {
        constexpr std::array<std::string_view, 4> kDashes{"6 3", "2 3", "9 3 2 3", "1 4"};
        std::vector<LinePaint> paints;
        std::size_t shared = 0;
        for (const std::size_t r : drawn) {
            const ChartRace& race = races[r];
            if (race.own) {
                paints.push_back({kOwnColour, {}});
            } else if (colours.Shared(race.name)) {
                paints.push_back({kOthersColour, kDashes[shared++ % kDashes.size()]});
            } else {
                paints.push_back({colours.Of(race.name), {}});
            }
        }
        return paints;
    }

    void WriteChart(BufferedWriter& writer, std::size_t measure,
        const std::vector<TurnFigures>& turns, const ChartRaces& chartRaces,
        const OwnerColours& raceColours)
    {
        const ChartMeasure& chart = kChartMeasures[measure];
        const std::vector<ChartRace>& allRaces = chartRaces.Races();
        std::vector<std::size_t> others;
        const std::vector<std::size_t> races = DrawnRaces(chartRaces, measure, others);
        const std::vector<LinePaint> colours = LinePaints(allRaces, races, raceColours);
        double low = chart.axisFromZero ? 0 : std::numeric_limits<double>::max();
        double high = std::numeric_limits<double>::lowest();
        for (const std::size_t r : races) {
            for (const TurnEntry& turn : chartRaces.TurnsOf(r)) {
                if (const std::optional<double> value = turn.figures->values[measure]) {
                    low = std::min(low, *value);
                    high = std::max(high, *value);
                }
            }
        }
        if (!(high >= low)) {
            low = 0;
            high = 1;
        }
        const double step = NiceStep((high - low) / 4);
        low = std::floor(low / step) * step;
        high = std::max(std::ceil(high / step) * step, low + step);
        const double first = turns.front().position;
        const double last = turns.back().position;
        const auto x = [&](double position) {
            return kChartLeft
                + (last > first ? (position - first) / (last - first) : 0.5) * kChartPlotWidth;
        };
        const auto y = [&](double value) {
            return kChartTop + kChartPlotHeight - (value - low) / (high - low) * kChartPlotHeight;
        };
        const std::string_view name = chart.name;

        std::string& out = writer.Pending();
        out += "<figure class=\"chart\" id=\"chart-";
        out += name;
        out += "\">\n<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 ";
        AppendFixed(out, kChartWidth);
        out += ' ';
        AppendFixed(out, kChartHeight);
        out += "\" role=\"img\" aria-labelledby=\"chart-title-";
        out += name;
        out += "\"><title id=\"chart-title-";
        out += name;
        out += "\">";
        out += name;
        out += " per race over the turns</title>\n<g class=\"axes\">";
        out += "<line x1=\"";
        AppendFixed(out, kChartLeft);
        out += "\" y1=\"";
        AppendFixed(out, kChartTop + kChartPlotHeight);
        out += "\" x2=\"";
        AppendFixed(out, kChartLeft + kChartPlotWidth);
        out += "\" y2=\"";
        AppendFixed(out, kChartTop + kChartPlotHeight);
        out += "\"/>\n";
        for (const double tick : Ticks(low, high + step / 2, step)) {
            out += "<line class=\"grid\" x1=\"";
            AppendFixed(out, kChartLeft);
            out += "\" x2=\"";
            AppendFixed(out, kChartLeft + kChartPlotWidth);
            out += "\" y1=\"";
            AppendFixed(out, y(tick));
            out += "\" y2=\"";
            AppendFixed(out, y(tick));
            out += "\"/><text text-anchor=\"end\" x=\"";
            AppendFixed(out, kChartLeft - 6);
            out += "\" y=\"";
            AppendFixed(out, y(tick) + 4);
            out += "\">";
            out += TickLabel(tick, step);
            out += "</text>\n";
        }
        const std::size_t every = std::max<std::size_t>(1, (turns.size() + 7) / 8);
        for (std::size_t t = 0; t < turns.size(); t += every) {
            out += "<text text-anchor=\"middle\" x=\"";
            AppendFixed(out, x(turns[t].position));
            out += "\" y=\"";
            AppendFixed(out, kChartTop + kChartPlotHeight + 18);
            out += "\">";
            out += turns[t].turn;
            out += "</text>\n";
        }
        // The axes' titles: the turn below, the measure along the left.
        out += "<text class=\"axis-title\" text-anchor=\"middle\" x=\"";
        AppendFixed(out, kChartLeft + kChartPlotWidth / 2);
        out += "\" y=\"";
        AppendFixed(out, kChartTop + kChartPlotHeight + 40);
        out += "\">Turn</text><text class=\"axis-title measure\" text-anchor=\"middle\" "
               "transform=\"rotate(-90)\" x=\"";
        AppendFixed(out, -(kChartTop + kChartPlotHeight / 2));
        out += "\" y=\"16\">";
        out += name;
        out += "</text></g>\n";
        writer.Push();

        std::string legend;
        for (std::size_t r = 0; r < races.size(); ++r) {
            const ChartRace& race = allRaces[races[r]];
            const std::string_view colour = colours[r].colour;
            std::string dashes;
            if (!colours[r].dashes.empty()) {
                dashes = " stroke-dasharray=\"";
                dashes += colours[r].dashes;
                dashes += '"';
            }
            out += race.own ? "<g class=\"race own\" data-race=\""
                            : "<g class=\"race\" data-race=\"";
            AppendHtmlText(out, race.name);
            out += "\" stroke=\"";
            out += colour;
            out += "\" fill=\"";
            out += colour;
            out += '"';
            out += dashes;
            out += '>';
            std::string points;
            std::string dots;
            const auto endLine = [&]() {
                if (points.empty())
                    return;
                out += "<polyline class=\"line\" fill=\"none\" points=\"";
                out += points;
                out += "\"/>";
                points.clear();
            };
            std::size_t next = 0; // the turn after the last one drawn
            for (const TurnEntry& entry : chartRaces.TurnsOf(races[r])) {
                const TurnFigures& turn = turns[entry.turn];
                const std::optional<double> value = entry.figures->values[measure];
                // A turn without the race or without its value breaks the line.
                if (entry.turn != next)
                    endLine();
                next = entry.turn + 1;
                if (!value) {
                    endLine();
                    continue;
                }
                if (!points.empty())
                    points += ' ';
                AppendFixed(points, x(turn.position));
                points += ',';
                AppendFixed(points, y(*value));
                dots += race.own ? "<circle r=\"4\" cx=\"" : "<circle r=\"3\" cx=\"";
                AppendFixed(dots, x(turn.position));
                dots += "\" cy=\"";
                AppendFixed(dots, y(*value));
                dots += "\"><title>";
                AppendHtmlText(dots, race.name);
                dots += ", turn ";
                dots += turn.turn;
                dots += ": ";
                dots += chart.kind == MeasureKind::Count ? ShortestNumber(*value)
                                                         : FormatReal(*value, 0, 2);
                dots += "</title></circle>";
            }
            endLine();
            out += dots;
            out += "</g>\n";
            writer.Push();

            legend += race.own ? "<li class=\"own\" data-race=\"" : "<li data-race=\"";
            AppendHtmlText(legend, race.name);
            legend += "\"><svg class=\"key\" viewBox=\"0 0 24 12\" aria-hidden=\"true\"><line "
                      "x1=\"1\" y1=\"6\" x2=\"23\" y2=\"6\" stroke=\"";
            legend += colour;
            legend += '"';
            legend += dashes;
            legend += "/></svg> ";
            AppendHtmlText(legend, race.name);
            if (race.own)
                legend += " (you)";
            legend += "</li>";
        }
        out += "</svg>\n<figcaption><ul class=\"chart-legend\" aria-label=\"Races of the ";
        out += name;
        out += " chart\">";
        out += legend;
        out += "</ul>";
        if (!others.empty()) {
            out += "<p class=\"others\">Others: ";
            for (std::size_t r = 0; r < others.size(); ++r) {
                if (r > 0)
                    out += ", ";
                AppendHtmlText(out, allRaces[others[r]].name);
            }
            out += "</p>";
        }
        out += "</figcaption>\n</figure>\n";
        writer.Push();
    }

} // namespace

std::vector<RaceFigures> ComputeRaceFigures(const ReportModel& model)
{
    const std::vector<PlayerFigures> players = ReadPlayerFigures(model);
    std::vector<RaceFigures> races;
    for (std::int64_t i = 0; i < RaceCount(model); ++i) {
        const TEmpire& empire = model.Empires[i];
        RaceFigures race{std::string(empire.Name), empire.Name == model.RaceName, {}};
        for (std::size_t m = 0; m < kChartMeasures.size(); ++m)
            race.values[m] = kChartMeasures[m].read(empire, players[static_cast<std::size_t>(i)]);
        races.push_back(std::move(race));
    }
    return races;
}

void WriteChartsSection(
    BufferedWriter& writer, const std::vector<TurnFigures>& turns, const ReportModel& latest)
{
    writer.Pending() += "<section id=\"history\">\n<h2>History</h2>\n<div class=\"charts\">\n";
    const ChartRaces races(turns);
    // The races of the earlier turns that the latest no longer lists take the colours left.
    std::vector<std::string> earlier;
    for (const ChartRace& race : races.Races())
        earlier.emplace_back(race.name);
    const OwnerColours colours(latest, earlier);
    for (std::size_t m = 0; m < kChartMeasures.size(); ++m)
        WriteChart(writer, m, turns, races, colours);
    writer.Pending() += "</div>\n</section>\n";
    writer.Push();
}

} // namespace starfold::digest
