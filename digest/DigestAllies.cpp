#include "DigestAllies.h"

#include "PseudoEmpires.h"
#include "RecordIndex.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

namespace starfold::digest {

namespace {

    // How much a report's row tells of a system: its owner's own systems table most, then
    // another race's table, the uninhabited table, the unknown table.
    enum class Telling { Own, OtherRace, Uninhabited, Unknown };

    Telling TellingOf(const TSystem& system, std::string_view race)
    {
        if (system.Owner == race)
            return Telling::Own;
        if (system.Owner == kUnknown)
            return Telling::Unknown;
        if (system.Owner == kUninhabited)
            return Telling::Uninhabited;
        return Telling::OtherRace;
    }

    // The bytes of the texts that the merged records view: every report's line store and
    // what its lists keep.
    struct KeptTexts {
        std::vector<std::shared_ptr<const void>> texts;
    };

    // A number's bytes as a key's part: the same number gives the same bytes (0 and -0 alike).
    void AppendNumberKey(std::string& key, Real number)
    {
        if (number == 0)
            number = 0;
        char bytes[sizeof number];
        std::memcpy(bytes, &number, sizeof number);
        key.append(bytes, sizeof number);
    }

    void AppendTextKey(std::string& key, std::string_view text)
    {
        AppendNumberKey(key, static_cast<Real>(text.size()));
        key += text;
    }

    // The k-th record of a key in one report pairs with the k-th of it in another: counts the
    // key's records in the report so far and gives the new one's k (from 0).
    class Occurrences {
    public:
        std::size_t Next(const std::string& key) { return m_counts[key]++; }

    private:
        std::unordered_map<std::string, std::size_t> m_counts;
    };

    // The merged records of one kind by key, each key's in occurrence order.
    using MergedByKey = std::unordered_map<std::string, std::vector<std::int32_t>>;

    // The merged record for the k-th record of `key` in a report: its index, or -1 where no
    // report before listed as many.
    std::int32_t Paired(const MergedByKey& merged, const std::string& key, std::size_t k)
    {
        const auto at = merged.find(key);
        return at != merged.end() && k < at->second.size() ? at->second[k] : -1;
    }

    // The system each group of `model` is at, by Number: the first that GroupsAt gives it at.
    std::vector<std::optional<Real>> GroupSystems(const ReportModel& model)
    {
        std::vector<std::optional<Real>> at(static_cast<std::size_t>(model.LastGroup + 1));
        const GroupsBySystem groupsAt = GroupsAtEachSystem(model);
        for (std::int64_t s = 0; s <= model.LastSystem; ++s) {
            for (const std::int32_t g : WalkedPart(groupsAt.At(s), model.LastGroup)) {
                if (!at[static_cast<std::size_t>(g)])
                    at[static_cast<std::size_t>(g)] = model.Systems[s].Number;
            }
        }
        return at;
    }

    void AddSeenBy(std::vector<std::uint32_t>& seenBy, std::uint32_t report)
    {
        if (seenBy.empty() || seenBy.back() != report)
            seenBy.push_back(report);
    }

    class Merge {
    public:
        explicit Merge(const ReportModel& own)
            : m_kept(std::make_shared<KeptTexts>())
            , m_systems(m_kept)
            , m_shipTypes(m_kept)
            , m_groups(m_kept)
        {
            AllianceView& view = m_view;
            view.model.Lines = own.Lines;
            view.model.SearchLimit = own.SearchLimit;
            view.model.GameName = own.GameName;
            view.model.RaceName = own.RaceName;
            view.model.TurnNumber = own.TurnNumber;
            view.model.ReportOptions = own.ReportOptions;
            view.model.OwnShipTypesLine = own.OwnShipTypesLine;
            view.model.OwnSystemsLine = own.OwnSystemsLine;
            view.model.OwnGroupsLine = own.OwnGroupsLine;
            view.model.PlayersLine = own.PlayersLine;
            view.model.Empires = own.Empires;
            view.model.LastEmpire = own.LastEmpire;
            view.model.TablesRead = own.TablesRead;
        }

