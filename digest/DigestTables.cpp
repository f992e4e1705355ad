#include "DigestTables.h"

#include "DigestChanges.h"
#include "DigestSummary.h"
#include "EmpireFigures.h"
#include "HtmlText.h"
#include "PseudoEmpires.h"
#include "RealNumbers.h"
#include "RecordIndex.h"
#include "ReportModel.h"
#include "ShortestNumber.h"
#include "TextEncoding.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <unordered_map>

namespace starfold::digest {

using namespace starfold::outputs;

namespace {

    // A figure with two decimals, as the summary writes it.
    void AppendFigure(std::string& out, Real value) { AppendReal(out, value, 0, 2); }

    // A count or an identity: without decimals when whole, else its shortest text (a report
    // may still write a fraction there).
    void AppendCount(std::string& out, Real value)
    {
        if (value == std::trunc(value) && std::fabs(value) < 1e15)
            AppendReal(out, value, 0, 0);
        else
            AppendShortestNumber(out, value);
    }

    // How a row is written: its cells, each a function of the record's index.
    using Cell = std::function<void(std::string& out, std::int64_t index)>;

    void WriteSection(BufferedWriter& writer, const PageTable& table, std::int64_t rows,
        const std::vector<Cell>& cells, const std::function<bool(std::int64_t)>& own,
        const std::function<void(std::string&, std::int64_t)>& rowId)
    {
        std::string& out = writer.Pending();
        out += "<section id=\"";
        out += table.id;
        out += "\">\n<h2>";
        out += table.title;
        out += "</h2>\n<div class=\"controls\" hidden><label>Filter <input type=\"search\" "
               "class=\"filter\" autocomplete=\"off\"></label> <span class=\"status\" "
               "aria-live=\"polite\"></span></div>\n<div class=\"pager\" hidden></div>\n"
               "<div class=\"scroller\">\n<noscript><table>\n<caption>";
        out += table.title;
        out += " (";
        out += std::to_string(rows);
        out += rows == 1 ? " row" : " rows";
        out += ")</caption>\n<thead><tr>";
        for (const TableColumn& column : table.columns) {
            out += column.number ? "<th scope=\"col\" class=\"num\">" : "<th scope=\"col\">";
            out += column.heading;
            out += "</th>";
        }
        out += "</tr></thead>\n<tbody>\n";
        for (std::int64_t i = 0; i < rows; ++i) {
            out += "<tr";
            rowId(out, i);
            if (own(i))
                out += " class=\"own\"";
            out += '>';
            for (const Cell& cell : cells) {
                out += "<td>";
                cell(out, i);
            }
            out += "</tr>\n"; // a line break after the last cell would be part of its text
            writer.Push();
        }
        out += "</tbody>\n</table></noscript>\n</div>\n<div class=\"pager\" hidden></div>\n"
               "</section>\n";
        writer.Push();
    }

    const PageTable& Table(std::string_view id)
    {
        for (const PageTable& table : PageTables()) {
            if (table.id == id)
                return table;
        }
        return PageTables().front();
    }

    void NoId(std::string&, std::int64_t) { }

    // What a system's row gives: every field, or those of an uninhabited or unknown system.
    enum class SystemRow { Race, Uninhabited, Unknown };

    SystemRow RowOf(const TSystem& system)
    {
        if (system.Owner == kUnknown)
            return SystemRow::Unknown;
        if (system.Owner == kUninhabited)
            return SystemRow::Uninhabited;
        return SystemRow::Race;
    }

    void WriteEmpires(BufferedWriter& writer, const ReportModel& model)
    {
        const std::vector<EmpireFigures> figures = ComputeEmpireFigures(model);
        const auto empire = [&model](std::int64_t i) -> const TEmpire& { return model.Empires[i]; };
        const auto of = [&figures](std::int64_t i) -> const EmpireFigures& {
            return figures[static_cast<std::size_t>(i)];
        };
        const auto optional = [](std::string& out, const std::optional<Real>& value, bool count) {
            if (value)
                count ? AppendCount(out, *value) : AppendFigure(out, *value);
        };
        const std::vector<Cell> cells{
            [&](std::string& out, std::int64_t i) { AppendHtmlText(out, empire(i).Name); },
            [&](std::string& out, std::int64_t i) { AppendFigure(out, empire(i).DriveTech); },
            [&](std::string& out, std::int64_t i) { AppendFigure(out, empire(i).WeaponsTech); },
            [&](std::string& out, std::int64_t i) { AppendFigure(out, empire(i).ShieldsTech); },
            [&](std::string& out, std::int64_t i) { AppendFigure(out, empire(i).CargoTech); },
            [&](std::string& out, std::int64_t i) {
                optional(out, of(i).Players.Population, false);
            },
            [&](std::string& out, std::int64_t i) { optional(out, of(i).Players.Industry, false); },
            [&](std::string& out, std::int64_t i) { optional(out, of(i).Players.Planets, true); },
            [&](std::string& out, std::int64_t i) {
                if (of(i).Players.Relation)
                    AppendHtmlText(out, *of(i).Players.Relation);
            },
            [&](std::string& out, std::int64_t i) { optional(out, of(i).Players.Votes, true); },
            [&](std::string& out, std::int64_t i) { AppendCount(out, of(i).Seen[0].Value); },
            [&](std::string& out, std::int64_t i) { AppendFigure(out, of(i).Seen[1].Value); },
            [&](std::string& out, std::int64_t i) { AppendFigure(out, of(i).Seen[2].Value); },
            [&](std::string& out, std::int64_t i) { AppendFigure(out, of(i).Seen[3].Value); },
            [&](std::string& out, std::int64_t i) { AppendCount(out, of(i).Seen[4].Value); },
        };
        WriteSection(
            writer, Table("empires"), RaceCount(model), cells,
            [&](std::int64_t i) { return empire(i).Name == model.RaceName; }, NoId);
    }

