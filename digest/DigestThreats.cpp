#include "DigestThreats.h"

#include "DigestChanges.h"
#include "HtmlText.h"
#include "MapGeometry.h"
#include "PageMarkup.h"
#include "PlayerFigures.h"
#include "ShortestNumber.h"
#include "ShownNumber.h"
#include "TextEncoding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace starfold::digest {

using namespace starfold::outputs;

namespace {

    // The own systems in a grid of about one system a cell, for the nearest to a point: a
    // search of the rings of cells around the point's cell, ring by ring, until no nearer
    // system can lie beyond the ring. Coordinates are taken in halves, so that every
    // difference of the report's coordinates stays finite.
    class NearestGrid {
    public:
        NearestGrid(const ReportModel& model, std::vector<std::int32_t> systems)
            : m_model(model)
            , m_systems(std::move(systems))
        {
            if (m_systems.empty())
                return;
            m_minX = m_maxX = HalfX(m_systems.front());
            m_minY = m_maxY = HalfY(m_systems.front());
            for (const std::int32_t s : m_systems) {
                m_minX = std::min(m_minX, HalfX(s));
                m_maxX = std::max(m_maxX, HalfX(s));
                m_minY = std::min(m_minY, HalfY(s));
                m_maxY = std::max(m_maxY, HalfY(s));
            }
            // Square cells, about one system a cell: as many columns and rows as the extents
            // allow (one for an extent of 0).
            const double n = static_cast<double>(m_systems.size());
            const double width = m_maxX - m_minX;
            const double height = m_maxY - m_minY;
            const auto count = [n](double share) {
                return static_cast<std::int32_t>(std::clamp(std::ceil(share), 1.0, 4096.0));
            };
            if (width > 0 && height > 0 && std::isfinite(width * height)) {
                m_columns = count(std::sqrt(n * width / height));
                m_rows = count(std::sqrt(n * height / width));
            } else if (width > 0) {
                m_columns = count(n);
            } else if (height > 0) {
                m_rows = count(n);
            }
            m_cellWidth = (m_maxX - m_minX) / m_columns;
            m_cellHeight = (m_maxY - m_minY) / m_rows;
            std::vector<std::int32_t> cellOf(m_systems.size());
            m_starts.assign(static_cast<std::size_t>(m_columns) * m_rows + 1, 0);
            for (std::size_t i = 0; i < m_systems.size(); ++i) {
                cellOf[i] = Cell(Column(HalfX(m_systems[i])), Row(HalfY(m_systems[i])));
                ++m_starts[static_cast<std::size_t>(cellOf[i]) + 1];
            }
            for (std::size_t c = 1; c < m_starts.size(); ++c)
                m_starts[c] += m_starts[c - 1];
            m_cells.resize(m_systems.size());
            std::vector<std::int32_t> next(m_starts.begin(), m_starts.end() - 1);
            for (std::size_t i = 0; i < m_systems.size(); ++i)
                m_cells[static_cast<std::size_t>(next[static_cast<std::size_t>(cellOf[i])]++)]
                    = m_systems[i];
        }

        // The own system nearest to (x, y) and its distance, the first in list order of equal
        // distances; none when no own system lies within `limit`.
        std::optional<std::pair<std::int32_t, double>> Nearest(
            double x, double y, double limit) const
        {
            if (m_systems.empty())
                return std::nullopt;
            const double hx = x / 2;
            const double hy = y / 2;
            const std::int32_t column = Column(hx);
            const std::int32_t row = Row(hy);
            // A ring's cells lie at least this far (in halves) per ring from the point's cell.
            double step = std::numeric_limits<double>::infinity();
            if (m_columns > 1)
                step = std::min(step, m_cellWidth);
            if (m_rows > 1)
                step = std::min(step, m_cellHeight);
            std::int32_t best = -1;
            double bestHalf = std::numeric_limits<double>::infinity();
            const std::int32_t rings = std::max(m_columns, m_rows);
            for (std::int32_t ring = 0; ring <= rings; ++ring) {
                // The cells of this ring and beyond lie at least `gap` from the point.
                if (ring > 0 && !std::isfinite(step))
                    break;
                const double gap = ring > 0 ? (ring - 1) * step : 0;
                if ((best >= 0 && bestHalf <= gap) || gap > limit / 2)
                    break;
                VisitRing(column, row, ring, [&](std::int32_t s) {
                    const double d = std::hypot(HalfX(s) - hx, HalfY(s) - hy);
                    if (d < bestHalf || (d == bestHalf && s < best)) {
                        bestHalf = d;
                        best = s;
                    }
                });
            }
            if (best < 0)
                return std::nullopt;
            const double distance = std::round(bestHalf * 2 * 100) / 100;
            if (!(distance <= limit))
                return std::nullopt;
            return std::pair{best, distance};
        }

