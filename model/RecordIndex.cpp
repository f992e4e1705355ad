#include "RecordIndex.h"

#include "RealNumbers.h"
#include "ReportModel.h"
#include "ReportWords.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace starfold {

namespace {

    template <typename Index, typename Record, typename TextOf>
    const Index& Ensure(auto& built, const RecordList<Record>& list, TextOf textOf)
    {
        // A fresh index has count -1, so even an empty list is built once. Only the count is
        // compared: a text changed in place goes unnoticed until Clear.
        if (built.count != list.Count()) {
            const std::deque<Record>& items = list.Items();
            // Replaces the index in place, so spans and references taken from the old one must not
            // be used after a query that rebuilds it.
            built.index = Index(list.Count(),
                [&](std::int64_t i) { return textOf(items[static_cast<std::size_t>(i)]); });
            built.count = list.Count();
        }
        return built.index;
    }

    // A system's number as the system dialog shows it (width 7, no decimals): the text a
    // group's location may name it by.
    std::string ShownNumber(const TSystem& system) { return FormatReal(system.Number, 7, 0); }

} // namespace

std::int32_t TextIndex::Intern(std::string_view text)
{
    // The number offered is the position the text takes in m_texts if it is new; for a known text
    // try_emplace changes nothing and gives the entry it has.
    const auto [entry, added]
        = m_numbers.try_emplace(text, static_cast<std::int32_t>(m_texts.size()));
    if (added)
        m_texts.push_back(text);
    return entry->second;
}

// A counting sort that keeps list order within each text. With keys 0, 1, 0 the counts are 0, 2,
// 1, the running sums make m_starts 0, 2, 3, and m_records becomes 0, 2, 1: text 0 has records 0
// and 2, text 1 has record 1.
void TextIndex::Group(const std::vector<std::int32_t>& keyOf)
{
    m_starts.assign(m_texts.size() + 1, 0);
    for (const std::int32_t key : keyOf)
        ++m_starts[static_cast<std::size_t>(key) + 1];
    for (std::size_t k = 1; k < m_starts.size(); ++k)
        m_starts[k] += m_starts[k - 1];
    // The next free place of each text; a copy, because m_starts must keep the beginnings for
    // RecordsOf.
    std::vector<std::int32_t> next(m_starts.begin(), m_starts.end() - 1);
    m_records.resize(keyOf.size());
    for (std::size_t i = 0; i < keyOf.size(); ++i)
        m_records[static_cast<std::size_t>(next[static_cast<std::size_t>(keyOf[i])]++)]
            = static_cast<std::int32_t>(i);
}

RecordIndices TextIndex::Find(std::string_view text) const
{
    const auto found = m_numbers.find(text);
    return found == m_numbers.end() ? RecordIndices()
                                    : RecordsOf(static_cast<std::size_t>(found->second));
}

// k must be below Texts().size(); the extra last entry of m_starts gives the final text its end.
RecordIndices TextIndex::RecordsOf(std::size_t k) const
{
    return RecordIndices(m_records).subspan(static_cast<std::size_t>(m_starts[k]),
        static_cast<std::size_t>(m_starts[k + 1] - m_starts[k]));
}

std::size_t ChainIndex::SlotOf(std::string_view key) const
{
    // The mask works as a remainder because the constructor makes the number of heads a power of
    // two. Without heads it would be all ones, so Find returns before asking for a slot.
    return std::hash<std::string_view>{}(key) & (m_heads.size() - 1);
}

// Puts the counts back to -1 as well, so a next report with equally many records still gets new
// indexes.
void RecordIndex::Clear() { *this = {}; }

const TextIndex& RecordIndex::SystemsByOwner(const ReportModel& model) const
{
    return Ensure<TextIndex>(
        m_systemsByOwner, model.Systems, [](const TSystem& system) { return system.Owner; });
}

const TextIndex& RecordIndex::ShipTypesByOwner(const ReportModel& model) const
{
    return Ensure<TextIndex>(
        m_shipTypesByOwner, model.ShipTypes, [](const TShipType& type) { return type.Owner; });
}