    void WriteSystems(
        BufferedWriter& writer, const ReportModel& model, const GroupsBySystem& groupsAt)
    {
        const auto system = [&model](std::int64_t i) -> const TSystem& { return model.Systems[i]; };
        // A figure that the system's table gives from `from` on: all for a race's system, the
        // size and resources also for an uninhabited one.
        const auto figure = [&](Real TSystem::*field, SystemRow least) {
            return [&, field, least](std::string& out, std::int64_t i) {
                const TSystem& s = system(i);
                if (static_cast<int>(RowOf(s)) <= static_cast<int>(least))
                    AppendFigure(out, s.*field);
            };
        };
        const std::vector<Cell> cells{
            [&](std::string& out, std::int64_t i) { AppendHtmlText(out, system(i).Name); },
            [&](std::string& out, std::int64_t i) {
                std::string number;
                AppendCount(number, system(i).Number);
                AppendSystemLink(out, system(i).Number, number);
            },
            [&](std::string& out, std::int64_t i) { AppendHtmlText(out, system(i).Owner); },
            [&](std::string& out, std::int64_t i) { AppendFigure(out, system(i).X); },
            [&](std::string& out, std::int64_t i) { AppendFigure(out, system(i).Y); },
            figure(&TSystem::Size, SystemRow::Uninhabited),
            figure(&TSystem::Population, SystemRow::Race),
            figure(&TSystem::Industry, SystemRow::Race),
            figure(&TSystem::Resources, SystemRow::Uninhabited),
            [&](std::string& out, std::int64_t i) {
                if (RowOf(system(i)) == SystemRow::Race)
                    AppendHtmlText(out, system(i).Production);
            },
            figure(&TSystem::Colonists, SystemRow::Race),
            figure(&TSystem::Capital, SystemRow::Race),
            figure(&TSystem::Material, SystemRow::Race),
        };
        // The first system of each number is the target of the links to it.
        std::unordered_map<std::string, bool> targets;
        WriteSection(
            writer, Table("systems"), std::int64_t{model.LastSystem} + 1, cells,
            [&](std::int64_t i) { return system(i).Owner == model.RaceName; },
            [&](std::string& out, std::int64_t i) {
                std::string id = "system-";
                AppendShortestNumber(id, system(i).Number);
                if (targets.emplace(id, true).second) {
                    out += " id=\"";
                    out += id;
                    out += '"';
                }
                const RecordIndices groups = WalkedPart(groupsAt.At(i), model.LastGroup);
                if (!groups.empty()) {
                    out += " data-groups=\"";
                    for (std::size_t g = 0; g < groups.size(); ++g) {
                        if (g > 0)
                            out += ' ';
                        out += std::to_string(groups[g]);
                    }
                    out += '"';
                }
            });
    }

    void WriteShipTypes(BufferedWriter& writer, const ReportModel& model)
    {
        const auto type
            = [&model](std::int64_t i) -> const TShipType& { return model.ShipTypes[i]; };
        const auto own = [&](std::int64_t i) { return type(i).Owner == model.RaceName; };
        // A figure of the own table only.
        const auto ownFigure = [&](Real TShipType::*field, bool count) {
            return [&, field, count](std::string& out, std::int64_t i) {
                if (own(i))
                    count ? AppendCount(out, type(i).*field) : AppendFigure(out, type(i).*field);
            };
        };
        const std::vector<Cell> cells{
            [&](std::string& out, std::int64_t i) { AppendHtmlText(out, type(i).Name); },
            [&](std::string& out, std::int64_t i) { AppendHtmlText(out, type(i).Owner); },
            [&](std::string& out, std::int64_t i) { AppendFigure(out, type(i).Drive); },
            [&](std::string& out, std::int64_t i) { AppendCount(out, type(i).Attacks); },
            [&](std::string& out, std::int64_t i) { AppendFigure(out, type(i).Weapons); },
            [&](std::string& out, std::int64_t i) { AppendFigure(out, type(i).Shields); },
            [&](std::string& out, std::int64_t i) { AppendFigure(out, type(i).Cargo); },
            ownFigure(&TShipType::Mass, false),
            ownFigure(&TShipType::Speed, false),
            ownFigure(&TShipType::EffectiveShield, false),
            ownFigure(&TShipType::BuiltToDate, true),
            ownFigure(&TShipType::Existing, true),
        };
        WriteSection(
            writer, Table("shiptypes"), std::int64_t{model.LastShipType} + 1, cells, own, NoId);
    }

