#include "DigestTables.h"

#include "DigestAllies.h"
#include "DigestChanges.h"
#include "DigestSummary.h"
#include "EmpireFigures.h"
#include "HeaderColumns.h"
#include "HtmlText.h"
#include "PageMarkup.h"
#include "PseudoEmpires.h"
#include "RealNumbers.h"
#include "RecordFields.h"
#include "RecordIndex.h"
#include "ReportModel.h"
#include "ShortestNumber.h"
#include "ShownNumber.h"
#include "TextEncoding.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <unordered_set>

namespace starfold::digest {

using namespace starfold::outputs;

namespace {

    // What the cells of the tables read: the model and what is worked out over it once.
    struct TableSource {
        const ReportModel& model;
        std::vector<EmpireFigures> figures; // by empire
        std::vector<std::int32_t> groupSystem; // by group: the system it is at, or -1
        const std::vector<GroupColumns>& groupColumns; // by group
        const std::vector<ShipTypeColumns>& shipTypeColumns; // by ship type
        const AllianceView* alliance = nullptr; // the merge the lists come from, if any
    };

    // A cell's content: a number or a report text (Latin-1), or nothing where the row's table
    // does not give it; a number that the report writes has its text too, shown as written.
    // `system` is the number of the system that the cell links to, if any.
    struct CellValue {
        std::optional<Real> number;
        std::optional<std::string> text;
        std::optional<Real> system;
    };

    // One column of a table: its heading, what it holds (the field's kind where the column is
    // a record field) and how its cell is read from the record of index i.
    struct Column {
        std::string_view heading;
        FieldKind kind = FieldKind::Figure;
        std::function<CellValue(const TableSource&, std::int64_t)> read;
    };

    // A table of the page: its section id, its title, its columns in order, its count of rows,
    // which rows are the own race's, and whether its headings wrap between their words (so that
    // a table of many short figures fits a laptop's window).
    struct Table {
        std::string_view id;
        std::string_view title;
        std::vector<Column> columns;
        std::int64_t (*rows)(const ReportModel&);
        bool (*own)(const TableSource&, std::int64_t);
        bool wrapHeadings = false;
    };

    // A cell's text: a report's text as it stands; a number as the summary shows it
    // (AppendShownNumber), the link to a system around it where the cell has one.
    void AppendCell(std::string& out, FieldKind kind, const CellValue& value)
    {
        if (!value.number && !value.text)
            return;
        if (!value.system) {
            if (value.text)
                AppendHtmlText(out, *value.text);
            else
                AppendShownNumber(out, *value.number, kind);
            return;
        }
        std::string shown;
        if (value.text)
            AppendLatin1(shown, *value.text);
        else
            AppendShownNumber(shown, *value.number, kind);
        AppendSystemLink(out, *value.system, shown);
    }

    // The record of index i of a list of the model.
    template <typename Record> const Record& RecordAt(const ReportModel& model, std::int64_t i);
    template <> const TEmpire& RecordAt(const ReportModel& model, std::int64_t i)
    {
        return model.Empires[i];
    }
    template <> const TSystem& RecordAt(const ReportModel& model, std::int64_t i)
    {
        return model.Systems[i];
    }
    template <> const TShipType& RecordAt(const ReportModel& model, std::int64_t i)
    {
        return model.ShipTypes[i];
    }
    template <> const TGroup& RecordAt(const ReportModel& model, std::int64_t i)
    {
        return model.Groups[i];
    }

    // Which rows give a field: every row, or those for which the rule holds.
    using Gives = std::function<bool(const TableSource&, std::int64_t)>;

    // A column for a record field: its name, its kind and its value, from the field table.
    template <typename Record> Column FieldColumn(const Field<Record>& field, Gives gives = {})
    {
        return {field.Name, field.Kind, [&field, gives](const TableSource& source, std::int64_t i) {
                    CellValue value;
                    if (gives && !gives(source, i))
                        return value;
                    const Record& record = RecordAt<Record>(source.model, i);
                    if (field.Text)
                        value.text = std::string(record.*field.Text);
                    else
                        value.number = record.*field.Number;
                    return value;
                }};
    }

