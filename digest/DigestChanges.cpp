#include "DigestChanges.h"

#include "ChangesWriter.h"
#include "HtmlText.h"
#include "PageMarkup.h"
#include "ShortestNumber.h"

#include <algorithm>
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

    // The record's key, a link for a system.
    template <typename Record> void AppendKey(std::string& out, const RecordChange<Record>& change)
    {
        if constexpr (std::is_same_v<Record, TSystem>) {
            AppendSystemLink(out, change.Shown().Number, ShownKey(change));
        } else {
            out += "<span class=\"key\">";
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

    // A list under a heading: one item per change that `take` accepts, of the three lists.
    class Block {
    public:
        Block(BufferedWriter& writer, std::string_view heading, std::string_view level)
            : m_writer(writer)
            , m_heading(heading)
            , m_level(level)
        {
        }

        // Opens the heading and the list before the first item.
        std::string& Item(std::string_view list)
        {
            std::string& out = m_writer.Pending();
            if (m_items++ == 0) {
                out += '<';
                out += m_level;
                out += '>';
                out += m_heading;
                out += "</";
                out += m_level;
                out += ">\n<ul class=\"changes\">\n";
            }
            out += "<li>";
            if (!list.empty()) {
                out += "<span class=\"list\">";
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

        // Closes the list; true when it had an item.
        bool End()
        {
            if (m_items > 0)
                m_writer.Pending() += "</ul>\n";
            m_writer.Push();
            return m_items > 0;
        }

    private:
        BufferedWriter& m_writer;
        std::string_view m_heading;
        std::string_view m_level;
        std::size_t m_items = 0;
    };

    template <typename Record>
    void NewAndGone(
        Block& block, std::string_view list, const std::vector<RecordChange<Record>>& changes)
    {
        for (const RecordChange<Record>& change : changes) {
            if (change.kind == ChangeKind::Changed)
                continue;
            std::string& out = block.Item(list);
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
        const std::vector<RecordChange<Record>>& changes, std::size_t skip)
    {
        for (const RecordChange<Record>& change : changes) {
            if (change.kind != ChangeKind::Changed || !HasFieldsBut(change, skip))
                continue;
            std::string& out = block.Item(list);
            AppendKey(out, change);
            out += ": ";
            AppendFields(out, change, skip);
            block.EndItem();
        }
    }

} // namespace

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
    std::string_view oldTurn)
{
    const TurnChanges changes = FindChanges(old, now);
    const std::size_t owner = OwnerField();
    std::string& out = writer.Pending();
    out += "<section id=\"changes\">\n<h2>Changes since turn ";
    AppendHtmlText(out, oldTurn);
    out += "</h2>\n";
    writer.Push();

    // Systems that changed owner: gained, lost, the others.
    const auto ownerChanged = [owner](const RecordChange<TSystem>& change) {
        return change.kind == ChangeKind::Changed
            && std::find(change.fields.begin(), change.fields.end(), owner) != change.fields.end();
    };
    const std::array<std::string_view, 3> kOwnerHeadings{
        "Systems you gained", "Systems you lost", "Systems that changed hands"};
    bool any = false;
    for (std::size_t which = 0; which < kOwnerHeadings.size(); ++which) {
        Block block(writer, kOwnerHeadings[which], "h3");
        for (const RecordChange<TSystem>& change : changes.systems) {
            if (!ownerChanged(change))
                continue;
            const bool gained = change.now->Owner == now.RaceName;
            const bool lost = !gained && change.old->Owner == now.RaceName;
            if ((which == 0 && !gained) || (which == 1 && !lost)
                || (which == 2 && (gained || lost)))
                continue;
            std::string& line = block.Item({});
            AppendKey(line, change);
            line += ": ";
            const auto [before, after] = ShownValues(change, owner, kNone);
            AppendHtmlUtf8(line, before);
            line += " \u2192 ";
            AppendHtmlUtf8(line, after);
            block.EndItem();
        }
        any = block.End() || any;
    }

    Block created(writer, "New and gone", "h3");
    NewAndGone(created, "Empire", changes.empires);
    NewAndGone(created, "System", changes.systems);
    NewAndGone(created, "Ship type", changes.shipTypes);
    any = created.End() || any;

    constexpr std::size_t kNoField = static_cast<std::size_t>(-1);
    Block others(writer, "Other changes", "h3");
    OtherChanges(others, "Empire", changes.empires, kNoField);
    OtherChanges(others, "System", changes.systems, owner);
    OtherChanges(others, "Ship type", changes.shipTypes, kNoField);
    any = others.End() || any;

    if (!any)
        writer.Pending() += "<p>Nothing changed.</p>\n";
    writer.Pending() += "</section>\n";
    writer.Push();
}

} // namespace starfold::digest
