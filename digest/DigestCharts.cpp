#include "DigestCharts.h"

#include "AxisNumbers.h"
#include "DigestSummary.h"
#include "HtmlText.h"
#include "OwnerColours.h"
#include "PlayerFigures.h"
#include "RealNumbers.h"
#include "ShortestNumber.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_set>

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
        std::string name;
        bool own = false;
    };

    // The races of the charts: those of the latest turn in its order, then any other in the
    // order they first appear, latest turns first.
    std::vector<ChartRace> ChartRaces(const std::vector<TurnFigures>& turns)
    {
        std::vector<ChartRace> races;
        std::unordered_set<std::string> seen;
        for (auto turn = turns.rbegin(); turn != turns.rend(); ++turn) {
            for (const RaceFigures& race : turn->races) {
                if (seen.insert(race.name).second)
                    races.push_back({race.name, race.own});
            }
        }
        return races;
    }

    const RaceFigures* FiguresOf(const TurnFigures& turn, const std::string& race)
    {
        const auto found = std::find_if(turn.races.begin(), turn.races.end(),
            [&race](const RaceFigures& f) { return f.name == race; });
        return found == turn.races.end() ? nullptr : &*found;
    }

    // A race's latest value of a measure; none when no turn gives it.
    std::optional<double> Latest(
        const std::vector<TurnFigures>& turns, const std::string& race, std::size_t measure)
    {
        for (auto turn = turns.rbegin(); turn != turns.rend(); ++turn) {
            if (const RaceFigures* figures = FiguresOf(*turn, race)) {
                if (figures->values[measure])
                    return figures->values[measure];
            }
        }
        return std::nullopt;
    }

    // The races a chart of `measure` draws, in the charts' order: all of them, or with more
    // than kChartLines the own race and the largest others by their latest value (of equal
    // values, the first in order); `others` gets the rest, in the charts' order.
    std::vector<ChartRace> DrawnRaces(const std::vector<TurnFigures>& turns,
        const std::vector<ChartRace>& races, std::size_t measure, std::vector<ChartRace>& others)
    {
        others.clear();
        if (races.size() <= kChartLines)
            return races;
        std::vector<std::size_t> order;
        for (std::size_t r = 0; r < races.size(); ++r) {
            if (!races[r].own)
                order.push_back(r);
        }
        std::vector<double> latest(races.size());
        for (std::size_t r = 0; r < races.size(); ++r)
            latest[r] = Latest(turns, races[r].name, measure)
                            .value_or(-std::numeric_limits<double>::infinity());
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
        std::vector<ChartRace> shown;
        for (std::size_t r = 0; r < races.size(); ++r)
            (drawn[r] ? shown : others).push_back(races[r]);
        return shown;
    }

    // The colours of the drawn races: each its page colour, unless an earlier race of the chart
    // has it already; then the first colour of the palette that none has.
    std::vector<std::string> LineColours(const std::vector<ChartRace>& races)
    {
        std::vector<std::string> colours;
        std::unordered_set<std::string> used;
        for (const ChartRace& race : races) {
            std::string colour(PageOwnerColour(race.name, race.own));
            for (std::size_t i = 0; used.contains(colour) && i < PagePaletteSize(); ++i)
                colour = PagePaletteColour(i);
            used.insert(colour);
            colours.push_back(std::move(colour));
        }
        return colours;
    }

    void WriteChart(BufferedWriter& writer, std::size_t measure,
        const std::vector<TurnFigures>& turns, const std::vector<ChartRace>& allRaces)
    {
        std::vector<ChartRace> others;
        const std::vector<ChartRace> races = DrawnRaces(turns, allRaces, measure, others);
        const std::vector<std::string> colours = LineColours(races);
        const bool tech = measure >= 3;
        double low = tech ? std::numeric_limits<double>::max() : 0;
        double high = std::numeric_limits<double>::lowest();
        for (const TurnFigures& turn : turns) {
            for (const ChartRace& race : races) {
                const RaceFigures* figures = FiguresOf(turn, race.name);
                if (const std::optional<double> value
                    = figures ? figures->values[measure] : std::nullopt) {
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
        const std::string_view name = kChartMeasures[measure];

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
            const ChartRace& race = races[r];
            const std::string& colour = colours[r];
            out += race.own ? "<g class=\"race own\" data-race=\""
                            : "<g class=\"race\" data-race=\"";
            AppendHtmlText(out, race.name);
            out += "\" stroke=\"";
            out += colour;
            out += "\" fill=\"";
            out += colour;
            out += "\">";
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
            for (const TurnFigures& turn : turns) {
                const RaceFigures* figures = FiguresOf(turn, race.name);
                const std::optional<double> value
                    = figures ? figures->values[measure] : std::nullopt;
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
                dots += measure == 0 ? ShortestNumber(*value) : FormatReal(*value, 0, 2);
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
            legend += "\"/></svg> ";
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
                AppendHtmlText(out, others[r].name);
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
        const PlayerFigures& own = players[static_cast<std::size_t>(i)];
        races.push_back({std::string(empire.Name), empire.Name == model.RaceName,
            {own.Planets, own.Population, own.Industry, empire.DriveTech, empire.WeaponsTech,
                empire.ShieldsTech, empire.CargoTech}});
    }
    return races;
}

void WriteHistorySection(BufferedWriter& writer, const std::vector<TurnFigures>& turns)
{
    writer.Pending() += "<section id=\"history\">\n<h2>History</h2>\n<div class=\"charts\">\n";
    const std::vector<ChartRace> races = ChartRaces(turns);
    for (std::size_t m = 0; m < kChartMeasures.size(); ++m)
        WriteChart(writer, m, turns, races);
    writer.Pending() += "</div>\n</section>\n";
    writer.Push();
}

} // namespace starfold::digest