    // The columns of every field of a record kind, in the field table's order, but those that
    // `leave` names; `adapt` may set which rows give a field and what it links to.
    template <typename Record>
    std::vector<Column> FieldColumns(std::initializer_list<std::string_view> leave,
        const std::function<void(const Field<Record>&, Column&)>& adapt)
    {
        std::vector<Column> columns;
        for (const Field<Record>& field : FieldTable<Record>::kFields) {
            if (std::find(leave.begin(), leave.end(), field.Name) != leave.end())
                continue;
            columns.push_back(FieldColumn(field));
            adapt(field, columns.back());
        }
        return columns;
    }

    // The columns that the script finds by their headings are fields of their tables.
    template <typename Record, std::size_t N>
    constexpr bool Names(const std::array<Field<Record>, N>& fields, std::string_view name)
    {
        return std::find_if(fields.begin(), fields.end(), [name](const Field<Record>& field) {
            return field.Name == name;
        }) != fields.end();
    }
    static_assert(Names(kSystemFields, markup::kSystemNumberColumn)
        && Names(kGroupFields, markup::kGroupLocationColumn));

    // Which figures a system's table gives: every field of a race's system; the size and the
    // resources of an uninhabited one; of an unknown one only what every table gives.
    enum class SystemRow { Race, Uninhabited, Unknown };

    SystemRow RowOf(const TSystem& system)
    {
        if (system.Owner == kUnknown)
            return SystemRow::Unknown;
        if (system.Owner == kUninhabited)
            return SystemRow::Uninhabited;
        return SystemRow::Race;
    }

    SystemRow LeastRowGiving(std::string_view field)
    {
        for (const std::string_view always : {"Name", "Number", "Owner", "X", "Y"}) {
            if (field == always)
                return SystemRow::Unknown;
        }
        return field == "Size" || field == "Resources" ? SystemRow::Uninhabited : SystemRow::Race;
    }

    // The ship type fields that every table gives; the others only the own race's table.
    bool EveryShipTypeTableGives(std::string_view field)
    {
        for (const std::string_view given :
            {"Name", "Owner", "Drive", "Attacks", "Weapons", "Shields", "Cargo"}) {
            if (field == given)
                return true;
        }
        return false;
    }

    bool OwnShipType(const TableSource& source, std::int64_t i)
    {
        return source.model.ShipTypes[i].Owner == source.model.RaceName;
    }

    // Whether a ship type's record is its owner's own table's, which gives every field.
    bool FromOwnersTable(const TableSource& source, std::int64_t i)
    {
        if (source.alliance)
            return source.alliance->shipTypeFromOwner.at(static_cast<std::size_t>(i));
        return OwnShipType(source, i);
    }

    const EmpireFigures& FiguresOf(const TableSource& source, std::int64_t i)
    {
        return source.figures[static_cast<std::size_t>(i)];
    }

    // A value read by its header word: its number (none for a text) and its text as written.
    CellValue ColumnCell(const std::optional<ColumnValue>& value)
    {
        if (!value)
            return {};
        return {value->Number, std::string(value->Text), {}};
    }

    // A figure of the players table as the report writes it, empty where it gives none: the
    // figure of kPlayerFigures named `name`, under its name, of the kind the page shows.
    Column PlayerColumn(std::string_view name, FieldKind kind)
    {
        const auto at = std::find_if(kPlayerFigures.begin(), kPlayerFigures.end(),
            [name](const PlayerFigure& figure) { return figure.Name == name; });
        const auto f = static_cast<std::size_t>(at - kPlayerFigures.begin());
        return {at->Name, kind, [f](const TableSource& source, std::int64_t i) {
                    const PlayerFigures& players = FiguresOf(source, i).Players;
                    const PlayerFigure& figure = kPlayerFigures.at(f);
                    CellValue value;
                    if (figure.Number ? !(players.*figure.Number) : !(players.*figure.Text))
                        return value;
                    if (figure.Number)
                        value.number = *(players.*figure.Number);
                    value.text = std::string(players.Written.at(f));
                    return value;
                }};
    }

    // A figure of what the report lists of the race, by its name among kEmpireSeenNames.
    Column SeenColumn(std::string_view heading, FieldKind kind, std::string_view name)
    {
        const auto at = std::find(kEmpireSeenNames.begin(), kEmpireSeenNames.end(), name);
        const auto k = static_cast<std::size_t>(at - kEmpireSeenNames.begin());
        return {heading, kind, [k](const TableSource& source, std::int64_t i) {
                    return CellValue{FiguresOf(source, i).Seen.at(k).Value, {}, {}};
                }};
    }

