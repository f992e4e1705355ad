#include "ChangesWriter.h"

#include "JsonWriter.h"
#include "RealNumbers.h"
#include "RecordFields.h"
#include "ShortestNumber.h"
#include "ShownNumber.h"
#include "TextEncoding.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace starfold::outputs {

namespace {

    // Equal numbers (0 and -0 among them) make equal keys.
    std::string NumberKey(Real value) { return ShortestNumber(value + 0.0); }

    // What each list contributes: its names, how a record's key is told, shown and written.
    template <typename Record> struct ListTraits;

    template <> struct ListTraits<TEmpire> {
        static constexpr std::string_view kJsonName = "empires";
        static constexpr std::string_view kTitle = "Empires";
        static std::string Key(const TEmpire& empire) { return std::string(empire.Name); }
        static void AppendShownKey(std::string& out, const TEmpire& empire, TextAppender append)
        {
            append(out, empire.Name);
        }
        static void AppendJsonKey(std::string& out, const TEmpire& empire)
        {
            AppendJsonString(out, empire.Name);
        }
        static void AppendShownDetail(std::string&, const TEmpire&, TextAppender) { }
    };

    template <> struct ListTraits<TSystem> {
        static constexpr std::string_view kJsonName = "systems";
        static constexpr std::string_view kTitle = "Systems";
        static std::string Key(const TSystem& system) { return NumberKey(system.Number); }
        static void AppendShownKey(std::string& out, const TSystem& system, TextAppender append)
        {
            // An unknown system's name is its number as written: shown once.
            const std::string number = ShortestNumber(system.Number);
            out += '#';
            out += number;
            if (!system.Name.empty() && system.Name != number) {
                out += ' ';
                append(out, system.Name);
            }
        }
        static void AppendJsonKey(std::string& out, const TSystem& system)
        {
            AppendJsonNumber(out, system.Number);
        }
        static void AppendShownDetail(std::string& out, const TSystem& system, TextAppender append)
        {
            out += " (";
            append(out, system.Owner);
            out += ')';
        }
    };

    template <> struct ListTraits<TShipType> {
        static constexpr std::string_view kJsonName = "shipTypes";
        static constexpr std::string_view kTitle = "Ship types";
        static std::string Key(const TShipType& type)
        {
            // Length first, so that no two (owner, name) pairs make the same key.
            return std::to_string(type.Owner.size())
                .append(1, ':')
                .append(type.Owner)
                .append(type.Name);
        }
        static void AppendShownKey(std::string& out, const TShipType& type, TextAppender append)
        {
            append(out, type.Owner);
            out += ' ';
            append(out, type.Name);
        }
        static void AppendJsonKey(std::string& out, const TShipType& type)
        {
            out += '[';
            AppendJsonString(out, type.Owner);
            out += ',';
            AppendJsonString(out, type.Name);
            out += ']';
        }
        static void AppendShownDetail(std::string&, const TShipType&, TextAppender) { }
    };

    template <typename Record>
    bool Differs(const Field<Record>& field, const Record& a, const Record& b)
    {
        return field.Text ? a.*field.Text != b.*field.Text : a.*field.Number != b.*field.Number;
    }

