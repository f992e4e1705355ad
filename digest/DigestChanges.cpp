#include "DigestChanges.h"

#include "HtmlText.h"
#include "PageMarkup.h"
#include "ShortestNumber.h"
#include "ShownNumber.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace starfold::digest {

using namespace starfold::outputs;

namespace {

    constexpr std::string_view kNone = "(none)";

    // The index of the systems' Owner field.
    std::size_t OwnerField()
    {
        const auto& fields = kSystemFields;
        return static_cast<std::size_t>(std::find_if(fields.begin(), fields.end(),
                                            [](const auto& f) { return f.Name == "Owner"; })
            - fields.begin());
    }

    // A system's link, its text the system's key as the other changes show it ("#117 Cinder").
    void AppendSystemKey(std::string& out, const TSystem& system)
    {
        RecordChange<TSystem> named;
        named.now = &system;
        AppendSystemLink(out, system.Number, ShownKey(named));
    }

    // The record's key, a link for a system.
    template <typename Record> void AppendKey(std::string& out, const RecordChange<Record>& change)
    {
        if constexpr (std::is_same_v<Record, TSystem>) {
            AppendSystemLink(out, change.Shown().Number, ShownKey(change));
        } else {
            out += "<span class=\"";
            out += markup::kChangeKeyClass;
            out += "\">";
            AppendHtmlUtf8(out, ShownKey(change));
            out += "</span>";
        }
    }

    // "Field old → new", each changed field of `change` but `skip`, joined by "; ".
    template <typename Record>
    void AppendFields(std::string& out, const RecordChange<Record>& change, std::size_t skip)
    {
        bool first = true;
        for (const std::size_t f : change.fields) {
            if (f == skip)
                continue;
            if (!first)
                out += "; ";
            first = false;
            const auto [before, after] = ShownValues(change, f, kNone);
            out += FieldTable<Record>::kFields[f].Name;
            out += ' ';
            AppendHtmlUtf8(out, before);
            out += " \u2192 ";
            AppendHtmlUtf8(out, after);
        }
    }

    template <typename Record>
    bool HasFieldsBut(const RecordChange<Record>& change, std::size_t skip)
    {
        return std::any_of(change.fields.begin(), change.fields.end(),
            [skip](std::size_t f) { return f != skip; });
    }

    // Whether a record's change is the own race's: its own empire, a ship type of its own, a
    // system it holds or held.
    bool Yours(const RecordChange<TEmpire>& change, std::string_view race)
    {
        return change.Shown().Name == race;
    }
    bool Yours(const RecordChange<TShipType>& change, std::string_view race)
    {
        return change.Shown().Owner == race;
    }
    bool Yours(const RecordChange<TSystem>& change, std::string_view race)
    {
        return (change.old && change.old->Owner == race)
            || (change.now && change.now->Owner == race);
    }

    // A list under a heading: one item per change, in the noscript element that holds them all.
    class Block {
    public:
        Block(BufferedWriter& writer, std::string_view heading)
            : m_writer(writer)
            , m_heading(heading)
        {
        }

        // Opens the heading and the list before the first item.
        std::string& Item(std::string_view list, bool yours)
        {
            std::string& out = m_writer.Pending();
            if (m_items++ == 0) {
                out += "<h3>";
                out += m_heading;
                out += "</h3>\n<ul class=\"";
                out += markup::kChangesListClass;
                out += "\">\n";
            }
            out += "<li";
            if (yours) {
                out += " class=\"";
                out += markup::kYoursClass;
                out += '"';
            }
            out += '>';
            if (!list.empty()) {
                out += "<span class=\"";
                out += markup::kChangeListClass;
                out += "\">";
                out += list;
                out += "</span> ";
            }
            return out;
        }

        void EndItem()
        {
            m_writer.Pending() += "</li>\n";
            m_writer.Push();
        }

        // Closes the list.
        void End()
        {
            if (m_items > 0)
                m_writer.Pending() += "</ul>\n";
            m_writer.Push();
        }

    private:
        BufferedWriter& m_writer;
        std::string_view m_heading;
        std::size_t m_items = 0;
    };

