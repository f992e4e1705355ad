#include "ChangesWriter.h"

#include "BufferedWriter.h"
#include "JsonWriter.h"
#include "RealNumbers.h"
#include "RecordFields.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace starfold::cli {

namespace {

    enum class Kind { New, Gone, Changed };

    constexpr std::string_view KindName(Kind kind)
    {
        switch (kind) {
        case Kind::New:
            return "new";
        case Kind::Gone:
            return "gone";
        case Kind::Changed:
            return "changed";
        }
        return {};
    }

    // Equal numbers (0 and -0 among them) make equal keys.
    std::string NumberKey(Real value) { return ShortestNumber(value + 0.0); }

    // What each list contributes: its names, how a record's key is told, shown and written.
    template <typename Record> struct ListTraits;

    // Empires are matched by name alone, so a renamed empire comes out as one gone and one new.
    template <> struct ListTraits<TEmpire> {
        static constexpr std::string_view kJsonName = "empires";
        static constexpr std::string_view kTitle = "Empires";
        static std::string Key(const TEmpire& empire) { return std::string(empire.Name); }
        static void AppendShownKey(std::string& out, const TEmpire& empire)
        {
            AppendLatin1(out, empire.Name);
        }
        static void AppendJsonKey(std::string& out, const TEmpire& empire)
        {
            AppendJsonString(out, empire.Name);
        }
        // Empty, but needed: WriteTextChange calls it for whichever list it writes.
        static void AppendShownDetail(std::string&, const TEmpire&) { }
    };

    // Systems are matched by number, so a new name or owner is a change of the same system.
    template <> struct ListTraits<TSystem> {
        static constexpr std::string_view kJsonName = "systems";
        static constexpr std::string_view kTitle = "Systems";
        static std::string Key(const TSystem& system) { return NumberKey(system.Number); }
        static void AppendShownKey(std::string& out, const TSystem& system)
        {
            // An unknown system's name is its number as written: shown once.
            const std::string number = ShortestNumber(system.Number);
            out += '#';
            out += number;
            // System 12 named Ixhome is shown as "#12 Ixhome"; with an empty name or the name "12"
            // it is just "#12".
            if (!system.Name.empty() && system.Name != number) {
                out += ' ';
                AppendLatin1(out, system.Name);
            }
        }
        static void AppendJsonKey(std::string& out, const TSystem& system)
        {
            AppendJsonNumber(out, system.Number);
        }
        // Adds the owner to the line of a new or gone system, where no field values are shown.
        static void AppendShownDetail(std::string& out, const TSystem& system)
        {
            out += " (";
            AppendLatin1(out, system.Owner);
            out += ')';
        }
    };

    template <> struct ListTraits<TShipType> {
        static constexpr std::string_view kJsonName = "shipTypes";
        static constexpr std::string_view kTitle = "Ship types";
        // Owner "ab" with name "c" gives "2:abc", while owner "a" with name "bc" gives "1:abc";
        // joined without the length both would be "abc".
        static std::string Key(const TShipType& type)
        {
            // Length first, so that no two (owner, name) pairs make the same key.
            return std::to_string(type.Owner.size())
                .append(1, ':')
                .append(type.Owner)
                .append(type.Name);
        }
        static void AppendShownKey(std::string& out, const TShipType& type)
        {
            AppendLatin1(out, type.Owner);
            out += ' ';
            AppendLatin1(out, type.Name);
        }
        static void AppendJsonKey(std::string& out, const TShipType& type)
        {
            out += '[';
            AppendJsonString(out, type.Owner);
            out += ',';
            AppendJsonString(out, type.Name);
            out += ']';
        }
        static void AppendShownDetail(std::string&, const TShipType&) { }
    };

    template <typename Record>
    bool Differs(const Field<Record>& field, const Record& a, const Record& b)
    {
        // A field points to either a text member or a number member; a null Text selects the
        // number. Numbers are compared exactly, so a difference too small for two decimals still
        // counts.
        return field.Text ? a.*field.Text != b.*field.Text : a.*field.Number != b.*field.Number;
    }