        void Add(const ReportToMerge& report)
        {
            const ReportModel& model = *report.model;
            CheckWalk(model.ShipTypes, model.LastShipType);
            CheckWalk(model.Systems, model.LastSystem);
            CheckWalk(model.Groups, model.LastGroup);
            const auto r = static_cast<std::uint32_t>(m_view.reports.size());
            m_view.reports.push_back({std::string(report.file), model.RaceName, 0, 0});
            if (std::find(m_view.friends.begin(), m_view.friends.end(), model.RaceName)
                == m_view.friends.end())
                m_view.friends.push_back(model.RaceName);
            for (const auto& texts : {std::shared_ptr<const void>(model.Lines),
                     model.Systems.Texts(), model.ShipTypes.Texts(), model.Groups.Texts()}) {
                if (texts)
                    m_kept->texts.push_back(texts);
            }
            AddSystems(model, r);
            AddShipTypes(model);
            AddGroups(model, r);
        }

        AllianceView Finish()
        {
            m_view.model.Systems = m_systems;
            m_view.model.ShipTypes = m_shipTypes;
            m_view.model.Groups = m_groups;
            m_view.model.LastSystem = static_cast<std::int32_t>(m_systems.Count() - 1);
            m_view.model.LastShipType = static_cast<std::int32_t>(m_shipTypes.Count() - 1);
            m_view.model.LastGroup = static_cast<std::int32_t>(m_groups.Count() - 1);
            for (std::size_t s = 0; s < m_systemTelling.size(); ++s) {
                const std::optional<Telling> own = m_ownTelling[s];
                m_view.allyOnly.push_back(
                    (!own || *own == Telling::Unknown) && m_systemFrom[s] != 0);
            }
            for (std::size_t s = 0; s < m_systemFrom.size(); ++s)
                ++m_view.reports[m_systemFrom[s]].systemsAdded;
            return std::move(m_view);
        }

    private:
        void AddSystems(const ReportModel& model, std::uint32_t r)
        {
            Occurrences occurrences;
            std::string key;
            for (std::int64_t i = 0; i <= model.LastSystem; ++i) {
                const TSystem& system = model.Systems[i];
                key.clear();
                AppendNumberKey(key, system.Number);
                const std::size_t k = occurrences.Next(key);
                const Telling telling = TellingOf(system, model.RaceName);
                std::int32_t merged = Paired(m_systemsByKey, key, k);
                if (merged < 0) {
                    merged = static_cast<std::int32_t>(m_systemRecords.size());
                    m_systemsByKey[key].push_back(merged);
                    m_systemRecords.push_back(&m_systems.Add());
                    *m_systemRecords.back() = system;
                    m_systemTelling.push_back(telling);
                    m_systemFrom.push_back(r);
                    m_ownTelling.push_back(r == 0 ? std::optional<Telling>(telling) : std::nullopt);
                    m_view.systemSeenBy.emplace_back();
                } else if (telling < m_systemTelling[static_cast<std::size_t>(merged)]) {
                    *m_systemRecords[static_cast<std::size_t>(merged)] = system;
                    m_systemTelling[static_cast<std::size_t>(merged)] = telling;
                    m_systemFrom[static_cast<std::size_t>(merged)] = r;
                }
                AddSeenBy(m_view.systemSeenBy[static_cast<std::size_t>(merged)], r);
            }
        }

        void AddShipTypes(const ReportModel& model)
        {
            const std::vector<ShipTypeColumns> columns = ReadShipTypeColumns(model);
            Occurrences occurrences;
            std::string key;
            for (std::int64_t i = 0; i <= model.LastShipType; ++i) {
                const TShipType& type = model.ShipTypes[i];
                key.clear();
                AppendTextKey(key, type.Owner);
                AppendTextKey(key, type.Name);
                const std::size_t k = occurrences.Next(key);
                const bool ownersTable = type.Owner == model.RaceName;
                const std::int32_t merged = Paired(m_shipTypesByKey, key, k);
                if (merged < 0) {
                    m_shipTypesByKey[key].push_back(
                        static_cast<std::int32_t>(m_shipTypeRecords.size()));
                    m_shipTypeRecords.push_back(&m_shipTypes.Add());
                    *m_shipTypeRecords.back() = type;
                    m_view.shipTypeFromOwner.push_back(ownersTable);
                    m_view.shipTypeColumns.push_back(columns[static_cast<std::size_t>(i)]);
                } else if (ownersTable
                    && !m_view.shipTypeFromOwner[static_cast<std::size_t>(merged)]) {
                    *m_shipTypeRecords[static_cast<std::size_t>(merged)] = type;
                    m_view.shipTypeFromOwner[static_cast<std::size_t>(merged)] = true;
                    m_view.shipTypeColumns[static_cast<std::size_t>(merged)]
                        = columns[static_cast<std::size_t>(i)];
                }
            }
        }