    template <typename Record>
    void NewAndGone(Block& block, std::string_view list,
        const std::vector<RecordChange<Record>>& changes, std::string_view race)
    {
        for (const RecordChange<Record>& change : changes) {
            if (change.kind == ChangeKind::Changed)
                continue;
            std::string& out = block.Item(list, Yours(change, race));
            AppendKey(out, change);
            out += ' ';
            out += ChangeKindName(change.kind);
            if constexpr (std::is_same_v<Record, TSystem>) {
                out += " (";
                AppendHtmlText(out, change.Shown().Owner);
                out += ')';
            }
            block.EndItem();
        }
    }

    template <typename Record>
    void OtherChanges(Block& block, std::string_view list,
        const std::vector<RecordChange<Record>>& changes, std::size_t skip, std::string_view race)
    {
        for (const RecordChange<Record>& change : changes) {
            if (change.kind != ChangeKind::Changed || !HasFieldsBut(change, skip))
                continue;
            std::string& out = block.Item(list, Yours(change, race));
            AppendKey(out, change);
            out += ": ";
            AppendFields(out, change, skip);
            block.EndItem();
        }
    }

    // The groups of one turn with what the page shows of them: their numbers as read, and the
    // system each is at (the first that the model's query gives it at), found at first need.
    class TurnGroups {
    public:
        TurnGroups(const ReportModel& model, std::vector<GroupColumns> columns,
            const GroupsBySystem* groupsAt)
            : m_model(model)
            , m_columns(std::move(columns))
            , m_groupsAt(groupsAt)
        {
        }

        const ReportModel& Model() const { return m_model; }
        const std::vector<GroupColumns>& Columns() const { return m_columns; }

        // The system group g is at, if any.
        const TSystem* SystemOf(std::int64_t g)
        {
            if (m_systemOf.empty()) {
                if (!m_groupsAt) {
                    m_own = GroupsAtEachSystem(m_model);
                    m_groupsAt = &*m_own;
                }
                m_systemOf = SystemOfEachGroup(m_model, *m_groupsAt);
            }
            const std::int64_t s = m_systemOf.at(static_cast<std::size_t>(g));
            return s < 0 ? nullptr : &m_model.Systems[s];
        }

    private:
        const ReportModel& m_model;
        std::vector<GroupColumns> m_columns;
        const GroupsBySystem* m_groupsAt;
        std::optional<GroupsBySystem> m_own;
        std::vector<std::int32_t> m_systemOf;
    };

    // Where group g is: the link to its system, or its location as written.
    void AppendLocation(std::string& out, TurnGroups& turn, std::int64_t g)
    {
        if (const TSystem* system = turn.SystemOf(g))
            AppendSystemKey(out, *system);
        else
            AppendHtmlText(out, turn.Model().Groups[g].Location);
    }

    // "5 Drone at #117 Cinder".
    void AppendGroup(std::string& out, TurnGroups& turn, std::int64_t g)
    {
        const TGroup& group = turn.Model().Groups[g];
        AppendShownNumber(out, group.Ships, FieldKind::Count);
        out += ' ';
        AppendHtmlText(out, group.ShipType);
        out += " at ";
        AppendLocation(out, turn, g);
    }

    void GroupItems(
        Block& block, const std::vector<GroupChange>& changes, TurnGroups& old, TurnGroups& now)
    {
        for (const GroupChange& change : changes) {
            const bool isNew = change.kind == ChangeKind::New;
            TurnGroups& shown = change.now >= 0 ? now : old;
            const std::int64_t g = change.now >= 0 ? change.now : change.old;
            std::string& out = block.Item({}, true);
            out += "<span class=\"";
            out += markup::kChangeKeyClass;
            out += "\">Group ";
            AppendHtmlText(out, shown.Columns()[static_cast<std::size_t>(g)].Group->Text);
            out += "</span>";
            if (change.kind != ChangeKind::Changed) {
                out += ' ';
                out += ChangeKindName(change.kind);
                out += ": ";
                AppendGroup(out, isNew ? now : old, g);
                block.EndItem();
                continue;
            }
            const TGroup& before = old.Model().Groups[change.old];
            const TGroup& after = now.Model().Groups[change.now];
            std::string_view separator = ": ";
            if (change.ships) {
                out += separator;
                out += "ships ";
                AppendShownNumber(out, before.Ships, FieldKind::Count);
                out += " \u2192 ";
                AppendShownNumber(out, after.Ships, FieldKind::Count);
                separator = "; ";
            }
            if (change.shipType) {
                out += separator;
                out += "ship type ";
                AppendHtmlText(out, before.ShipType);
                out += " \u2192 ";
                AppendHtmlText(out, after.ShipType);
                separator = "; ";
            }
            if (change.location) {
                out += separator;
                out += "moved ";
                AppendLocation(out, old, change.old);
                out += " \u2192 ";
                AppendLocation(out, now, change.now);
            }
            block.EndItem();
        }
    }

} // namespace