    // The races' levels under the words players say them by.
    std::string_view LevelHeading(std::string_view field)
    {
        static constexpr std::array<std::array<std::string_view, 2>, 4> kHeadings{{
            {"DriveTech", "Drive"},
            {"WeaponsTech", "Weapons"},
            {"ShieldsTech", "Shields"},
            {"CargoTech", "Cargo"},
        }};
        for (const auto& [name, heading] : kHeadings) {
            if (name == field)
                return heading;
        }
        return field;
    }

    std::vector<Column> EmpireColumns()
    {
        std::vector<Column> columns
            = FieldColumns<TEmpire>({}, [](const Field<TEmpire>& field, Column& column) {
                  column.heading = LevelHeading(field.Name);
              });
        columns.push_back(PlayerColumn("Population", FieldKind::Figure));
        columns.push_back(PlayerColumn("Industry", FieldKind::Figure));
        columns.push_back(PlayerColumn("Planets", FieldKind::Count));
        columns.push_back(PlayerColumn("Relation", FieldKind::Text));
        columns.push_back(PlayerColumn("Votes", FieldKind::Count));
        columns.push_back(SeenColumn("Planets seen", FieldKind::Count, "PlanetsSeen"));
        columns.push_back(SeenColumn("Population seen", FieldKind::Figure, "PopulationSeen"));
        columns.push_back(SeenColumn("Industry seen", FieldKind::Figure, "IndustrySeen"));
        columns.push_back(SeenColumn("Size seen", FieldKind::Figure, "SizeSeen"));
        columns.push_back(SeenColumn("Ship types", FieldKind::Count, "ShipTypes"));
        return columns;
    }

    std::vector<Column> SystemColumns()
    {
        return FieldColumns<TSystem>({}, [](const Field<TSystem>& field, Column& column) {
            const SystemRow least = LeastRowGiving(field.Name);
            const auto read = column.read;
            const bool link = field.Name == markup::kSystemNumberColumn;
            column.read = [read, least, link](const TableSource& source, std::int64_t i) {
                const TSystem& system = source.model.Systems[i];
                if (static_cast<int>(RowOf(system)) > static_cast<int>(least))
                    return CellValue{};
                CellValue value = read(source, i);
                if (link)
                    value.system = system.Number;
                return value;
            };
        });
    }

    // The ship types' columns; another race's Mass where its table's header names it.
    std::vector<Column> ShipTypeTableColumns()
    {
        return FieldColumns<TShipType>({}, [](const Field<TShipType>& field, Column& column) {
            if (EveryShipTypeTableGives(field.Name))
                return;
            const auto read = column.read;
            const bool mass = field.Name == "Mass";
            column.read = [read, mass](const TableSource& source, std::int64_t i) {
                if (FromOwnersTable(source, i))
                    return read(source, i);
                if (mass)
                    return ColumnCell(source.shipTypeColumns[static_cast<std::size_t>(i)].Mass);
                return CellValue{};
            };
        });
    }

    // A column of the groups' tables read by its header word.
    Column GroupColumn(
        std::string_view heading, FieldKind kind, std::optional<ColumnValue> GroupColumns::*member)
    {
        return {heading, kind, [member](const TableSource& source, std::int64_t i) {
                    return ColumnCell(source.groupColumns[static_cast<std::size_t>(i)].*member);
                }};
    }

    // A group's location as a player reads it: the known system's name and shown number
    // ("Cinder (117)", whether the report names it or gives its number), its number alone for
    // a system known by number only; the location as written elsewhere.
    std::string LocationText(const TableSource& source, std::int64_t i)
    {
        const std::int64_t at = source.groupSystem[static_cast<std::size_t>(i)];
        if (at < 0)
            return std::string(source.model.Groups[i].Location);
        return SystemAsNamed(source.model.Systems[at]);
    }