    private:
        double HalfX(std::int32_t s) const { return m_model.Systems[s].X / 2; }
        double HalfY(std::int32_t s) const { return m_model.Systems[s].Y / 2; }

        std::int32_t Column(double hx) const { return Place(hx, m_minX, m_cellWidth, m_columns); }
        std::int32_t Row(double hy) const { return Place(hy, m_minY, m_cellHeight, m_rows); }

        static std::int32_t Place(double h, double min, double size, std::int32_t count)
        {
            if (count <= 1 || !(size > 0))
                return 0;
            const double at = std::floor((h - min) / size);
            if (!(at > 0))
                return 0;
            return at >= count ? count - 1 : static_cast<std::int32_t>(at);
        }

        std::int32_t Cell(std::int32_t column, std::int32_t row) const
        {
            return row * m_columns + column;
        }

        // Visits the systems of the cells whose Chebyshev distance from (column, row) is ring.
        template <typename Visit>
        void VisitRing(std::int32_t column, std::int32_t row, std::int32_t ring, Visit visit) const
        {
            const auto cell = [&](std::int32_t c, std::int32_t r) {
                if (c < 0 || r < 0 || c >= m_columns || r >= m_rows)
                    return;
                const auto k = static_cast<std::size_t>(Cell(c, r));
                for (std::int32_t i = m_starts[k]; i < m_starts[k + 1]; ++i)
                    visit(m_cells[static_cast<std::size_t>(i)]);
            };
            if (ring == 0) {
                cell(column, row);
                return;
            }
            for (std::int32_t c = column - ring; c <= column + ring; ++c) {
                cell(c, row - ring);
                cell(c, row + ring);
            }
            for (std::int32_t r = row - ring + 1; r <= row + ring - 1; ++r) {
                cell(column - ring, r);
                cell(column + ring, r);
            }
        }

        const ReportModel& m_model;
        std::vector<std::int32_t> m_systems;
        double m_minX = 0, m_maxX = 0, m_minY = 0, m_maxY = 0;
        std::int32_t m_columns = 1, m_rows = 1;
        double m_cellWidth = 0, m_cellHeight = 0;
        std::vector<std::int32_t> m_starts; // systems of cell k: m_cells[m_starts[k] .. [k + 1])
        std::vector<std::int32_t> m_cells;
    };

    // The players table's relation of each race, by name (the first entry of a name).
    std::unordered_map<std::string_view, std::string_view> Relations(const ReportModel& model)
    {
        const std::vector<PlayerFigures> figures = ReadPlayerFigures(model);
        std::unordered_map<std::string_view, std::string_view> relations;
        for (std::int64_t e = 0; e <= model.LastEmpire; ++e) {
            const std::optional<ReportText>& relation
                = figures[static_cast<std::size_t>(e)].Relation;
            relations.emplace(model.Empires[e].Name, relation ? *relation : std::string_view());
        }
        return relations;
    }

    // Whether `owner` is the own race or an ally.
    bool Friendly(const ReportModel& model, std::span<const std::string> allies, ReportText owner)
    {
        return owner == model.RaceName
            || std::find(allies.begin(), allies.end(), owner) != allies.end();
    }

    double DefaultRadius(const ReportModel& model, const std::vector<GroupColumns>& columns,
        std::span<const std::string> allies)
    {
        std::optional<double> speed;
        for (std::int64_t g = 0; g <= model.LastGroup && g < std::int64_t(columns.size()); ++g) {
            const std::optional<ColumnValue>& read = columns[static_cast<std::size_t>(g)].Speed;
            if (!Friendly(model, allies, model.Groups[g].Owner) && read && read->Number
                && std::isfinite(*read->Number))
                speed = std::max(speed.value_or(*read->Number), *read->Number);
        }
        if (speed)
            return std::max(0.0, *speed);
        if (model.LastSystem < 0)
            return 0;
        const MapPlacement placement = PlaceSystems(model);
        const double width = (placement.maxX / 2 - placement.minX / 2) * 2;
        return std::isfinite(width) ? std::round(width) / 10 : 0;
    }