std::vector<GroupChange> FindGroupChanges(const ReportModel& old,
    const std::vector<GroupColumns>& oldColumns, const ReportModel& now,
    const std::vector<GroupColumns>& nowColumns)
{
    // The numbered groups of a turn: number -> indices in list order.
    const auto numbered = [](const ReportModel& model, const std::vector<GroupColumns>& columns) {
        std::map<Real, std::vector<std::int64_t>> groups;
        const std::int64_t last = std::min<std::int64_t>(
            model.LastGroup, static_cast<std::int64_t>(columns.size()) - 1);
        for (std::int64_t g = 0; g <= last; ++g) {
            const std::optional<ColumnValue>& number = columns[static_cast<std::size_t>(g)].Group;
            if (number && number->Number)
                groups[*number->Number].push_back(g);
        }
        return groups;
    };
    const auto before = numbered(old, oldColumns);
    const auto after = numbered(now, nowColumns);
    // The partner of each group of `from` in `to`: its k-th of the same number, or -1.
    const auto partners = [](const auto& from, const auto& to, std::size_t count) {
        std::vector<std::int64_t> partner(count, -1);
        for (const auto& [number, indices] : from) {
            const auto found = to.find(number);
            for (std::size_t k = 0; found != to.end() && k < indices.size(); ++k) {
                if (k < found->second.size())
                    partner[static_cast<std::size_t>(indices[k])] = found->second[k];
            }
        }
        return partner;
    };
    const std::vector<std::int64_t> oldOf = partners(
        after, before, static_cast<std::size_t>(std::max<std::int64_t>(0, now.LastGroup + 1)));
    const std::vector<std::int64_t> nowOf = partners(
        before, after, static_cast<std::size_t>(std::max<std::int64_t>(0, old.LastGroup + 1)));

    std::vector<GroupChange> changes;
    const auto inOrder = [](const auto& groups) {
        std::vector<std::int64_t> order;
        for (const auto& entry : groups)
            order.insert(order.end(), entry.second.begin(), entry.second.end());
        std::sort(order.begin(), order.end());
        return order;
    };
    for (const std::int64_t g : inOrder(after)) {
        const std::int64_t o = oldOf[static_cast<std::size_t>(g)];
        if (o < 0) {
            changes.push_back({ChangeKind::New, -1, g});
            continue;
        }
        const TGroup& was = old.Groups[o];
        const TGroup& is = now.Groups[g];
        GroupChange change{ChangeKind::Changed, o, g};
        change.ships = was.Ships != is.Ships;
        change.shipType = was.ShipType != is.ShipType;
        change.location = was.Location != is.Location;
        if (change.ships || change.shipType || change.location)
            changes.push_back(change);
    }
    for (const std::int64_t g : inOrder(before)) {
        if (nowOf[static_cast<std::size_t>(g)] < 0)
            changes.push_back({ChangeKind::Gone, g, -1});
    }
    return changes;
}

std::string SystemAsNamed(const TSystem& system)
{
    std::string number = ShownNumber(system.Number, FieldKind::Count);
    if (system.Name.empty() || system.Name == number)
        return number;
    return std::string(system.Name) + " (" + number + ")";
}

void AppendSystemLink(std::string& out, double number, std::string_view shown)
{
    out += "<a class=\"";
    out += markup::kLinkClass;
    out += "\" href=\"#";
    out += markup::kSystemIdPrefix;
    AppendShortestNumber(out, number);
    out += "\">";
    AppendHtmlUtf8(out, shown);
    out += "</a>";
}

