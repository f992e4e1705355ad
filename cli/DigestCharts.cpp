#include "DigestCharts.h"

#include "AxisNumbers.h"
#include "DigestSummary.h"
#include "HtmlText.h"
#include "MapWriter.h"
#include "PlayerFigures.h"
#include "RealNumbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace starfold::cli {

namespace {

    // Chart layout, in the picture's user units.
    constexpr double kChartWidth = 640;
    constexpr double kChartHeight = 300;
    constexpr double kChartLeft = 64;
    constexpr double kChartTop = 36;
    constexpr double kChartPlotWidth = 400;
    constexpr double kChartPlotHeight = 220;
    constexpr double kLegendRow = 18;

    // A race of the charts: its name and whether it is the own race.
    struct ChartRace {
        std::string name;
        // Taken from the latest turn that has the race, as ChartRaces goes backwards and keeps the
        // first sighting.
        bool own = false;
    };

    // The races of the charts: those of the latest turn in its order, then any other in the
    // order they first appear, latest turns first.
    std::vector<ChartRace> ChartRaces(const std::vector<TurnFigures>& turns)
    {
        // The order decides which race keeps its colour in LineColours and which one wins a tie in
        // DrawnRaces.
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

    // The pointer leads into `turn` and is valid as long as its races are left alone; null when
    // the turn has no such race.
    const RaceFigures* FiguresOf(const TurnFigures& turn, const std::string& race)
    {
        const auto found = std::find_if(turn.races.begin(), turn.races.end(),
            [&race](const RaceFigures& f) { return f.name == race; });
        return found == turn.races.end() ? nullptr : &*found;
    }

    void WriteChart(BufferedWriter& writer, std::size_t measure,
        const std::vector<TurnFigures>& turns, const std::vector<ChartRace>& races)
    {
        const bool tech = measure >= 3;
        double low = tech ? std::numeric_limits<double>::max() : 0;
        double high = std::numeric_limits<double>::lowest();
        for (const TurnFigures& turn : turns) {
            for (const RaceFigures& race : turn.races) {
                if (const std::optional<double> value = race.values[measure]) {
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
        const double height = std::max(
            kChartHeight, kChartTop + kLegendRow * static_cast<double>(races.size()) + 10);

        std::string& out = writer.Pending();
        out += "<figure class=\"chart\" id=\"chart-";
        out += name;
        out += "\">\n<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 ";
        AppendFixed(out, kChartWidth);
        out += ' ';
        AppendFixed(out, height);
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
        const std::size_t every = std::max<std::size_t>(1, (turns.size() + 9) / 10);
        for (std::size_t t = 0; t < turns.size(); t += every) {
            out += "<text text-anchor=\"middle\" x=\"";
            AppendFixed(out, x(turns[t].position));
            out += "\" y=\"";
            AppendFixed(out, kChartTop + kChartPlotHeight + 18);
            out += "\">";
            out += turns[t].turn;
            out += "</text>\n";
        }
        out += "<text text-anchor=\"middle\" x=\"";
        AppendFixed(out, kChartLeft + kChartPlotWidth / 2);
        out += "\" y=\"";
        AppendFixed(out, kChartTop + kChartPlotHeight + 36);
        out += "\">Turn</text><text x=\"";
        AppendFixed(out, kChartLeft);
        out += "\" y=\"20\" class=\"measure\">";
        out += name;
        out += "</text></g>\n";
        writer.Push();

        for (std::size_t r = 0; r < races.size(); ++r) {
            const ChartRace& race = races[r];
            const std::string colour(OwnerColour(race.name, race.own));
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
                dots += "<circle r=\"3\" cx=\"";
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
            // The legend entry.
            const double ly = kChartTop + kLegendRow * static_cast<double>(r) + 6;
            out += "<line class=\"key\" stroke-width=\"3\" x1=\"";
            AppendFixed(out, kChartLeft + kChartPlotWidth + 24);
            out += "\" x2=\"";
            AppendFixed(out, kChartLeft + kChartPlotWidth + 44);
            out += "\" y1=\"";
            AppendFixed(out, ly - 4);
            out += "\" y2=\"";
            AppendFixed(out, ly - 4);
            out += "\"/><text class=\"legend\" stroke=\"none\" x=\"";
            AppendFixed(out, kChartLeft + kChartPlotWidth + 50);
            out += "\" y=\"";
            AppendFixed(out, ly);
            out += "\">";
            AppendHtmlText(out, race.name);
            if (race.own)
                out += " (you)";
            out += "</text></g>\n";
            writer.Push();
        }
        out += "</svg>\n</figure>\n";
        writer.Push();
    }

} // namespace

std::vector<RaceFigures> ComputeRaceFigures(const ReportModel& model)
{
    const std::vector<PlayerFigures> players = ReadPlayerFigures(model);
    std::vector<RaceFigures> races;
    for (std::int64_t i = 0; i < RaceCount(model); ++i) {
        const TEmpire& empire = model.Empires[i];
        // Players are matched to empires by index, so ReadPlayerFigures has to give an entry for
        // each empire up to RaceCount, in the same order.
        const PlayerFigures& own = players[static_cast<std::size_t>(i)];
        // The order of the values is the measure index used throughout: three figures of the
        // player, then the four techs. Moving one means changing kChartMeasures and the tests on
        // `measure` in WriteChart as well.
        races.push_back({std::string(empire.Name), empire.Name == model.RaceName,
            {own.Planets, own.Population, own.Industry, empire.DriveTech, empire.WeaponsTech,
                empire.ShieldsTech, empire.CargoTech}});
    }
    return races;
}

void WriteHistorySection(BufferedWriter& writer, const std::vector<TurnFigures>& turns)
{
    writer.Pending() += "<section id=\"history\">\n<h2>History</h2>\n<div class=\"charts\">\n";
    // Computed once from all turns, so a race missing from the latest turn still has its place,
    // after those that are in it.
    const std::vector<ChartRace> races = ChartRaces(turns);
    for (std::size_t m = 0; m < kChartMeasures.size(); ++m)
        WriteChart(writer, m, turns, races);
    writer.Pending() += "</div>\n</section>\n";
    writer.Push();
}

} // namespace starfold::cli