const ChainIndex& RecordIndex::GroupsByTrimmedLocation(const ReportModel& model) const
{
    return Ensure<ChainIndex>(m_groupsByTrimmedLocation, model.Groups,
        [](const TGroup& group) { return Trim(group.Location); });
}

RecordIndices SystemsOwnedBy(const ReportModel& model, std::string_view owner)
{
    return model.Index.SystemsByOwner(model).Find(owner);
}

RecordIndices ShipTypesOwnedBy(const ReportModel& model, std::string_view owner)
{
    return model.Index.ShipTypesByOwner(model).Find(owner);
}

const TextIndex& SystemOwners(const ReportModel& model)
{
    return model.Index.SystemsByOwner(model);
}

std::vector<std::int32_t> GroupsAt(
    const ReportModel& model, std::string_view name, std::string_view number)
{
    const ChainIndex& byLocation = model.Index.GroupsByTrimmedLocation(model);
    const std::deque<TGroup>& groups = model.Groups.Items();
    // A chain can mix different texts that share a slot, so both lookups below compare the
    // locations themselves. The name must match exactly: " Sol" lies in the chain of "Sol" but is
    // not at it.
    const auto locationOf
        = [&](std::int32_t i) { return groups[static_cast<std::size_t>(i)].Location; };
    // A location equal to the name is equal to it trimmed too: both are in one chain.
    const std::vector<std::int32_t> named
        = byLocation.Find(Trim(name), [&](std::int32_t i) { return locationOf(i) == name; });
    const std::string_view trimmedNumber = Trim(number);
    const std::vector<std::int32_t> numbered = byLocation.Find(
        trimmedNumber, [&](std::int32_t i) { return Trim(locationOf(i)) == trimmedNumber; });
    std::vector<std::int32_t> at;
    at.reserve(named.size() + numbered.size());
    // Needs both lists ascending, as ChainIndex::Find leaves them, and keeps a group found by name
    // and by number only once.
    std::set_union(
        named.begin(), named.end(), numbered.begin(), numbered.end(), std::back_inserter(at));
    return at;
}

RecordIndices GroupsBySystem::At(std::int64_t system) const
{
    const auto s = static_cast<std::size_t>(system);
    return RecordIndices(m_groups).subspan(static_cast<std::size_t>(m_starts[s]),
        static_cast<std::size_t>(m_starts[s + 1] - m_starts[s]));
}

GroupsBySystem GroupsAtEachSystem(const ReportModel& model)
{
    GroupsBySystem bySystem;
    bySystem.m_starts.reserve(static_cast<std::size_t>(model.Systems.Count()) + 1);
    bySystem.m_starts.push_back(0);
    for (const TSystem& system : model.Systems.Items()) {
        const std::vector<std::int32_t> at = GroupsAt(model, system);
        bySystem.m_groups.insert(bySystem.m_groups.end(), at.begin(), at.end());
        bySystem.m_starts.push_back(static_cast<std::int32_t>(bySystem.m_groups.size()));
    }
    return bySystem;
}

std::vector<std::int32_t> SystemOfEachGroup(
    const ReportModel& model, const GroupsBySystem& groupsAt)
{
    std::vector<std::int32_t> systemOf(static_cast<std::size_t>(model.LastGroup + 1), -1);
    for (std::int32_t s = 0; s <= model.LastSystem; ++s) {
        for (const std::int32_t g : WalkedPart(groupsAt.At(s), model.LastGroup)) {
            if (systemOf[static_cast<std::size_t>(g)] < 0)
                systemOf[static_cast<std::size_t>(g)] = s;
        }
    }
    return systemOf;
}

void PrepareGroupsAt(const ReportModel& model) { model.Index.GroupsByTrimmedLocation(model); }

std::vector<std::int32_t> GroupsAt(const ReportModel& model, const TSystem& system)
{
    return GroupsAt(model, system.Name, ShownNumber(system));
}

} // namespace starfold
