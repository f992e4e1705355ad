#pragma once

#include "RecordTypes.h"
#include "ReportErrors.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace starfold {

struct ReportModel;

// Indices of a list's records, ascending.
using RecordIndices = std::span<const std::int32_t>;

// The records of a list grouped by a text of theirs: the texts in the order of their first
// record, each with the indices of its records in list order. Made for lists of few distinct
// texts: it holds a view of each text and an entry per record.
class TextIndex {
public:
    TextIndex() = default;

    // Indexes records 0 to count - 1, the text of record i being textOf(i).
    template <typename TextOf> TextIndex(std::int64_t count, TextOf textOf)
    {
        std::vector<std::int32_t> keyOf(static_cast<std::size_t>(count));
        std::int32_t key = -1;
        for (std::int64_t i = 0; i < count; ++i) {
            const std::string_view text = textOf(i);
            // Records of one text often come together: the one before is compared first.
            if (key < 0 || text != m_texts[static_cast<std::size_t>(key)])
                key = Intern(text);
            keyOf[static_cast<std::size_t>(i)] = key;
        }
        Group(keyOf);
    }

    // The records whose text is `text`.
    RecordIndices Find(std::string_view text) const;

    // The distinct texts, in the order of their first record.
    const std::vector<std::string_view>& Texts() const { return m_texts; }

    // The records of the k-th distinct text.
    RecordIndices RecordsOf(std::size_t k) const;

private:
    // The number of `text` among the distinct texts, a new one for a text not seen before.
    std::int32_t Intern(std::string_view text);
    // Lays the records out text by text, from the text of each record.
    void Group(const std::vector<std::int32_t>& keyOf);

    std::vector<std::string_view> m_texts;
    std::unordered_map<std::string_view, std::int32_t> m_numbers; // each text's index in m_texts
    std::vector<std::int32_t> m_starts; // records of text k: m_records[m_starts[k] .. [k + 1])
    std::vector<std::int32_t> m_records;
};

// The records of a list chained by the hash of a key text of theirs: a head per slot of the
// hash table and a link per record, a 4-byte link a record and a 4-byte head for about four
// records, whatever the texts. A query names the key text it hashes and tells which records of that
// chain it wants.
class ChainIndex {
public:
    ChainIndex() = default;

    // Indexes records 0 to count - 1, the key text of record i being keyOf(i).
    template <typename KeyOf> ChainIndex(std::int64_t count, KeyOf keyOf)
    {
        // About four records a slot.
        m_heads.assign(
            std::bit_ceil(std::max<std::size_t>(16, static_cast<std::size_t>(count) / 4)), 0);
        m_links.resize(static_cast<std::size_t>(count));
        std::string_view previous;
        std::size_t slot = 0;
        for (std::int64_t i = 0; i < count; ++i) {
            const std::string_view key = keyOf(i);
            // Records of one key often come together: its slot is known then.
            if (i == 0 || key != previous)
                slot = SlotOf(key);
            previous = key;
            m_links[static_cast<std::size_t>(i)] = m_heads[slot];
            m_heads[slot] = static_cast<std::int32_t>(i) + 1;
        }
    }

    // The records of the chain of `key` for which wanted(i) holds, ascending.
    template <typename Wanted>
    std::vector<std::int32_t> Find(std::string_view key, Wanted wanted) const
    {
        std::vector<std::int32_t> found;
        if (m_heads.empty())
            return found;
        for (std::int32_t entry = m_heads[SlotOf(key)]; entry != 0;
             entry = m_links[static_cast<std::size_t>(entry - 1)]) {
            if (wanted(entry - 1))
                found.push_back(entry - 1);
        }
        std::reverse(found.begin(), found.end());
        return found;
    }

private:
    std::size_t SlotOf(std::string_view key) const;

    std::vector<std::int32_t> m_heads; // per slot: its chain's last record + 1, 0 when empty
    std::vector<std::int32_t> m_links; // per record: the chain's record before it + 1, or 0
};