        void AddGroups(const ReportModel& model, std::uint32_t r)
        {
            const std::vector<GroupColumns> columns = ReadGroupColumns(model);
            const std::vector<std::optional<Real>> at = GroupSystems(model);
            Occurrences occurrences;
            std::string key;
            for (std::int64_t i = 0; i <= model.LastGroup; ++i) {
                const TGroup& group = model.Groups[i];
                key.clear();
                AppendTextKey(key, group.Owner);
                AppendTextKey(key, group.ShipType);
                for (const Real number : {group.Ships, group.DriveTech, group.WeaponsTech,
                         group.ShieldsTech, group.CargoTech})
                    AppendNumberKey(key, number);
                if (const std::optional<Real>& system = at[static_cast<std::size_t>(i)]) {
                    key += 'S';
                    AppendNumberKey(key, *system);
                } else {
                    key += 'T';
                    key += group.Location;
                }
                const std::size_t k = occurrences.Next(key);
                const bool ownersTable = group.Owner == model.RaceName;
                std::int32_t merged = Paired(m_groupsByKey, key, k);
                if (merged < 0) {
                    merged = static_cast<std::int32_t>(m_groupRecords.size());
                    m_groupsByKey[key].push_back(merged);
                    m_groupRecords.push_back(&m_groups.Add());
                    *m_groupRecords.back() = group;
                    m_groupFromOwner.push_back(ownersTable);
                    m_view.groupColumns.push_back(columns[static_cast<std::size_t>(i)]);
                    m_view.groupSeenBy.emplace_back();
                    ++m_view.reports[r].groupsAdded;
                } else if (ownersTable && !m_groupFromOwner[static_cast<std::size_t>(merged)]) {
                    *m_groupRecords[static_cast<std::size_t>(merged)] = group;
                    m_groupFromOwner[static_cast<std::size_t>(merged)] = true;
                    m_view.groupColumns[static_cast<std::size_t>(merged)]
                        = columns[static_cast<std::size_t>(i)];
                }
                AddSeenBy(m_view.groupSeenBy[static_cast<std::size_t>(merged)], r);
            }
        }

        AllianceView m_view;
        std::shared_ptr<KeptTexts> m_kept;
        RecordList<TSystem> m_systems;
        RecordList<TShipType> m_shipTypes;
        RecordList<TGroup> m_groups;
        // The merged records, which stay in place while the lists append (no copy shares
        // them until Finish).
        std::vector<TSystem*> m_systemRecords;
        std::vector<TShipType*> m_shipTypeRecords;
        std::vector<TGroup*> m_groupRecords;
        MergedByKey m_systemsByKey, m_shipTypesByKey, m_groupsByKey;
        // By merged system: how much its figures' row tells, the report they come from, and
        // how much the own report's row tells (none where it lists no such system).
        std::vector<Telling> m_systemTelling;
        std::vector<std::uint32_t> m_systemFrom;
        std::vector<std::optional<Telling>> m_ownTelling;
        // By merged group: whether its record is its owner's report's.
        std::vector<bool> m_groupFromOwner;
    };

} // namespace

AllianceView MergeAlliance(const ReportToMerge& own, const std::vector<ReportToMerge>& allies)
{
    Merge merge(*own.model);
    merge.Add(own);
    for (const ReportToMerge& ally : allies)
        merge.Add(ally);
    return merge.Finish();
}

std::string SeenByText(
    const std::vector<MergedReport>& reports, const std::vector<std::uint32_t>& seenBy)
{
    std::string text;
    for (const std::uint32_t r : seenBy) {
        if (!text.empty())
            text += ", ";
        text += reports.at(r).race;
    }
    return text;
}

} // namespace starfold::digest