    enum class Cell { Text, Number };

    constexpr std::array<std::pair<std::string_view, Cell>, 12> kColumns{{
        {"Owner", Cell::Text},
        {"Relation", Cell::Text},
        {"Ships", Cell::Number},
        {"Ship type", Cell::Text},
        {"Attacks", Cell::Number},
        {"Weapons", Cell::Number},
        {"Shields", Cell::Number},
        {"Mass", Cell::Number},
        {"Speed", Cell::Number},
        {"Location", Cell::Text},
        {"Nearest system", Cell::Text},
        {"Distance", Cell::Number},
    }};
    static_assert(kColumns.back().first == markup::kThreatDistanceColumn);

    void AppendColumnValue(std::string& out, const std::optional<ColumnValue>& value)
    {
        if (value && value->Number)
            AppendHtmlText(out, value->Text);
    }

    void AppendRow(std::string& out, const ReportModel& model, const Threat& threat,
        const std::unordered_map<std::string_view, std::string_view>& relations,
        const std::vector<GroupColumns>& groupColumns,
        const std::vector<ShipTypeColumns>& shipTypeColumns)
    {
        const TGroup& group = model.Groups[threat.group];
        out += "<tr ";
        out += markup::kNearestAttribute;
        out += "=\"";
        out += std::to_string(threat.nearest);
        out += "\"><td>";
        AppendHtmlText(out, group.Owner);
        out += "<td>";
        if (const auto relation = relations.find(group.Owner); relation != relations.end())
            AppendHtmlText(out, relation->second);
        out += "<td>";
        AppendShownNumber(out, group.Ships, FieldKind::Count);
        out += "<td>";
        AppendHtmlText(out, group.ShipType);
        // The type as its owner's table gives it: the first of its name there.
        std::int32_t type = -1;
        for (const std::int32_t t :
            WalkedPart(ShipTypesOwnedBy(model, group.Owner), model.LastShipType)) {
            if (model.ShipTypes[t].Name == group.ShipType) {
                type = t;
                break;
            }
        }
        if (type >= 0) {
            const TShipType& shipType = model.ShipTypes[type];
            out += "<td>";
            AppendShownNumber(out, shipType.Attacks, FieldKind::Count);
            out += "<td>";
            AppendShownNumber(out, shipType.Weapons, FieldKind::Figure);
            out += "<td>";
            AppendShownNumber(out, shipType.Shields, FieldKind::Figure);
            out += "<td>";
            if (static_cast<std::size_t>(type) < shipTypeColumns.size())
                AppendColumnValue(out, shipTypeColumns[static_cast<std::size_t>(type)].Mass);
        } else {
            out += "<td><td><td><td>";
        }
        out += "<td>";
        if (static_cast<std::size_t>(threat.group) < groupColumns.size())
            AppendColumnValue(out, groupColumns[static_cast<std::size_t>(threat.group)].Speed);
        out += "<td>";
        AppendNamedSystemLink(out, model.Systems[threat.at]);
        out += "<td>";
        const TSystem& nearest = model.Systems[threat.nearest];
        AppendNamedSystemLink(
            out, nearest, nearest.Owner == model.RaceName ? std::string_view() : nearest.Owner);
        out += "<td>";
        AppendShownNumber(out, threat.distance, FieldKind::Figure);
        out += "</tr>\n"; // a line break after the last cell would be part of its text
    }

} // namespace