    // The changes of one list, in the order they are written.
    template <typename Record>
    std::vector<RecordChange<Record>> ListChanges(
        const std::vector<const Record*>& oldList, const std::vector<const Record*>& nowList)
    {
        using Traits = ListTraits<Record>;
        const auto& fields = FieldTable<Record>::kFields;
        const std::size_t oldSize = oldList.size();
        const std::size_t nowSize = nowList.size();
        // The indexes of each key's records in `old`, in list order.
        std::unordered_map<std::string, std::vector<std::size_t>> oldByKey;
        std::vector<std::string> oldKeys;
        oldKeys.reserve(oldSize);
        for (std::size_t i = 0; i < oldSize; ++i) {
            oldKeys.push_back(Traits::Key(*oldList[i]));
            oldByKey[oldKeys.back()].push_back(i);
        }
        std::unordered_map<std::string, std::size_t> nowCount;
        std::vector<std::string> nowKeys;
        nowKeys.reserve(nowSize);
        for (std::size_t i = 0; i < nowSize; ++i) {
            nowKeys.push_back(Traits::Key(*nowList[i]));
            ++nowCount[nowKeys.back()];
        }
        const auto repeated = [&](const std::string& key) {
            const auto inOld = oldByKey.find(key);
            const auto inNow = nowCount.find(key);
            return (inOld != oldByKey.end() && inOld->second.size() > 1)
                || (inNow != nowCount.end() && inNow->second > 1);
        };

        std::vector<RecordChange<Record>> changes;
        std::vector<bool> paired(oldSize, false);
        std::unordered_map<std::string, std::size_t> seen;
        for (std::size_t i = 0; i < nowSize; ++i) {
            const std::string& key = nowKeys[i];
            const std::size_t occurrence = seen[key]++;
            const auto partners = oldByKey.find(key);
            if (partners == oldByKey.end() || occurrence >= partners->second.size()) {
                changes.push_back(
                    {ChangeKind::New, nullptr, nowList[i], occurrence, repeated(key), {}});
                continue;
            }
            const std::size_t partner = partners->second[occurrence];
            paired[partner] = true;
            RecordChange<Record> change{
                ChangeKind::Changed, oldList[partner], nowList[i], occurrence, repeated(key), {}};
            for (std::size_t f = 0; f < fields.size(); ++f) {
                if (Differs(fields[f], *change.old, *change.now))
                    change.fields.push_back(f);
            }
            if (!change.fields.empty())
                changes.push_back(std::move(change));
        }
        std::unordered_map<std::string, std::size_t> oldSeen;
        for (std::size_t i = 0; i < oldSize; ++i) {
            const std::size_t occurrence = oldSeen[oldKeys[i]]++;
            if (!paired[i]) {
                changes.push_back(
                    {ChangeKind::Gone, oldList[i], nullptr, occurrence, repeated(oldKeys[i]), {}});
            }
        }
        return changes;
    }

    template <typename Record>
    void AppendJsonHead(std::string& out, const RecordChange<Record>& change)
    {
        using Traits = ListTraits<Record>;
        out += "{\"list\":";
        AppendJsonString(out, Traits::kJsonName);
        out += ",\"key\":";
        Traits::AppendJsonKey(out, change.Shown());
        out += ",\"change\":";
        AppendJsonString(out, ChangeKindName(change.kind));
    }

    template <typename Record>
    void WriteJsonChange(std::string& out, const RecordChange<Record>& change)
    {
        AppendJsonHead(out, change);
        if (change.kind != ChangeKind::Changed) {
            out += ",\"record\":";
            AppendJsonRecord(out, change.Shown());
            out += "}\n";
            return;
        }
        out += ",\"fields\":{";
        bool first = true;
        for (const std::size_t f : change.fields) {
            const Field<Record>& field = FieldTable<Record>::kFields[f];
            if (!first)
                out += ',';
            first = false;
            AppendJsonString(out, field.Name);
            out += ":[";
            if (field.Text) {
                AppendJsonString(out, change.old->*field.Text);
                out += ',';
                AppendJsonString(out, change.now->*field.Text);
            } else {
                AppendJsonNumber(out, change.old->*field.Number);
                out += ',';
                AppendJsonNumber(out, change.now->*field.Number);
            }
            out += ']';
        }
        out += "}}\n";
    }

    template <typename Record>
    void WriteTextChange(std::string& out, const RecordChange<Record>& change)
    {
        const std::string key = ShownKey(change, AppendTerminalText);
        if (change.kind != ChangeKind::Changed) {
            out += "  ";
            out += key;
            out += "  ";
            out += ChangeKindName(change.kind);
            ListTraits<Record>::AppendShownDetail(out, change.Shown(), AppendTerminalText);
            out += '\n';
            return;
        }
        for (const std::size_t f : change.fields) {
            const auto [before, after] = ShownValues(change, f, "\"\"", AppendTerminalText);
            out += "  ";
            out += key;
            out += "  ";
            out += FieldTable<Record>::kFields[f].Name;
            out += ' ';
            out += before;
            out += " -> ";
            out += after;
            out += '\n';
        }
    }

