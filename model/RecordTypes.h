#pragma once

#include "RealNumbers.h"
#include "ReportErrors.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <utility>

namespace starfold {

// A text of a record: a view of bytes that the record's list keeps alive (the report's line
// store, or a text of static storage).
using ReportText = std::string_view;

// One race of the game, or one of the pseudo-empires "Uninhabited" and "Unknown".
class TEmpire {
public:
    ReportText Name;
    Real DriveTech = 0;
    Real WeaponsTech = 0;
    Real ShieldsTech = 0;
    Real CargoTech = 0;
};

// One ship design.
class TShipType {
public:
    ReportText Name;
    ReportText Owner;
    Real Drive = 0;
    Real Attacks = 0;
    Real Weapons = 0;
    Real Shields = 0;
    Real Cargo = 0;
    Real Mass = 0;
    Real Speed = 0;
    Real EffectiveShield = 0;
    Real BuiltToDate = 0;
    Real Existing = 0;
};

// One planet.
class TSystem {
public:
    ReportText Name;
    Real Number = 0;
    ReportText Owner;
    Real X = 0;
    Real Y = 0;
    Real Size = 0;
    Real Population = 0;
    Real Industry = 0;
    Real Resources = 0;
    ReportText Production;
    Real Colonists = 0;
    Real Capital = 0;
    Real Material = 0;
};

// One group of ships of one type.
class TGroup {
public:
    Real Number = 0;
    Real Ships = 0;
    ReportText ShipType;
    Real DriveTech = 0;
    Real WeaponsTech = 0;
    Real ShieldsTech = 0;
    Real CargoTech = 0;
    ReportText Location;
    // The race whose table the row stands in.
    ReportText Owner;
};

// An append-only list of records, indexed from 0, read only through checked access. A copy
// shares the records of the list it copies, so it costs a pointer's copy; a list that appends
// while a copy shares its records appends to copies of them, and the copy keeps the records
// as they were. Otherwise a record never moves once added (a deque). The list keeps alive the
// bytes its records' texts view.
template <typename T> class RecordList {
public:
    RecordList() = default;
    // An empty list whose records' texts view the bytes that `texts` keeps alive.
    explicit RecordList(std::shared_ptr<const void> texts)
        : m_texts(std::move(texts))
    {
    }

    // What keeps alive the bytes the records' texts view: whoever copies a record out of the
    // list keeps this as long as the copy.
    const std::shared_ptr<const void>& Texts() const { return m_texts; }

    // The record at index i; throws ListIndexError outside 0 to Count() - 1.
    const T& operator[](std::int64_t i) const
    {
        if (i < 0 || i >= Count())
            throw ListIndexError();
        return (*m_items)[static_cast<std::size_t>(i)];
    }

    std::int64_t Count() const { return m_items ? static_cast<std::int64_t>(m_items->size()) : 0; }

    // Appends a new record (texts empty, numbers 0) and returns it for filling; a list that
    // shares its records with a copy takes records of its own first.
    T& Add()
    {
        if (!m_items)
            m_items = std::make_shared<std::deque<T>>();
        else if (m_items.use_count() > 1)
            m_items = std::make_shared<std::deque<T>>(*m_items);
        return m_items->emplace_back();
    }

    // Every record, in list order, whatever the list's counter says.
    const std::deque<T>& Items() const
    {
        static const std::deque<T> none;
        return m_items ? *m_items : none;
    }

    // Whether this list and `other` hold the same records, added once: one is a copy of the
    // other, and neither has appended since. Never for a list without records.
    bool SharesRecordsWith(const RecordList& other) const
    {
        return m_items && m_items == other.m_items;
    }

private:
    // None until the first record is added.
    std::shared_ptr<std::deque<T>> m_items;
    std::shared_ptr<const void> m_texts;
};

// Readers walk a list from index 0 to its counter through the list's checked access. Indexes
// below the list's count never fail, so the walk fails exactly when the counter lies beyond
// the list; a reader that must show nothing of a failed walk calls this first. Throws the
// walk's ListIndexError.
template <typename Record> void CheckWalk(const RecordList<Record>& list, std::int64_t last)
{
    if (last >= 0)
        static_cast<void>(list[last]);
}

} // namespace starfold
