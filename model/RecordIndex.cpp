#include "RecordIndex.h"

#include "Records.h"
#include "ReportLines.h"
#include "ReportModel.h"
#include "ReportWords.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <iterator>

namespace starfold {

namespace {

    template <typename Record, typename TextOf>
    const TextIndex& Ensure(auto& built, const RecordList<Record>& list, TextOf textOf)
    {
        if (built.count != list.Count()) {
            built.index = TextIndex(list.Count(), [&](std::int64_t i) { return textOf(list[i]); });
            built.count = list.Count();
        }
        return built.index;
    }

} // namespace

void TextIndex::Reserve(std::size_t records)
{
    // At most half full.
    m_slots.assign(std::bit_ceil(std::max<std::size_t>(16, 2 * records)), 0);
}

std::int32_t TextIndex::Intern(std::string_view text)
{
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = std::hash<std::string_view>{}(text)&mask;; slot = (slot + 1) & mask) {
        const std::int32_t entry = m_slots[slot];
        if (entry == 0) {
            m_texts.push_back(text);
            m_slots[slot] = static_cast<std::int32_t>(m_texts.size());
            return static_cast<std::int32_t>(m_texts.size()) - 1;
        }
        if (m_texts[static_cast<std::size_t>(entry - 1)] == text)
            return entry - 1;
    }
}

void TextIndex::Group(const std::vector<std::int32_t>& keyOf)
{
    m_starts.assign(m_texts.size() + 1, 0);
    for (const std::int32_t key : keyOf)
        ++m_starts[static_cast<std::size_t>(key) + 1];
    for (std::size_t k = 1; k < m_starts.size(); ++k)
        m_starts[k] += m_starts[k - 1];
    std::vector<std::int32_t> next(m_starts.begin(), m_starts.end() - 1);
    m_records.resize(keyOf.size());
    for (std::size_t i = 0; i < keyOf.size(); ++i)
        m_records[static_cast<std::size_t>(next[static_cast<std::size_t>(keyOf[i])]++)]
            = static_cast<std::int32_t>(i);
}

RecordIndices TextIndex::Find(std::string_view text) const
{
    if (m_slots.empty())
        return {};
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = std::hash<std::string_view>{}(text)&mask;; slot = (slot + 1) & mask) {
        const std::int32_t entry = m_slots[slot];
        if (entry == 0)
            return {};
        if (m_texts[static_cast<std::size_t>(entry - 1)] == text)
            return RecordsOf(static_cast<std::size_t>(entry - 1));
    }
}

RecordIndices TextIndex::RecordsOf(std::size_t k) const
{
    return RecordIndices(m_records).subspan(static_cast<std::size_t>(m_starts[k]),
        static_cast<std::size_t>(m_starts[k + 1] - m_starts[k]));
}

void RecordIndex::Clear() { *this = {}; }

const TextIndex& RecordIndex::SystemsByOwner(const ReportModel& model) const
{
    return Ensure(
        m_systemsByOwner, model.Systems, [](const TSystem& system) { return system.Owner; });
}

const TextIndex& RecordIndex::ShipTypesByOwner(const ReportModel& model) const
{
    return Ensure(
        m_shipTypesByOwner, model.ShipTypes, [](const TShipType& type) { return type.Owner; });
}

const TextIndex& RecordIndex::GroupsByLocation(const ReportModel& model) const
{
    return Ensure(
        m_groupsByLocation, model.Groups, [](const TGroup& group) { return group.Location; });
}

const TextIndex& RecordIndex::GroupsByTrimmedLocation(const ReportModel& model) const
{
    return Ensure(m_groupsByTrimmedLocation, model.Groups,
        [](const TGroup& group) { return Trim(group.Location); });
}

RecordIndices SystemsOwnedBy(std::string_view owner)
{
    const ReportModel& model = CurrentReportModel();
    return model.Index.SystemsByOwner(model).Find(owner);
}

RecordIndices ShipTypesOwnedBy(std::string_view owner)
{
    const ReportModel& model = CurrentReportModel();
    return model.Index.ShipTypesByOwner(model).Find(owner);
}

const TextIndex& SystemOwners()
{
    const ReportModel& model = CurrentReportModel();
    return model.Index.SystemsByOwner(model);
}

std::vector<std::int32_t> GroupsAt(std::string_view name, std::string_view number)
{
    const ReportModel& model = CurrentReportModel();
    const RecordIndices named = model.Index.GroupsByLocation(model).Find(name);
    const RecordIndices numbered = model.Index.GroupsByTrimmedLocation(model).Find(Trim(number));
    std::vector<std::int32_t> at;
    at.reserve(named.size() + numbered.size());
    std::set_union(
        named.begin(), named.end(), numbered.begin(), numbered.end(), std::back_inserter(at));
    return at;
}

std::vector<std::int32_t> GroupsAt(const TSystem& system)
{
    return GroupsAt(system.Name, FormatReal(system.Number, 7, 0));
}

} // namespace starfold