    // The groups' fields but Number, which no table gives, and the columns read by their
    // header words: the own groups' number first, Mass and Speed after the levels, then
    // Fleet and Status before the location.
    std::vector<Column> GroupTableColumns()
    {
        std::vector<Column> fields
            = FieldColumns<TGroup>({"Number"}, [](const Field<TGroup>& field, Column& column) {
                  if (field.Name != markup::kGroupLocationColumn)
                      return;
                  column.read = [](const TableSource& source, std::int64_t i) {
                      CellValue value;
                      value.text = LocationText(source, i);
                      const std::int64_t at = source.groupSystem[static_cast<std::size_t>(i)];
                      if (at >= 0)
                          value.system = source.model.Systems[at].Number;
                      return value;
                  };
              });
        std::vector<Column> columns{GroupColumn("Group", FieldKind::Count, &GroupColumns::Group)};
        for (Column& column : fields) {
            if (column.heading == markup::kGroupLocationColumn) {
                columns.push_back(GroupColumn("Mass", FieldKind::Figure, &GroupColumns::Mass));
                columns.push_back(GroupColumn("Speed", FieldKind::Figure, &GroupColumns::Speed));
                columns.push_back(GroupColumn("Fleet", FieldKind::Text, &GroupColumns::Fleet));
                columns.push_back(GroupColumn("Status", FieldKind::Text, &GroupColumns::Status));
            }
            columns.push_back(std::move(column));
        }
        return columns;
    }

    // A system's row is the target of the links to its number (the first of each number) and
    // names the groups at it.
    void SystemRowAttributes(std::string& out, const TableSource& source, std::int64_t i,
        const GroupsBySystem& groupsAt, std::unordered_set<std::string>& targets)
    {
        std::string id(markup::kSystemIdPrefix);
        AppendShortestNumber(id, source.model.Systems[i].Number);
        if (targets.insert(id).second) {
            out += " id=\"";
            out += id;
            out += '"';
        }
        const RecordIndices groups = WalkedPart(groupsAt.At(i), source.model.LastGroup);
        if (!groups.empty()) {
            out += ' ';
            out += markup::kGroupsAttribute;
            out += "=\"";
            for (std::size_t g = 0; g < groups.size(); ++g) {
                if (g > 0)
                    out += ' ';
                out += std::to_string(groups[g]);
            }
            out += '"';
        }
    }

    // The tables of the page, in the page's order.
    const std::vector<Table>& Tables()
    {
        static const std::vector<Table> tables{
            {markup::kEmpiresTable, "Empires", EmpireColumns(), RaceCount,
                [](const TableSource& source, std::int64_t i) {
                    return source.model.Empires[i].Name == source.model.RaceName;
                },
                true},
            {markup::kSystemsTable, "Systems", SystemColumns(),
                [](const ReportModel& model) { return std::int64_t{model.LastSystem} + 1; },
                [](const TableSource& source, std::int64_t i) {
                    return source.model.Systems[i].Owner == source.model.RaceName;
                }},
            {markup::kShipTypesTable, "Ship types", ShipTypeTableColumns(),
                [](const ReportModel& model) { return std::int64_t{model.LastShipType} + 1; },
                OwnShipType},
            {markup::kGroupsTable, "Groups", GroupTableColumns(),
                [](const ReportModel& model) { return std::int64_t{model.LastGroup} + 1; },
                [](const TableSource& source, std::int64_t i) {
                    return source.model.Groups[i].Owner == source.model.RaceName;
                }},
        };
        return tables;
    }

    // Whose reports list a row of a merged list: "Seen by".
    Column SeenByColumn(const std::vector<std::vector<std::uint32_t>> AllianceView::*seenBy)
    {
        return {"Seen by", FieldKind::Text, [seenBy](const TableSource& source, std::int64_t i) {
                    const AllianceView& alliance = *source.alliance;
                    return CellValue{{},
                        SeenByText(
                            alliance.reports, (alliance.*seenBy).at(static_cast<std::size_t>(i))),
                        {}};
                }};
    }

    // The columns of a table as the page writes it: with a merge, the systems and the groups
    // say whose reports list them.
    std::vector<Column> ColumnsOf(const Table& table, const TableSource& source)
    {
        std::vector<Column> columns = table.columns;
        if (source.alliance && table.id == markup::kSystemsTable)
            columns.push_back(SeenByColumn(&AllianceView::systemSeenBy));
        if (source.alliance && table.id == markup::kGroupsTable)
            columns.push_back(SeenByColumn(&AllianceView::groupSeenBy));
        return columns;
    }