void WriteChangesSection(BufferedWriter& writer, const ReportModel& old, const ReportModel& now,
    std::string_view oldTurn, const GroupsBySystem& nowGroupsAt,
    const std::vector<GroupColumns>& nowColumns)
{
    const TurnChanges changes = FindChanges(old, now);
    CheckWalk(old.Groups, old.LastGroup);
    CheckWalk(now.Groups, now.LastGroup);
    TurnGroups oldGroups(old, ReadGroupColumns(old), nullptr);
    TurnGroups nowGroups(now, nowColumns, &nowGroupsAt);
    const std::vector<GroupChange> groupChanges
        = FindGroupChanges(old, oldGroups.Columns(), now, nowGroups.Columns());
    const std::size_t owner = OwnerField();
    const std::string_view race = now.RaceName;
    std::string& out = writer.Pending();
    out += "<section id=\"";
    out += markup::kChangesSection;
    out += "\">\n<h2>Changes since turn ";
    AppendHtmlText(out, oldTurn);
    out += "</h2>\n";
    // Every record change is an item (a changed record has a field that differs).
    if (changes.empires.empty() && changes.systems.empty() && changes.shipTypes.empty()
        && groupChanges.empty()) {
        out += "<p>Nothing changed.</p>\n</section>\n";
        writer.Push();
        return;
    }
    out += "<div class=\"";
    out += markup::kControlsClass;
    out += "\" hidden><label>Filter <input type=\"search\" class=\"";
    out += markup::kFilterClass;
    out += "\" autocomplete=\"off\"></label> <label><input type=\"checkbox\" class=\"";
    out += markup::kOnlyYoursClass;
    out += "\"> Only yours</label> <span class=\"";
    out += markup::kStatusClass;
    out += "\" aria-live=\"polite\"></span></div>\n<div class=\"";
    out += markup::kPagerClass;
    out += "\" hidden></div>\n<";
    out += markup::kRowsElement;
    out += ">\n";
    writer.Push();

    // Systems that changed owner: gained, lost, the others.
    const auto ownerChanged = [owner](const RecordChange<TSystem>& change) {
        return change.kind == ChangeKind::Changed
            && std::find(change.fields.begin(), change.fields.end(), owner) != change.fields.end();
    };
    const std::array<std::string_view, 3> kOwnerHeadings{
        "Systems you gained", "Systems you lost", "Systems that changed hands"};
    for (std::size_t which = 0; which < kOwnerHeadings.size(); ++which) {
        Block block(writer, kOwnerHeadings[which]);
        for (const RecordChange<TSystem>& change : changes.systems) {
            if (!ownerChanged(change))
                continue;
            const bool gained = change.now->Owner == race;
            const bool lost = !gained && change.old->Owner == race;
            if ((which == 0 && !gained) || (which == 1 && !lost)
                || (which == 2 && (gained || lost)))
                continue;
            std::string& line = block.Item({}, gained || lost);
            AppendKey(line, change);
            line += ": ";
            const auto [before, after] = ShownValues(change, owner, kNone);
            AppendHtmlUtf8(line, before);
            line += " \u2192 ";
            AppendHtmlUtf8(line, after);
            block.EndItem();
        }
        block.End();
    }

    Block groups(writer, "Your groups");
    GroupItems(groups, groupChanges, oldGroups, nowGroups);
    groups.End();

    Block created(writer, "New and gone");
    NewAndGone(created, "Empire", changes.empires, race);
    NewAndGone(created, "System", changes.systems, race);
    NewAndGone(created, "Ship type", changes.shipTypes, race);
    created.End();

    constexpr std::size_t kNoField = static_cast<std::size_t>(-1);
    Block others(writer, "Other changes");
    OtherChanges(others, "Empire", changes.empires, kNoField, race);
    OtherChanges(others, "System", changes.systems, owner, race);
    OtherChanges(others, "Ship type", changes.shipTypes, kNoField, race);
    others.End();

    std::string& end = writer.Pending();
    end += "</";
    end += markup::kRowsElement;
    end += ">\n<div class=\"";
    end += markup::kPagerClass;
    end += "\" hidden></div>\n</section>\n";
    writer.Push();
}

} // namespace starfold::digest