    void AppendShownText(std::string& out, std::string_view text)
    {
        if (text.empty())
            out += "\"\"";
        else
            AppendLatin1(out, text);
    }

    // Writes the changes of one list, as they are found.
    template <typename Record> class ListChanges {
    public:
        ListChanges(BufferedWriter& writer, ChangesFormat format)
            : m_writer(writer)
            , m_format(format)
        {
        }

        void Write(
            const std::vector<const Record*>& oldList, const std::vector<const Record*>& nowList)
        {
            const auto old = [&oldList](std::size_t i) -> const Record& { return *oldList[i]; };
            const auto now = [&nowList](std::size_t i) -> const Record& { return *nowList[i]; };
            const std::size_t oldSize = oldList.size();
            const std::size_t nowSize = nowList.size();
            // The indexes of each key's records in `old`, in list order.
            std::unordered_map<std::string, std::vector<std::size_t>> oldByKey;
            std::vector<std::string> oldKeys;
            oldKeys.reserve(oldSize);
            for (std::size_t i = 0; i < oldSize; ++i) {
                oldKeys.push_back(Traits::Key(old(i)));
                oldByKey[oldKeys.back()].push_back(i);
            }
            std::unordered_map<std::string, std::size_t> nowCount;
            std::vector<std::string> nowKeys;
            nowKeys.reserve(nowSize);
            for (std::size_t i = 0; i < nowSize; ++i) {
                nowKeys.push_back(Traits::Key(now(i)));
                ++nowCount[nowKeys.back()];
            }
            const auto repeated = [&](const std::string& key) {
                const auto inOld = oldByKey.find(key);
                const auto inNow = nowCount.find(key);
                return (inOld != oldByKey.end() && inOld->second.size() > 1)
                    || (inNow != nowCount.end() && inNow->second > 1);
            };

            if (m_format == ChangesFormat::Text) {
                m_writer.Pending() += Traits::kTitle;
                m_writer.Pending() += '\n';
            }
            std::vector<bool> paired(oldSize, false);
            std::unordered_map<std::string, std::size_t> seen;
            for (std::size_t i = 0; i < nowSize; ++i) {
                const std::string& key = nowKeys[i];
                const std::size_t occurrence = seen[key]++;
                const auto partners = oldByKey.find(key);
                if (partners == oldByKey.end() || occurrence >= partners->second.size()) {
                    WriteWhole(Kind::New, now(i), occurrence, repeated(key));
                    continue;
                }
                const std::size_t partner = partners->second[occurrence];
                paired[partner] = true;
                WriteChanged(old(partner), now(i), occurrence, repeated(key));
            }
            std::unordered_map<std::string, std::size_t> oldSeen;
            for (std::size_t i = 0; i < oldSize; ++i) {
                const std::size_t occurrence = oldSeen[oldKeys[i]]++;
                if (!paired[i])
                    WriteWhole(Kind::Gone, old(i), occurrence, repeated(oldKeys[i]));
            }
            if (m_format == ChangesFormat::Text && m_changes == 0)
                m_writer.Pending() += "  no changes\n";
            m_writer.Push();
        }

    private:
        using Traits = ListTraits<Record>;

        void AppendJsonHead(std::string& out, const Record& record, Kind kind)
        {
            out += "{\"list\":";
            AppendJsonString(out, Traits::kJsonName);
            out += ",\"key\":";
            Traits::AppendJsonKey(out, record);
            out += ",\"change\":";
            AppendJsonString(out, KindName(kind));
        }

        void AppendShownHead(
            std::string& out, const Record& record, std::size_t occurrence, bool repeated)
        {
            out += "  ";
            Traits::AppendShownKey(out, record);
            if (repeated) {
                out += " [";
                out += std::to_string(occurrence + 1);
                out += ']';
            }
            out += "  ";
        }

        void WriteWhole(Kind kind, const Record& record, std::size_t occurrence, bool repeated)
        {
            ++m_changes;
            std::string& out = m_writer.Pending();
            if (m_format == ChangesFormat::Json) {
                AppendJsonHead(out, record, kind);
                out += ",\"record\":";
                AppendJsonRecord(out, record);
                out += "}\n";
            } else {
                AppendShownHead(out, record, occurrence, repeated);
                out += KindName(kind);
                Traits::AppendShownDetail(out, record);
                out += '\n';
            }
            m_writer.Push();
        }

        void WriteChanged(
            const Record& old, const Record& now, std::size_t occurrence, bool repeated)
        {
            const auto& fields = FieldTable<Record>::kFields;
            bool any = false;
            for (const Field<Record>& field : fields)
                any = any || Differs(field, old, now);
            if (!any)
                return;
            ++m_changes;
            std::string& out = m_writer.Pending();
            if (m_format == ChangesFormat::Json) {
                AppendJsonHead(out, now, Kind::Changed);
                out += ",\"fields\":{";
                bool first = true;
                for (const Field<Record>& field : fields) {
                    if (!Differs(field, old, now))
                        continue;
                    if (!first)
                        out += ',';
                    first = false;
                    AppendJsonString(out, field.Name);
                    out += ":[";
                    if (field.Text) {
                        AppendJsonString(out, old.*field.Text);
                        out += ',';
                        AppendJsonString(out, now.*field.Text);
                    } else {
                        AppendJsonNumber(out, old.*field.Number);
                        out += ',';
                        AppendJsonNumber(out, now.*field.Number);
                    }
                    out += ']';
                }
                out += "}}\n";
            } else {
                for (const Field<Record>& field : fields) {
                    if (!Differs(field, old, now))
                        continue;
                    AppendShownHead(out, now, occurrence, repeated);
                    out += field.Name;
                    out += ' ';
                    if (field.Text) {
                        AppendShownText(out, old.*field.Text);
                        out += " -> ";
                        AppendShownText(out, now.*field.Text);
                    } else {
                        std::string before = FormatReal(old.*field.Number, 0, 2);
                        std::string after = FormatReal(now.*field.Number, 0, 2);
                        if (before == after) { // two decimals hide the difference
                            before = ShortestNumber(old.*field.Number);
                            after = ShortestNumber(now.*field.Number);
                        }
                        out += before;
                        out += " -> ";
                        out += after;
                    }
                    out += '\n';
                }
            }
            m_writer.Push();
        }

        BufferedWriter& m_writer;
        ChangesFormat m_format;
        std::size_t m_changes = 0;
    };

    // The records from index 0 to `last`, as every reader walks them.
    template <typename Record>
    std::vector<const Record*> Walk(const RecordList<Record>& list, std::int32_t last)
    {
        // Checked before the first access by index. A `last` of -1 reserves nothing and skips the
        // loop, which gives an empty list.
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

void WriteChanges(
    BufferedWriter& out, const ReportModel& old, const ReportModel& now, ChangesFormat format)
{
    CheckChangesLists(old);
    CheckChangesLists(now);
    ListChanges<TEmpire>(out, format)
        .Write(Walk(old.Empires, old.LastEmpire), Walk(now.Empires, now.LastEmpire));
    if (format == ChangesFormat::Text)
        out.Pending() += '\n';
    ListChanges<TSystem>(out, format)
        .Write(Walk(old.Systems, old.LastSystem), Walk(now.Systems, now.LastSystem));
    if (format == ChangesFormat::Text)
        out.Pending() += '\n';
    ListChanges<TShipType>(out, format)
        .Write(Walk(old.ShipTypes, old.LastShipType), Walk(now.ShipTypes, now.LastShipType));
}

} // namespace starfold::cli