Threats FindThreats(const ReportModel& model, const GroupsBySystem& located,
    const std::vector<GroupColumns>& columns, std::span<const std::string> allies)
{
    CheckWalk(model.Systems, model.LastSystem);
    CheckWalk(model.Groups, model.LastGroup);
    Threats threats;
    threats.radius = DefaultRadius(model, columns, allies);
    threats.farthest = std::round(threats.radius * kThreatReach * 100) / 100;
    // The systems guarded: the own race's and the allies', in list order.
    const RecordIndices own = WalkedPart(SystemsOwnedBy(model, model.RaceName), model.LastSystem);
    std::vector<std::int32_t> guarded(own.begin(), own.end());
    for (const std::string& ally : allies) {
        const RecordIndices theirs = WalkedPart(SystemsOwnedBy(model, ally), model.LastSystem);
        guarded.insert(guarded.end(), theirs.begin(), theirs.end());
    }
    if (!allies.empty()) {
        std::sort(guarded.begin(), guarded.end());
        guarded.erase(std::unique(guarded.begin(), guarded.end()), guarded.end());
    }
    const NearestGrid grid(model, std::move(guarded));
    const auto relations = Relations(model);
    // By group: its row in threats.rows, or -1.
    std::vector<std::int32_t> rowOf(static_cast<std::size_t>(model.LastGroup + 1), -1);
    for (std::int32_t s = 0; s <= model.LastSystem; ++s) {
        std::optional<std::pair<std::int32_t, double>> nearest;
        bool asked = false;
        for (const std::int32_t g : WalkedPart(located.At(s), model.LastGroup)) {
            const TGroup& group = model.Groups[g];
            if (Friendly(model, allies, group.Owner))
                continue;
            if (!asked) {
                const TSystem& system = model.Systems[s];
                nearest = grid.Nearest(system.X, system.Y, threats.farthest);
                asked = true;
            }
            if (!nearest)
                break;
            std::int32_t& row = rowOf[static_cast<std::size_t>(g)];
            if (row >= 0) {
                Threat& known = threats.rows[static_cast<std::size_t>(row)];
                if (nearest->second < known.distance) {
                    known.at = s;
                    known.nearest = nearest->first;
                    known.distance = nearest->second;
                }
                continue;
            }
            const auto relation = relations.find(group.Owner);
            row = static_cast<std::int32_t>(threats.rows.size());
            threats.rows.push_back({g, s, nearest->first, nearest->second,
                relation != relations.end() && relation->second == "War"});
        }
    }
    threats.found = static_cast<std::int64_t>(threats.rows.size());
    for (const Threat& threat : threats.rows) {
        if (Friendly(model, allies, model.Systems[threat.at].Owner)) {
            ++threats.atOwn;
            threats.atOwnWar += threat.war ? 1 : 0;
        } else if (threat.distance <= threats.radius) {
            ++threats.near;
            threats.nearWar += threat.war ? 1 : 0;
        }
    }
    // A galaxy of tens of thousands of groups near the own systems: the nearest make the rows.
    if (threats.rows.size() > kMostThreatRows) {
        const auto nearer = [](const Threat& a, const Threat& b) {
            return a.distance != b.distance ? a.distance < b.distance : a.group < b.group;
        };
        std::nth_element(threats.rows.begin(), threats.rows.begin() + kMostThreatRows - 1,
            threats.rows.end(), nearer);
        threats.rows.resize(kMostThreatRows);
        threats.farthest
            = std::max_element(threats.rows.begin(), threats.rows.end(), nearer)->distance;
    }
    std::sort(threats.rows.begin(), threats.rows.end(), [](const Threat& a, const Threat& b) {
        if (a.war != b.war)
            return a.war;
        if (a.distance != b.distance)
            return a.distance < b.distance;
        return a.group < b.group;
    });
    return threats;
}

std::vector<std::int32_t> ThreatenedSystems(const Threats& threats, double radius)
{
    std::vector<std::int32_t> systems;
    for (const Threat& threat : threats.rows) {
        if (threat.distance <= radius)
            systems.push_back(threat.nearest);
    }
    std::sort(systems.begin(), systems.end());
    systems.erase(std::unique(systems.begin(), systems.end()), systems.end());
    return systems;
}

void AppendNamedSystemLink(std::string& out, const TSystem& system, std::string_view whose)
{
    std::string shown;
    AppendLatin1(shown, SystemAsNamed(system));
    if (!whose.empty()) {
        shown += ", ";
        AppendLatin1(shown, whose);
        shown += "'s";
    }
    AppendSystemLink(out, system.Number, shown);
}

std::string ShownRadius(double radius)
{
    std::string text = ShortestNumber(radius);
    if (text.find_first_of(".e") == std::string::npos)
        text += ".0";
    return text;
}

std::string ThreatsStyle()
{
    std::string style;
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        if (kColumns[c].second == Cell::Text)
            continue;
        const std::string child = ":nth-child(" + std::to_string(c + 1) + ")";
        const std::string id = "#" + std::string(markup::kThreatsSection);
        style += id + " td" + child + "," + id + " th" + child + "{text-align:right}\n";
    }
    return style;
}