// The groups at each system of a report, as GroupsAt gives them for the system: one list of
// group indices per system of the systems' list (GroupsAtEachSystem).
class GroupsBySystem {
public:
    // The groups at system `system` (an index into the systems' list), ascending.
    RecordIndices At(std::int64_t system) const;

private:
    friend GroupsBySystem GroupsAtEachSystem(const ReportModel& model);

    std::vector<std::int32_t> m_starts; // groups at system s: m_groups[m_starts[s] .. [s + 1])
    std::vector<std::int32_t> m_groups;
};

// The indexes behind the model's queries, built from the lists at the first query that needs
// each after a load, and dropped when the next load begins. The model holds it, so it goes
// wherever the model goes.
class RecordIndex {
public:
    // Drops every index (a load begins).
    void Clear();

    const TextIndex& SystemsByOwner(const ReportModel& model) const;
    const TextIndex& ShipTypesByOwner(const ReportModel& model) const;
    // By the location stripped of leading and trailing characters up to 32, as Trim does.
    const ChainIndex& GroupsByTrimmedLocation(const ReportModel& model) const;

private:
    // An index with the count of records it covers: a list that has grown since is indexed
    // afresh.
    template <typename Index> struct Built {
        std::int64_t count = -1;
        Index index;
    };

    // Built at first use, not where the model is filled: that would add 73 ms (17%) to each load
    // of the million-line report, the companion's too. One thread at a time queries a model.
    mutable Built<TextIndex> m_systemsByOwner;
    mutable Built<TextIndex> m_shipTypesByOwner;
    mutable Built<ChainIndex> m_groupsByTrimmedLocation;
};

// The queries on a report. Each gives indices into its list
// over every record the list holds, also beyond the list's counter after a stopped load;
// WalkRecords walks them as a reader walks the list.

// The systems of `model` whose Owner is `owner`.
RecordIndices SystemsOwnedBy(const ReportModel& model, std::string_view owner);

// The ship types of `model` whose Owner is `owner`.
RecordIndices ShipTypesOwnedBy(const ReportModel& model, std::string_view owner);

// The owners of the systems, in the order of their first system, with the systems of each.
const TextIndex& SystemOwners(const ReportModel& model);

// The groups at a system: those whose Location is `name`, or whose Location stripped as Trim
// does equals `number` stripped the same way (the system's number as it is displayed).
std::vector<std::int32_t> GroupsAt(
    const ReportModel& model, std::string_view name, std::string_view number);

// The groups at `system`: at its Name or at its Number as the system dialog shows it (width
// 7, no decimals).
std::vector<std::int32_t> GroupsAt(const ReportModel& model, const TSystem& system);

// Builds the index that GroupsAt reads when `model` has none yet, so that a caller can have it
// built at a time of its choosing.
void PrepareGroupsAt(const ReportModel& model);

// The groups at every system of the systems' list of `model`, each system's GroupsAt(model,
// system): for the page and the map, which show every system, to ask once and share.
GroupsBySystem GroupsAtEachSystem(const ReportModel& model);

// By group, 0 to model.LastGroup: the system it is at, the first of the systems 0 to
// model.LastSystem whose groups in `groupsAt` (the model's GroupsAtEachSystem) hold it, or -1.
std::vector<std::int32_t> SystemOfEachGroup(
    const ReportModel& model, const GroupsBySystem& groupsAt);

// The part of `indices` (ascending) that a walk of a list from index 0 up to `last` reaches.
inline RecordIndices WalkedPart(RecordIndices indices, std::int64_t last)
{
    return indices.first(static_cast<std::size_t>(
        std::upper_bound(indices.begin(), indices.end(), last) - indices.begin()));
}

// Visits, in list order, the records at `indices` that a walk of `list` from index 0 up to
// `last` reaches; when `last` lies beyond the list, then throws the ListIndexError that such
// a walk raises on reaching the list's end, so a reader sees what the walk would give it.
template <typename Record, typename Visit>
void WalkRecords(
    const RecordList<Record>& list, std::int64_t last, RecordIndices indices, Visit&& visit)
{
    for (const std::int32_t i : WalkedPart(indices, last))
        visit(list[i]);
    CheckWalk(list, last);
}

} // namespace starfold