    void WriteGroups(
        BufferedWriter& writer, const ReportModel& model, const GroupsBySystem& groupsAt)
    {
        // The system each group is at: the first that the model's query gives it at.
        std::vector<std::int64_t> at(static_cast<std::size_t>(model.LastGroup + 1), -1);
        for (std::int64_t s = 0; s <= model.LastSystem; ++s) {
            for (const std::int32_t g : WalkedPart(groupsAt.At(s), model.LastGroup)) {
                if (at[static_cast<std::size_t>(g)] < 0)
                    at[static_cast<std::size_t>(g)] = s;
            }
        }
        const auto group = [&model](std::int64_t i) -> const TGroup& { return model.Groups[i]; };
        const std::vector<Cell> cells{
            [&](std::string& out, std::int64_t i) { AppendCount(out, group(i).Ships); },
            [&](std::string& out, std::int64_t i) { AppendHtmlText(out, group(i).ShipType); },
            [&](std::string& out, std::int64_t i) { AppendFigure(out, group(i).DriveTech); },
            [&](std::string& out, std::int64_t i) { AppendFigure(out, group(i).WeaponsTech); },
            [&](std::string& out, std::int64_t i) { AppendFigure(out, group(i).ShieldsTech); },
            [&](std::string& out, std::int64_t i) { AppendFigure(out, group(i).CargoTech); },
            [&](std::string& out, std::int64_t i) {
                const std::int64_t system = at[static_cast<std::size_t>(i)];
                if (system < 0) {
                    AppendHtmlText(out, group(i).Location);
                    return;
                }
                std::string location;
                AppendLatin1(location, group(i).Location);
                AppendSystemLink(out, model.Systems[system].Number, location);
            },
            [&](std::string& out, std::int64_t i) { AppendHtmlText(out, group(i).Owner); },
        };
        WriteSection(
            writer, Table("groups"), std::int64_t{model.LastGroup} + 1, cells,
            [&](std::int64_t i) { return group(i).Owner == model.RaceName; }, NoId);
    }

} // namespace

const std::vector<PageTable>& PageTables()
{
    static const std::vector<PageTable> tables{
        {"empires", "Empires",
            {{"Name"}, {"DriveTech", true}, {"WeaponsTech", true}, {"ShieldsTech", true},
                {"CargoTech", true}, {"Population", true}, {"Industry", true}, {"Planets", true},
                {"Relation"}, {"Votes", true}, {"Planets seen", true}, {"Population seen", true},
                {"Industry seen", true}, {"Size seen", true}, {"Ship types", true}}},
        {"systems", "Systems",
            {{"Name"}, {"Number", true}, {"Owner"}, {"X", true}, {"Y", true}, {"Size", true},
                {"Population", true}, {"Industry", true}, {"Resources", true}, {"Production"},
                {"Colonists", true}, {"Capital", true}, {"Material", true}}},
        {"shiptypes", "Ship types",
            {{"Name"}, {"Owner"}, {"Drive", true}, {"Attacks", true}, {"Weapons", true},
                {"Shields", true}, {"Cargo", true}, {"Mass", true}, {"Speed", true},
                {"EffectiveShield", true}, {"BuiltToDate", true}, {"Existing", true}}},
        {"groups", "Groups",
            {{"Ships", true}, {"ShipType"}, {"DriveTech", true}, {"WeaponsTech", true},
                {"ShieldsTech", true}, {"CargoTech", true}, {"Location"}, {"Owner"}}},
    };
    return tables;
}

std::string NumberColumnStyle()
{
    std::string style;
    for (const PageTable& table : PageTables()) {
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            if (!table.columns[c].number)
                continue;
            const std::string child = ":nth-child(" + std::to_string(c + 1) + ")";
            style += "#" + std::string(table.id) + " td" + child + ",#" + std::string(table.id)
                + " th" + child + "{text-align:right}\n#" + std::string(table.id) + " td" + child
                + "{white-space:nowrap}\n";
        }
    }
    return style;
}

void WriteTableSections(
    BufferedWriter& writer, const ReportModel& model, const GroupsBySystem& groupsAt)
{
    WriteEmpires(writer, model);
    WriteSystems(writer, model, groupsAt);
    WriteShipTypes(writer, model);
    WriteGroups(writer, model, groupsAt);
}

} // namespace starfold::digest