    template <typename Record>
    void WriteList(BufferedWriter& writer, const std::vector<RecordChange<Record>>& changes,
        ChangesFormat format)
    {
        if (format == ChangesFormat::Text) {
            writer.Pending() += ListTraits<Record>::kTitle;
            writer.Pending() += '\n';
        }
        for (const RecordChange<Record>& change : changes) {
            if (format == ChangesFormat::Json)
                WriteJsonChange(writer.Pending(), change);
            else
                WriteTextChange(writer.Pending(), change);
            writer.Push();
        }
        if (format == ChangesFormat::Text && changes.empty())
            writer.Pending() += "  no changes\n";
        writer.Push();
    }

    // The records from index 0 to `last`, as every reader walks them.
    template <typename Record>
    std::vector<const Record*> Walk(const RecordList<Record>& list, std::int32_t last)
    {
        CheckWalk(list, last);
        std::vector<const Record*> records;
        records.reserve(static_cast<std::size_t>(last + 1));
        for (std::int64_t i = 0; i <= last; ++i)
            records.push_back(&list[i]);
        return records;
    }

} // namespace

void CheckChangesLists(const ReportModel& model)
{
    CheckWalk(model.Empires, model.LastEmpire);
    CheckWalk(model.Systems, model.LastSystem);
    CheckWalk(model.ShipTypes, model.LastShipType);
}

std::string_view ChangeKindName(ChangeKind kind)
{
    switch (kind) {
    case ChangeKind::New:
        return "new";
    case ChangeKind::Gone:
        return "gone";
    case ChangeKind::Changed:
        return "changed";
    }
    return {};
}

TurnChanges FindChanges(const ReportModel& old, const ReportModel& now)
{
    CheckChangesLists(old);
    CheckChangesLists(now);
    TurnChanges changes;
    changes.empires
        = ListChanges(Walk(old.Empires, old.LastEmpire), Walk(now.Empires, now.LastEmpire));
    changes.systems
        = ListChanges(Walk(old.Systems, old.LastSystem), Walk(now.Systems, now.LastSystem));
    changes.shipTypes
        = ListChanges(Walk(old.ShipTypes, old.LastShipType), Walk(now.ShipTypes, now.LastShipType));
    return changes;
}

template <typename Record>
std::string ShownKey(const RecordChange<Record>& change, TextAppender append)
{
    std::string key;
    ListTraits<Record>::AppendShownKey(key, change.Shown(), append);
    if (change.repeated) {
        key += " [";
        key += std::to_string(change.occurrence + 1);
        key += ']';
    }
    return key;
}

template <typename Record>
std::pair<std::string, std::string> ShownValues(const RecordChange<Record>& change,
    std::size_t field, std::string_view empty, TextAppender append)
{
    const Field<Record>& shown = FieldTable<Record>::kFields[field];
    if (shown.Text) {
        const auto text = [empty, append](ReportText value) {
            std::string out;
            if (value.empty())
                out = empty;
            else
                append(out, value);
            return out;
        };
        return {text(change.old->*shown.Text), text(change.now->*shown.Text)};
    }
    const Real before = change.old->*shown.Number;
    const Real after = change.now->*shown.Number;
    if (FormatReal(before, 0, 2) == FormatReal(after, 0, 2)) // two decimals hide the difference
        return {ShortestNumber(before), ShortestNumber(after)};
    return {ShownNumber(before, shown.Kind), ShownNumber(after, shown.Kind)};
}

template std::string ShownKey(const RecordChange<TEmpire>&, TextAppender);
template std::string ShownKey(const RecordChange<TSystem>&, TextAppender);
template std::string ShownKey(const RecordChange<TShipType>&, TextAppender);
template std::pair<std::string, std::string> ShownValues(
    const RecordChange<TEmpire>&, std::size_t, std::string_view, TextAppender);
template std::pair<std::string, std::string> ShownValues(
    const RecordChange<TSystem>&, std::size_t, std::string_view, TextAppender);
template std::pair<std::string, std::string> ShownValues(
    const RecordChange<TShipType>&, std::size_t, std::string_view, TextAppender);

void WriteChanges(
    BufferedWriter& out, const ReportModel& old, const ReportModel& now, ChangesFormat format)
{
    const TurnChanges changes = FindChanges(old, now);
    WriteList(out, changes.empires, format);
    if (format == ChangesFormat::Text)
        out.Pending() += '\n';
    WriteList(out, changes.systems, format);
    if (format == ChangesFormat::Text)
        out.Pending() += '\n';
    WriteList(out, changes.shipTypes, format);
}

} // namespace starfold::outputs