void WriteThreatsSection(BufferedWriter& writer, const ReportModel& model, const Threats& threats,
    const std::vector<GroupColumns>& groupColumns,
    const std::vector<ShipTypeColumns>& shipTypeColumns, std::span<const std::string> allies)
{
    const std::string_view systems
        = allies.empty() ? "your systems" : "your and your allies' systems";
    const std::string radius = ShownRadius(threats.radius);
    const auto within
        = static_cast<std::size_t>(std::count_if(threats.rows.begin(), threats.rows.end(),
            [&](const Threat& threat) { return threat.distance <= threats.radius; }));
    std::string& out = writer.Pending();
    out += "<section id=\"";
    out += markup::kThreatsSection;
    out += "\" ";
    out += markup::kThreatenedAttribute;
    out += "=\"";
    const std::vector<std::int32_t> threatened = ThreatenedSystems(threats, threats.radius);
    for (std::size_t i = 0; i < threatened.size(); ++i) {
        if (i > 0)
            out += ' ';
        out += std::to_string(threatened[i]);
    }
    out += "\">\n<h2>Threats</h2>\n<p>";
    if (allies.empty()) {
        out += "Other races' groups at a system near yours, races at war first, then by the "
               "distance to your nearest system.";
    } else {
        out += "Other races' groups at a system near yours or your allies' (";
        for (std::size_t a = 0; a < allies.size(); ++a) {
            if (a > 0)
                out += ", ";
            AppendHtmlText(out, allies[a]);
        }
        out += "), races at war first, then by the distance to the nearest of those systems.";
    }
    out += " The radius starts at ";
    out += radius;
    out += ", the largest speed of another race's groups (one turn's move), or a tenth of the "
           "galaxy's width where no speed is read.</p>\n<div class=\"";
    out += markup::kControlsClass;
    out += "\" hidden><label>Within <input type=\"number\" class=\"";
    out += markup::kRadiusClass;
    out += "\" min=\"0\" max=\"";
    out += ShownRadius(std::max(threats.radius, threats.farthest));
    out += "\" step=\"any\" value=\"";
    out += radius;
    out += "\"> of ";
    out += systems;
    out += " (up to ";
    out += ShownRadius(threats.farthest);
    out += ")</label> <label>Filter <input type=\"search\" class=\"";
    out += markup::kFilterClass;
    out += "\" autocomplete=\"off\"></label> <span class=\"";
    out += markup::kStatusClass;
    out += "\" aria-live=\"polite\"></span></div>\n<p class=\"";
    out += markup::kThreatsEmptyClass;
    out += '"';
    if (within > 0)
        out += " hidden";
    out += ">No other race's group within ";
    out += radius;
    out += " of ";
    out += systems;
    out += ".</p>\n<div class=\"";
    out += markup::kPagerClass;
    out += "\" hidden></div>\n<div class=\"scroller\">\n<";
    out += markup::kRowsElement;
    out += "><table>\n<caption>Other races' groups within ";
    out += ShownRadius(threats.farthest);
    out += " of ";
    out += systems;
    out += " (";
    out += std::to_string(threats.rows.size());
    out += threats.rows.size() == 1 ? " row, " : " rows, ";
    if (static_cast<std::int64_t>(threats.rows.size()) < threats.found) {
        out += "the nearest of ";
        out += std::to_string(threats.found);
        out += ", ";
    }
    out += std::to_string(within);
    out += " within ";
    out += radius;
    out += ")</caption>\n<thead><tr>";
    for (const auto& [heading, cell] : kColumns) {
        if (cell == Cell::Text) {
            out += "<th scope=\"col\">";
        } else {
            out += "<th scope=\"col\" class=\"";
            out += markup::kNumberClass;
            out += "\">";
        }
        out += heading;
        out += "</th>";
    }
    out += "</tr></thead>\n<tbody>\n";
    writer.Push();
    const auto relations = Relations(model);
    for (const Threat& threat : threats.rows) {
        AppendRow(writer.Pending(), model, threat, relations, groupColumns, shipTypeColumns);
        writer.Push();
    }
    writer.Pending() += "</tbody>\n</table></";
    writer.Pending() += markup::kRowsElement;
    writer.Pending() += ">\n</div>\n<div class=\"";
    writer.Pending() += markup::kPagerClass;
    writer.Pending() += "\" hidden></div>\n</section>\n";
    writer.Push();
}

} // namespace starfold::digest
