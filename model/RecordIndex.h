#pragma once

#include "RecordTypes.h"
#include "ReportErrors.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace starfold {

struct ReportModel;

// Indices of a list's records, ascending.
using RecordIndices = std::span<const std::int32_t>;

// The records of a list grouped by a text of theirs (a hash table of the texts): the texts in
// the order of their first record, each with the indices of its records in list order.
class TextIndex {
public:
    TextIndex() = default;

    // Indexes records 0 to count - 1, the text of record i being textOf(i).
    template <typename TextOf> TextIndex(std::int64_t count, TextOf textOf)
    {
        std::vector<std::int32_t> keyOf(static_cast<std::size_t>(count));
        Reserve(static_cast<std::size_t>(count));
        for (std::int64_t i = 0; i < count; ++i)
            keyOf[static_cast<std::size_t>(i)] = Intern(textOf(i));
        Group(keyOf);
    }

    // The records whose text is `text`.
    RecordIndices Find(std::string_view text) const;

    // The distinct texts, in the order of their first record.
    const std::vector<std::string_view>& Texts() const { return m_texts; }

    // The records of the k-th distinct text.
    RecordIndices RecordsOf(std::size_t k) const;

private:
    void Reserve(std::size_t records);
    std::int32_t Intern(std::string_view text);
    // Lays the records out text by text, from the text of each record.
    void Group(const std::vector<std::int32_t>& keyOf);

    std::vector<std::string_view> m_texts;
    std::vector<std::int32_t> m_slots; // open addressing: a text's index + 1, 0 when free
    std::vector<std::int32_t> m_starts; // records of text k: m_records[m_starts[k] .. [k + 1])
    std::vector<std::int32_t> m_records;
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
    const TextIndex& GroupsByLocation(const ReportModel& model) const;
    // By the location stripped of leading and trailing characters up to 32, as Trim does.
    const TextIndex& GroupsByTrimmedLocation(const ReportModel& model) const;

private:
    // An index with the count of records it covers: a list that has grown since is indexed
    // afresh.
    struct Built {
        std::int64_t count = -1;
        TextIndex index;
    };

    mutable Built m_systemsByOwner;
    mutable Built m_shipTypesByOwner;
    mutable Built m_groupsByLocation;
    mutable Built m_groupsByTrimmedLocation;
};

// The queries on the current report. Each gives indices into its list over every record the
// list holds, also beyond the list's counter after a stopped load; WalkRecords walks them as a
// reader walks the list.

// The systems whose Owner is `owner`.
RecordIndices SystemsOwnedBy(std::string_view owner);

// The ship types whose Owner is `owner`.
RecordIndices ShipTypesOwnedBy(std::string_view owner);

// The owners of the systems, in the order of their first system, with the systems of each.
const TextIndex& SystemOwners();

// The groups at a system: those whose Location is `name`, or whose Location stripped as Trim
// does equals `number` stripped the same way (the system's number as it is displayed).
std::vector<std::int32_t> GroupsAt(std::string_view name, std::string_view number);

// The groups at `system`: at its Name or at its Number as the system dialog shows it (width
// 7, no decimals).
std::vector<std::int32_t> GroupsAt(const TSystem& system);

// Visits, in list order, the records at `indices` that a walk of `list` from index 0 up to
// `last` reaches; when `last` lies beyond the list, then throws the ListIndexError that such
// a walk raises on reaching the list's end, so a reader sees what the walk would give it.
template <typename Record, typename Visit>
void WalkRecords(
    const RecordList<Record>& list, std::int64_t last, RecordIndices indices, Visit&& visit)
{
    for (const std::int32_t i : indices) {
        if (i > last)
            break;
        visit(list[i]);
    }
    if (last >= list.Count())
        throw ListIndexError();
}

} // namespace starfold
