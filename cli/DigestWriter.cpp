#include "DigestWriter.h"

#include "ChangesWriter.h"
#include "DigestAssets.h"
#include "EmpireFigures.h"
#include "HtmlText.h"
#include "JsonWriter.h"
#include "MapWriter.h"
#include "RecordFields.h"
#include "ReportLoader.h"
#include "ReportModel.h"
#include "TurnSeries.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

namespace starfold::cli {

namespace {

    // The headings of the empires table's computed columns, the seen figures in their order.
    constexpr std::array<std::string_view, 5> kEmpireTotalNames{
        "Planets", "Population", "Industry", "Size", "ShipTypes"};

    // One turn of the series as the charts see it.
    struct TurnFigures {
        std::string turn; // without leading zeros
        double position = 0; // on the charts' turn axis
        std::vector<RaceFigures> races;
    };

    // Without the script, every row of a long table shows.
    constexpr std::string_view kNoScriptStyle = "tbody tr:nth-child(n+101){display:table-row}";

    // Chart layout, in the picture's user units.
    constexpr double kChartWidth = 640;
    constexpr double kChartHeight = 300;
    constexpr double kChartLeft = 64;
    constexpr double kChartTop = 36;
    constexpr double kChartPlotWidth = 400;
    constexpr double kChartPlotHeight = 220;
    constexpr double kLegendRow = 18;

    std::string Html(std::string_view bytes)
    {
        std::string text;
        AppendHtmlText(text, bytes);
        return text;
    }

    std::string Hash(std::string_view text)
    {
        const std::array<std::uint8_t, 32> digest = Sha256(text);
        return "'sha256-"
            + Base64(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()))
            + "'";
    }