    // A pager above or below a table, empty and hidden until the script fills it.
    void AppendPager(std::string& out)
    {
        out += "<div class=\"";
        out += markup::kPagerClass;
        out += "\" hidden></div>\n";
    }

    // The attributes of row i beyond its class.
    using RowAttributes = std::function<void(std::string&, std::int64_t)>;

    void WriteSection(BufferedWriter& writer, const Table& table, const TableSource& source,
        const RowAttributes& rowAttributes)
    {
        const std::int64_t rows = table.rows(source.model);
        const std::vector<Column> columns = ColumnsOf(table, source);
        std::string& out = writer.Pending();
        out += "<section id=\"";
        out += table.id;
        out += "\">\n<h2>";
        out += table.title;
        out += "</h2>\n<div class=\"";
        out += markup::kControlsClass;
        out += "\" hidden><label>Filter <input type=\"search\" class=\"";
        out += markup::kFilterClass;
        out += "\" autocomplete=\"off\"></label> <span class=\"";
        out += markup::kStatusClass;
        out += "\" aria-live=\"polite\"></span></div>\n";
        AppendPager(out);
        out += "<div class=\"scroller\">\n<";
        out += markup::kRowsElement;
        out += "><table>\n<caption>";
        out += table.title;
        out += " (";
        out += std::to_string(rows);
        out += rows == 1 ? " row" : " rows";
        out += ")</caption>\n<thead><tr>";
        for (const Column& column : columns) {
            if (column.kind == FieldKind::Text) {
                out += "<th scope=\"col\">";
            } else {
                out += "<th scope=\"col\" class=\"";
                out += markup::kNumberClass;
                out += "\">";
            }
            out += column.heading;
            out += "</th>";
        }
        out += "</tr></thead>\n<tbody>\n";
        for (std::int64_t i = 0; i < rows; ++i) {
            out += "<tr";
            if (rowAttributes)
                rowAttributes(out, i);
            if (table.own(source, i)) {
                out += " class=\"";
                out += markup::kOwnClass;
                out += '"';
            }
            out += '>';
            for (const Column& column : columns) {
                out += "<td>";
                AppendCell(out, column.kind, column.read(source, i));
            }
            out += "</tr>\n"; // a line break after the last cell would be part of its text
            writer.Push();
        }
        out += "</tbody>\n</table></";
        out += markup::kRowsElement;
        out += ">\n</div>\n";
        AppendPager(out);
        out += "</section>\n";
        writer.Push();
    }

} // namespace

std::string NumberColumnStyle()
{
    std::string style;
    for (const Table& table : Tables()) {
        if (table.wrapHeadings) {
            const std::string id = "#" + std::string(table.id);
            style += id + " th{white-space:normal;vertical-align:bottom}\n" + id + " th," + id
                + " td{padding-left:0.4rem;padding-right:0.4rem}\n";
        }
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            if (table.columns[c].kind == FieldKind::Text)
                continue;
            const std::string child = ":nth-child(" + std::to_string(c + 1) + ")";
            style += "#" + std::string(table.id) + " td" + child + ",#" + std::string(table.id)
                + " th" + child + "{text-align:right}\n#" + std::string(table.id) + " td" + child
                + "{white-space:nowrap}\n";
        }
    }
    return style;
}

void WriteTableSections(BufferedWriter& writer, const ReportModel& model,
    const GroupsBySystem& groupsAt, const std::vector<GroupColumns>& groupColumns,
    const std::vector<ShipTypeColumns>& shipTypeColumns, const AllianceView* alliance)
{
    TableSource source{
        model, ComputeEmpireFigures(model), {}, groupColumns, shipTypeColumns, alliance};
    source.groupSystem = SystemOfEachGroup(model, groupsAt);
    std::unordered_set<std::string> targets;
    for (const Table& table : Tables()) {
        RowAttributes attributes;
        if (table.id == markup::kSystemsTable) {
            attributes = [&](std::string& out, std::int64_t i) {
                SystemRowAttributes(out, source, i, groupsAt, targets);
            };
        }
        WriteSection(writer, table, source, attributes);
    }
}

} // namespace starfold::digest
