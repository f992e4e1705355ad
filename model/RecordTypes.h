#pragma once

#include "LargePages.h"
#include "RealNumbers.h"
#include "ReportErrors.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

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
};

// An append-only list of records, indexed from 0, read only through checked access. The
// records lie in blocks of growing size (16, 32, 64, ... records): a record never moves once
// added, and the list grows without copying what it holds. The list keeps alive the bytes its
// records' texts view.
template <typename T> class RecordList {
public:
    RecordList() = default;
    // An empty list whose records' texts view the bytes that `texts` keeps alive.
    explicit RecordList(std::shared_ptr<const void> texts)
        : m_texts(std::move(texts))
    {
    }
    RecordList(RecordList&& other) noexcept
        : m_blocks(std::move(other.m_blocks))
        , m_count(std::exchange(other.m_count, 0))
        , m_texts(std::move(other.m_texts))
    {
        other.m_blocks.clear();
    }
    RecordList& operator=(RecordList&& other) noexcept
    {
        if (this != &other) {
            Free();
            m_blocks = std::move(other.m_blocks);
            m_count = std::exchange(other.m_count, 0);
            m_texts = std::move(other.m_texts);
            other.m_blocks.clear();
        }
        return *this;
    }
    ~RecordList() { Free(); }

    // What keeps alive the bytes the records' texts view: whoever copies a record out of the
    // list keeps this as long as the copy.
    const std::shared_ptr<const void>& Texts() const { return m_texts; }

    // The record at index i; throws ListIndexError outside 0 to Count() - 1.
    const T& operator[](std::int64_t i) const
    {
        if (i < 0 || i >= Count())
            throw ListIndexError();
        return At(static_cast<std::size_t>(i));
    }

    std::int64_t Count() const { return static_cast<std::int64_t>(m_count); }

    // Appends a new record (texts empty, numbers 0) and returns it for filling.
    T& Add()
    {
        const Place place = PlaceOf(m_count);
        if (place.block == m_blocks.size()) {
            const std::size_t bytes = BlockSize(place.block) * sizeof(T);
            m_blocks.reserve(m_blocks.size() + 1);
            m_blocks.push_back(static_cast<T*>(::operator new(bytes)));
            AdviseLargePages(m_blocks.back(), bytes);
        }
        T* record = ::new (m_blocks[place.block] + place.offset) T();
        ++m_count;
        return *record;
    }

    // Every record, in list order, whatever the list's counter says.
    class Range {
    public:
        class Iterator {
        public:
            using value_type = T;
            using difference_type = std::ptrdiff_t;

            const T& operator*() const { return m_list->At(m_index); }
            Iterator& operator++()
            {
                ++m_index;
                return *this;
            }
            bool operator==(const Iterator&) const = default;

        private:
            friend class Range;
            Iterator(const RecordList* list, std::size_t index)
                : m_list(list)
                , m_index(index)
            {
            }

            const RecordList* m_list;
            std::size_t m_index;
        };

        Iterator begin() const { return {m_list, 0}; }
        Iterator end() const { return {m_list, m_list->m_count}; }
        std::size_t size() const { return m_list->m_count; }

    private:
        friend class RecordList;
        explicit Range(const RecordList* list)
            : m_list(list)
        {
        }

        const RecordList* m_list;
    };
    Range Items() const { return Range(this); }

private:
    static constexpr std::size_t kFirstBlock = 16;

    struct Place {
        std::size_t block;
        std::size_t offset;
    };

    static std::size_t BlockSize(std::size_t block) { return kFirstBlock << block; }

    // Record i lies in block k = bit_width(i / kFirstBlock + 1) - 1, which begins at record
    // kFirstBlock * (2^k - 1).
    static Place PlaceOf(std::size_t i)
    {
        const auto block = static_cast<std::size_t>(std::bit_width(i / kFirstBlock + 1) - 1);
        return {block, i + kFirstBlock - BlockSize(block)};
    }

    T& At(std::size_t i) const
    {
        const Place place = PlaceOf(i);
        return m_blocks[place.block][place.offset];
    }

    void Free() noexcept
    {
        for (std::size_t i = 0; i < m_count; ++i)
            At(i).~T();
        for (T* block : m_blocks)
            ::operator delete(block);
        m_blocks.clear();
        m_count = 0;
    }

    std::vector<T*> m_blocks;
    std::size_t m_count = 0;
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