    void AppendFixed(std::string& out, double value)
    {
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer,
            std::round(value * 10) / 10, std::chars_format::fixed, 1);
        out.append(buffer, result.ptr);
    }

    // A number of a table, as the summary writes it.
    void AppendCellNumber(std::string& out, Real value)
    {
        std::string text = FormatReal(value, 0, 2);
        out += text;
    }

    // The style sheet: the fixed one, and the right alignment of each table's number columns.
    std::string MakeStyle()
    {
        std::string style(kDigestStyle);
        const auto align = [&style](std::string_view id, auto fields, std::size_t extra) {
            std::size_t column = 0;
            for (const auto& field : fields) {
                ++column;
                if (field.Number) {
                    style += "#" + std::string(id) + " td:nth-child(" + std::to_string(column)
                        + "),#" + std::string(id) + " th:nth-child(" + std::to_string(column)
                        + "){text-align:right}\n";
                }
            }
            for (std::size_t e = 0; e < extra; ++e) {
                ++column;
                style += "#" + std::string(id) + " td:nth-child(" + std::to_string(column) + "),#"
                    + std::string(id) + " th:nth-child(" + std::to_string(column)
                    + "){text-align:right}\n";
            }
        };
        align("empires", kEmpireFields, kEmpireTotalNames.size());
        align("shiptypes", kShipTypeFields, 0);
        align("systems", kSystemFields, 0);
        align("groups", kGroupFields, 0);
        return style;
    }

    void WriteSummary(
        BufferedWriter& writer, const std::string& file, const std::vector<TurnFigures>& turns)
    {
        std::string& out = writer.Pending();
        out += "<section id=\"summary\">\n<h2>Summary</h2>\n<dl>\n<dt>File</dt><dd>";
        AppendHtmlText(out, file);
        out += "</dd>\n<dt>Lines</dt><dd>";
        out += std::to_string(ReportLines().Count());
        out += "</dd>\n<dt>Options on</dt><dd>";
        bool any = false;
        for (const OptionInfo& option : kOptionTable) {
            if (ReportOptions.*option.Flag) {
                if (any)
                    out += ' ';
                out += option.Name;
                any = true;
            }
        }
        if (!any)
            out += "none";
        out += "</dd>\n<dt>Turns</dt><dd>";
        for (std::size_t i = 0; i < turns.size(); ++i) {
            if (i > 0)
                out += ", ";
            out += turns[i].turn;
        }
        out += "</dd>\n";
        const auto count = [&out](std::string_view label, std::string_view id, std::int32_t last) {
            out += "<dt>";
            out += label;
            out += "</dt><dd><a href=\"#";
            out += id;
            out += "\">";
            out += std::to_string(last + 1);
            out += "</a></dd>\n";
        };
        count("Empires", "empires", LastEmpire);
        count("Ship types", "shiptypes", LastShipType);
        count("Systems", "systems", LastSystem);
        count("Groups", "groups", LastGroup);
        out += "</dl>\n</section>\n";
        writer.Push();
    }

    void WriteMapSection(BufferedWriter& writer)
    {
        writer.Pending() += "<section id=\"map\">\n<h2>Map</h2>\n"
                            "<div class=\"map-tools\" hidden><button type=\"button\" "
                            "data-zoom=\"in\">Zoom in</button> <button type=\"button\" "
                            "data-zoom=\"out\">Zoom out</button> <button type=\"button\" "
                            "data-zoom=\"reset\">Whole map</button> <span class=\"hint\">A "
                            "click on a system shows its figures; the wheel zooms, a drag "
                            "pans.</span></div>\n<div class=\"map-frame\">\n";
        WriteMap(writer, MapForm::Inline);
        writer.Pending() += "</div>\n<div id=\"map-details\" class=\"details\" "
                            "aria-live=\"polite\"></div>\n</section>\n";
        writer.Push();
    }

    // The changes as --changes lists them, one list item per line of its text.
    void WriteChangesSection(BufferedWriter& writer, const ReportModel& old, const ReportModel& now,
        const std::string& oldTurn)
    {
        std::ostringstream sink;
        {
            BufferedWriter text(sink);
            WriteChanges(text, old, now, ChangesFormat::Text);
        }
        const std::string text = std::move(sink).str();
        std::string& out = writer.Pending();
        out += "<section id=\"changes\">\n<h2>Changes since turn ";
        out += oldTurn;
        out += "</h2>\n";
        bool inList = false;
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos)
                end = text.size();
            const std::string_view line(text.data() + start, end - start);
            start = end + 1;
            if (line.empty())
                continue;
            if (line.starts_with("  ")) {
                if (!inList)
                    out += "<ul>\n";
                inList = true;
                out += "<li>";
                AppendHtmlUtf8(out, line.substr(2));
                out += "</li>\n";
            } else {
                if (inList)
                    out += "</ul>\n";
                inList = false;
                out += "<h3>";
                AppendHtmlUtf8(out, line);
                out += "</h3>\n";
            }
            writer.Push();
        }
        if (inList)
            out += "</ul>\n";
        out += "</section>\n";
        writer.Push();
    }

    // A step of 1, 2 or 5 times a power of ten, near `rough`.
    double NiceStep(double rough)
    {
        if (!(rough > 0) || !std::isfinite(rough))
            return 1;
        const double power = std::pow(10.0, std::floor(std::log10(rough)));
        const double fraction = rough / power;
        return (fraction < 1.5 ? 1 : fraction < 3.5 ? 2 : fraction < 7.5 ? 5 : 10) * power;
    }

    std::string TickText(double value, double step)
    {
        const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
        return FormatReal(value, 0, std::min(decimals, 6));
    }

    // The races of the charts: those of the latest turn in its order, then any other in the
    // order they first appear.
    std::vector<std::string> ChartRaces(const std::vector<TurnFigures>& turns)
    {
        std::vector<std::string> races;
        std::unordered_map<std::string, bool> seen;
        for (auto turn = turns.rbegin(); turn != turns.rend(); ++turn) {
            for (const RaceFigures& race : turn->races) {
                if (seen.emplace(race.name, true).second)
                    races.push_back(race.name);
            }
        }
        return races;
    }

    void WriteChart(BufferedWriter& writer, std::size_t measure,
        const std::vector<TurnFigures>& turns, const std::vector<std::string>& races)
    {
        const bool tech = measure >= 3;
        double low = tech ? std::numeric_limits<double>::max() : 0;
        double high = std::numeric_limits<double>::lowest();
        for (const TurnFigures& turn : turns) {
            for (const RaceFigures& race : turn.races) {
                low = std::min(low, race.values[measure]);
                high = std::max(high, race.values[measure]);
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
        for (double tick = low; tick <= high + step / 2; tick += step) {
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
            out += TickText(tick, step);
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
            const std::string& race = races[r];
            const std::string colour(OwnerColour(race));
            out += "<g class=\"race\" data-race=\"";
            AppendHtmlText(out, race);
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
                const auto figures = std::find_if(turn.races.begin(), turn.races.end(),
                    [&race](const RaceFigures& f) { return f.name == race; });
                if (figures == turn.races.end()) {
                    endLine();
                    continue;
                }
                const double value = figures->values[measure];
                if (!points.empty())
                    points += ' ';
                AppendFixed(points, x(turn.position));
                points += ',';
                AppendFixed(points, y(value));
                dots += "<circle r=\"3\" cx=\"";
                AppendFixed(dots, x(turn.position));
                dots += "\" cy=\"";
                AppendFixed(dots, y(value));
                dots += "\"><title>";
                AppendHtmlText(dots, race);
                dots += ", turn ";
                dots += turn.turn;
                dots += ": ";
                dots += FormatReal(value, 0, measure == 0 ? 0 : 2);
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
            AppendHtmlText(out, race);
            out += "</text></g>\n";
            writer.Push();
        }
        out += "</svg>\n</figure>\n";
        writer.Push();
    }

    void WriteHistorySection(BufferedWriter& writer, const std::vector<TurnFigures>& turns)
    {
        writer.Pending() += "<section id=\"history\">\n<h2>History</h2>\n<div class=\"charts\">\n";
        const std::vector<std::string> races = ChartRaces(turns);
        for (std::size_t m = 0; m < kChartMeasures.size(); ++m)
            WriteChart(writer, m, turns, races);
        writer.Pending() += "</div>\n</section>\n";
        writer.Push();
    }

    // One list as a table: a filter box (shown by the script), a caption with the row count,
    // a header of buttons, one row per record from 0 to the counter. `extra(out, index)`
    // appends the cells after the record's fields, for `extraNames`.
    template <typename Record, typename Extra>
    void WriteTable(BufferedWriter& writer, std::string_view id, std::string_view title,
        const RecordList<Record>& list, std::int32_t last,
        const std::vector<std::string_view>& extraNames, Extra extra)
    {
        std::string& out = writer.Pending();
        out += "<section id=\"";
        out += id;
        out += "\">\n<h2>";
        out += title;
        out += "</h2>\n<div class=\"controls\" hidden><label>Filter <input type=\"search\" "
               "class=\"filter\" autocomplete=\"off\"></label> <span class=\"status\" "
               "aria-live=\"polite\"></span></div>\n<table>\n<caption>";
        out += title;
        out += " (";
        out += std::to_string(last + 1);
        out += last == 0 ? " row" : " rows";
        out += ")</caption>\n<thead><tr>";
        const auto header = [&out](std::string_view name, bool number) {
            out += number ? "<th scope=\"col\" class=\"num\">" : "<th scope=\"col\">";
            out += "<button type=\"button\">";
            out += name;
            out += "</button></th>";
        };
        for (const Field<Record>& field : FieldTable<Record>::kFields)
            header(field.Name, field.Number != nullptr);
        for (const std::string_view name : extraNames)
            header(name, true);
        out += "</tr></thead>\n<tbody>\n";
        for (std::int64_t i = 0; i <= last; ++i) {
            const Record& record = list[i];
            out += "<tr>";
            for (const Field<Record>& field : FieldTable<Record>::kFields) {
                out += "<td>";
                if (field.Text)
                    AppendHtmlText(out, record.*field.Text);
                else
                    AppendCellNumber(out, record.*field.Number);
            }
            extra(out, static_cast<std::size_t>(i));
            out += "</tr>\n"; // a line break after the last cell would be part of its text
            writer.Push();
        }
        out += "</tbody>\n</table>\n<div class=\"pager\" hidden></div>\n</section>\n";
        writer.Push();
    }

    void WriteTables(BufferedWriter& writer)
    {
        const std::vector<EmpireFigures> totals = ComputeEmpireFigures(CurrentReportModel());
        const std::vector<std::string_view> totalNames(
            kEmpireTotalNames.begin(), kEmpireTotalNames.end());
        WriteTable(writer, "empires", "Empires", Empires, LastEmpire, totalNames,
            [&totals](std::string& out, std::size_t i) {
                for (std::size_t c = 0; c < kEmpireTotalNames.size(); ++c) {
                    out += "<td>";
                    const Real value = totals[i].Seen[c].Value;
                    const bool count
                        = kEmpireTotalNames[c] == "Planets" || kEmpireTotalNames[c] == "ShipTypes";
                    out += FormatReal(value, 0, count ? 0 : 2);
                }
            });
        const auto none = [](std::string&, std::size_t) {};
        WriteTable(writer, "systems", "Systems", Systems, LastSystem, {}, none);
        WriteTable(writer, "shiptypes", "Ship types", ShipTypes, LastShipType, {}, none);
        WriteTable(writer, "groups", "Groups", Groups, LastGroup, {}, none);
    }

    void WritePage(BufferedWriter& writer, const std::string& file,
        const std::vector<TurnFigures>& turns, const ReportModel* previous,
        const std::string& previousTurn)
    {
        CheckWalk(Empires, LastEmpire);
        CheckWalk(ShipTypes, LastShipType);
        CheckWalk(Systems, LastSystem);
        CheckWalk(Groups, LastGroup);
        const std::string title
            = Html(GameName) + " - " + Html(RaceName) + " - Turn " + Html(TurnNumber);
        std::string& out = writer.Pending();
        out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
               "<meta http-equiv=\"Content-Security-Policy\" content=\"";
        out += DigestPolicy();
        out += "\">\n<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
               "<meta name=\"color-scheme\" content=\"light dark\">\n<title>";
        out += title;
        out += "</title>\n<style>";
        out += DigestStyle();
        out += "</style>\n<noscript><style>";
        out += kNoScriptStyle;
        out += "</style></noscript>\n</head>\n<body>\n<header>\n<h1>";
        out += title;
        out += "</h1>\n<nav aria-label=\"Sections\"><a href=\"#summary\">Summary</a> "
               "<a href=\"#map\">Map</a> ";
        if (previous)
            out += "<a href=\"#changes\">Changes</a> ";
        if (turns.size() >= 2)
            out += "<a href=\"#history\">History</a> ";
        out += "<a href=\"#empires\">Empires</a> <a href=\"#systems\">Systems</a> "
               "<a href=\"#shiptypes\">Ship types</a> <a href=\"#groups\">Groups</a></nav>\n"
               "</header>\n<main>\n";
        writer.Push();
        WriteSummary(writer, file, turns);
        WriteMapSection(writer);
        if (previous)
            WriteChangesSection(writer, *previous, CurrentReportModel(), previousTurn);
        if (turns.size() >= 2)
            WriteHistorySection(writer, turns);
        WriteTables(writer);
        writer.Pending() += "</main>\n<script>";
        writer.Pending() += DigestScript();
        writer.Pending() += "</script>\n</body>\n</html>\n";
        writer.Push();
    }

    // Compares two whole numbers without leading zeros.
    bool Below(const std::string& a, const std::string& b)
    {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    }

    // The models a digest may need, held while the FILEs load: of each game and race, the two
    // highest turns so far (the first FILE of a turn number), as the latest turn and the one
    // before it come from them.
    class HeldTurns {
    public:
        // Takes the model's report when it is among the two highest turns of its game and race.
        void Offer(std::size_t index)
        {
            const std::optional<std::string> number = WholeTurnNumber(TurnNumber);
            if (!number)
                return;
            std::vector<Held>& held = m_held[{GameName, RaceName}];
            for (const Held& turn : held) {
                if (turn.number == *number)
                    return; // a repeat: the first stays
            }
            if (held.size() == 2 && !Below(held.back().number, *number))
                return;
            held.push_back({index, *number, TakeReportModel()});
            std::sort(held.begin(), held.end(),
                [](const Held& a, const Held& b) { return Below(b.number, a.number); });
            if (held.size() > 2)
                held.pop_back();
        }

        // The model of FILE `index`, which Offer took.
        ReportModel& Of(std::size_t index)
        {
            for (auto& [key, held] : m_held) {
                for (Held& turn : held) {
                    if (turn.index == index)
                        return turn.model;
                }
            }
            throw std::logic_error("a turn of the series was not held");
        }

    private:
        struct Held {
            std::size_t index;
            std::string number;
            ReportModel model;
        };
        std::map<std::pair<std::string, std::string>, std::vector<Held>> m_held;
    };

} // namespace

std::vector<RaceFigures> ComputeRaceFigures()
{
    const std::vector<EmpireFigures> totals = ComputeEmpireFigures(CurrentReportModel());
    std::vector<RaceFigures> races;
    for (std::int64_t i = 0; i + 2 <= LastEmpire; ++i) {
        const TEmpire& empire = Empires[i];
        const auto& figures = totals[static_cast<std::size_t>(i)].Seen;
        races.push_back({std::string(empire.Name),
            {figures[0].Value, figures[1].Value, figures[2].Value, empire.DriveTech,
                empire.WeaponsTech, empire.ShieldsTech, empire.CargoTech}});
    }
    return races;
}

std::string_view DigestScript() { return kDigestScript; }

const std::string& DigestStyle()
{
    static const std::string style = MakeStyle();
    return style;
}

std::string_view DigestNoScriptStyle() { return kNoScriptStyle; }

std::string DigestPolicy()
{
    return "default-src 'none'; script-src " + Hash(DigestScript()) + "; style-src "
        + Hash(DigestStyle()) + ' ' + Hash(kNoScriptStyle)
        + "; base-uri 'none'; form-action 'none'";
}

bool WriteDigest(BufferedWriter& out, const std::vector<std::string>& files,
    const std::function<void(const std::string&, const ReportError&)>& leftOut)
{
    std::vector<std::optional<std::vector<RaceFigures>>> figures(files.size());
    HeldTurns held;
    const std::vector<TurnFile> loaded = LoadTurns(files, [&](std::size_t i) {
        figures[i] = ComputeRaceFigures();
        held.Offer(i);
    });
    const TurnSeries series = ChooseSeries(loaded);
    out.Flush();
    for (const LeftOutFile& file : series.leftOut)
        leftOut(files[file.index], file.reason);
    if (series.turns.empty())
        return false;

    std::vector<TurnFigures> turns;
    for (const std::size_t i : series.turns) {
        TurnFigures turn;
        turn.turn = *WholeTurnNumber(loaded[i].turnNumber);
        turn.position = std::strtod(turn.turn.c_str(), nullptr);
        turn.races = std::move(*figures[i]);
        turns.push_back(std::move(turn));
    }
    const ReportModel* previous = nullptr;
    std::string previousTurn;
    if (series.turns.size() >= 2) {
        previous = &held.Of(series.turns[series.turns.size() - 2]);
        previousTurn = turns[turns.size() - 2].turn;
    }
    const std::string& latest = files[series.turns.back()];
    UseReportModel(std::move(held.Of(series.turns.back())));
    WritePage(out, latest, turns, previous, previousTurn);
    return series.leftOut.empty();
}

} // namespace starfold::cli
