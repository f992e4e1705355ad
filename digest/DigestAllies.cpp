#include "DigestAllies.h"

#include "PseudoEmpires.h"
#include "RecordIndex.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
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

    // Combines a value's hash into a key's.
    std::size_t Combined(std::size_t seed, std::size_t hash)
    {
        return seed ^ (hash + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
    }

    // A number as a key's part: 0 and -0 alike.
    Real KeyNumber(Real number) { return number == 0 ? 0 : number; }

    // A ship type's key: its owner and name.
    struct ShipTypeKey {
        std::string_view owner, name;
        bool operator==(const ShipTypeKey&) const = default;
    };

    // A group's kind: its owner, ship type, ships and four levels, and where it is: the number
    // of the system it names in its report, else the location as written.
    struct GroupKey {
        std::string_view owner, type;
        std::array<Real, 5> numbers{};
        std::optional<Real> system;
        std::string_view location;
        bool operator==(const GroupKey&) const = default;
    };

    struct KeyHash {
        std::size_t operator()(Real number) const { return std::hash<Real>()(number); }
        std::size_t operator()(const ShipTypeKey& key) const
        {
            const std::hash<std::string_view> text;
            return Combined(text(key.owner), text(key.name));
        }
        std::size_t operator()(const GroupKey& key) const
        {
            const std::hash<std::string_view> text;
            std::size_t hash = Combined(text(key.owner), text(key.type));
            for (const Real number : key.numbers)
                hash = Combined(hash, std::hash<Real>()(number));
            return Combined(hash, key.system ? std::hash<Real>()(*key.system) : text(key.location));
        }
    };

    // Pairs the records of one kind across the reports by key: the k-th record of a key in one
    // report with the k-th merged record of that key, in the order the merged records were
    // added. Each key keeps its merged records as a chain and a cursor into it for the report
    // at hand, so that a pairing costs the same however many records share a key.
    template <typename Key> class Pairing {
    public:
        // The merged record that the next record of `key` in `report` pairs with, or -1: the
        // caller then adds one (Added) before it pairs another record.
        std::int32_t Pair(const Key& key, std::uint32_t report)
        {
            Chain& chain = m_chains[key];
            if (chain.report != report) {
                chain.report = report;
                chain.cursor = chain.head;
            }
            m_last = &chain;
            const std::int32_t at = chain.cursor;
            if (at >= 0)
                chain.cursor = m_next[static_cast<std::size_t>(at)];
            return at;
        }

        // The merged record `index` (the next in the list) is added for the key that Pair
        // last found no partner for.
        void Added(std::int32_t index)
        {
            m_next.push_back(-1);
            if (m_last->tail >= 0)
                m_next[static_cast<std::size_t>(m_last->tail)] = index;
            else
                m_last->head = index;
            m_last->tail = index;
        }

    private:
        struct Chain {
            std::int32_t head = -1, tail = -1, cursor = -1;
            std::uint32_t report = std::numeric_limits<std::uint32_t>::max();
        };
        // Nodes keep their place as the map grows.
        std::unordered_map<Key, Chain, KeyHash> m_chains;
        std::vector<std::int32_t> m_next;
        Chain* m_last = nullptr;
    };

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
            AddShipTypes(model, r);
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
            for (std::int64_t i = 0; i <= model.LastSystem; ++i) {
                const TSystem& system = model.Systems[i];
                const Telling telling = TellingOf(system, model.RaceName);
                std::int32_t merged = m_systemPairs.Pair(KeyNumber(system.Number), r);
                if (merged < 0) {
                    merged = static_cast<std::int32_t>(m_systemRecords.size());
                    m_systemPairs.Added(merged);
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

        void AddShipTypes(const ReportModel& model, std::uint32_t r)
        {
            const std::vector<ShipTypeColumns> columns = ReadShipTypeColumns(model);
            for (std::int64_t i = 0; i <= model.LastShipType; ++i) {
                const TShipType& type = model.ShipTypes[i];
                const bool ownersTable = type.Owner == model.RaceName;
                const std::int32_t merged = m_shipTypePairs.Pair({type.Owner, type.Name}, r);
                if (merged < 0) {
                    m_shipTypePairs.Added(static_cast<std::int32_t>(m_shipTypeRecords.size()));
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
            std::vector<GroupColumns> columns = ReadGroupColumns(model);
            GroupsBySystem groupsAt = GroupsAtEachSystem(model);
            const std::vector<std::int32_t> at = SystemOfEachGroup(model, groupsAt);
            for (std::int64_t i = 0; i <= model.LastGroup; ++i) {
                const TGroup& group = model.Groups[i];
                GroupKey key{group.Owner, group.ShipType,
                    {KeyNumber(group.Ships), KeyNumber(group.DriveTech),
                        KeyNumber(group.WeaponsTech), KeyNumber(group.ShieldsTech),
                        KeyNumber(group.CargoTech)},
                    {}, {}};
                if (const std::int32_t s = at[static_cast<std::size_t>(i)]; s >= 0)
                    key.system = KeyNumber(model.Systems[s].Number);
                else
                    key.location = group.Location;
                const bool ownersTable = group.Owner == model.RaceName;
                std::int32_t merged = m_groupPairs.Pair(key, r);
                if (merged < 0) {
                    merged = static_cast<std::int32_t>(m_groupRecords.size());
                    m_groupPairs.Added(merged);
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
            if (r == 0) {
                m_view.ownGroupsAt = std::move(groupsAt);
                m_view.ownGroupColumns = std::move(columns);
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
        Pairing<Real> m_systemPairs;
        Pairing<ShipTypeKey> m_shipTypePairs;
        Pairing<GroupKey> m_groupPairs;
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
