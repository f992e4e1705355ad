/*
 * Orders names through small fixed-size keys so that most of the work need not touch the names.
 * StartKeys allocates, MakeKeys fills in a folded prefix and a width per name, and SortKeys picks
 * the widest names, sorts the keys and keeps only the resulting order. SortAside divides the key
 * making between two threads and uses a promise to hold back the sort until both halves exist.
 */
#include "SelectorSort.h"

#include "SelectorNames.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <system_error>
#include <utility>

namespace {

// QChar::toCaseFolded of each Latin-1 character: what QString's case-insensitive comparison
// compares, character by character.
const std::array<char16_t, 256>& FoldedLatin1()
{
    // The table holds 16-bit values because a fold can leave Latin-1: the micro sign folds to the
    // Greek letter mu.
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> folded{};
        for (std::size_t c = 0; c < folded.size(); ++c)
            folded[c] = QChar(static_cast<char16_t>(c)).toCaseFolded().unicode();
        return folded;
    }();
    return table;
}

// The order of the folded Latin-1 characters as ranks from 1 up, 0 being below all of them.
const std::array<std::uint8_t, 256>& FoldedRanks()
{
    // Both threads of SortAside can arrive here at once; initialisation of a local static lets one
    // build the table while the other waits.
    static const std::array<std::uint8_t, 256> table = [] {
        const std::array<char16_t, 256>& folded = FoldedLatin1();
        std::vector<char16_t> distinct(folded.begin(), folded.end());
        std::sort(distinct.begin(), distinct.end());
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        std::array<std::uint8_t, 256> ranks{};
        for (std::size_t c = 0; c < ranks.size(); ++c) {
            // Characters that fold alike share a rank. As A to Z fold onto a to z, at most 230
            // distinct values remain, so the rank plus 1 fits in a byte.
            ranks[c] = static_cast<std::uint8_t>(
                std::lower_bound(distinct.begin(), distinct.end(), folded[c]) - distinct.begin()
                + 1);
        }
        return ranks;
    }();
    return table;
}

} // namespace

bool ReportTextLess(std::string_view a, std::string_view b)
{
    const std::array<char16_t, 256>& folded = FoldedLatin1();
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const char16_t x = folded[static_cast<unsigned char>(a[i])];
        const char16_t y = folded[static_cast<unsigned char>(b[i])];
        if (x != y)
            return x < y;
    }
    // A name that is a folded prefix of another comes first: "ab" before "ABC". Only names that
    // fold to the same text reach the byte comparison, which puts "Alpha" before "alpha".
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b; // byte by byte, as unsigned characters: the Latin-1 characters' order
}

SortedNames::SortedNames(std::unique_ptr<SelectorSource> source)
    : m_source(std::move(source))
{
}

// Defaulted here, where SelectorSource is a complete type, because the unique_ptr member needs its
// destructor.
SortedNames::~SortedNames() = default;
SortedNames::SortedNames(SortedNames&&) noexcept = default;
SortedNames& SortedNames::operator=(SortedNames&&) noexcept = default;

void SortedNames::Sort(const Advances& advance)
{
    StartKeys(advance);
    MakeKeys(0, m_source->Count());
    SortKeys();
}

void SortedNames::StartKeys(const Advances& advance)
{
    m_advance = advance;
    // Left unwritten here: each part writes its own keys and widths, and the pages they take.
    m_keys = std::make_unique_for_overwrite<Key[]>(m_source->Count());
    m_widths = std::make_unique_for_overwrite<int[]>(m_source->Count());
}

void SortedNames::MakeKeys(std::size_t begin, std::size_t end)
{
    const std::array<std::uint8_t, 256>& ranks = FoldedRanks();
    for (std::size_t n = begin; n < end; ++n) {
        const std::string_view name = m_source->Name(n);
        std::uint64_t prefix = 0;
        // The shift also happens past the end of a name, which keeps short names left-aligned:
        // "Ab" becomes the ranks of a and b followed by six zero bytes, and so sorts before "Abc".
        for (std::size_t i = 0; i < 8; ++i) {
            prefix <<= 8;
            if (i < name.size())
                prefix |= ranks[static_cast<unsigned char>(name[i])];
        }
        // Positions are kept in 32 bits, so the number of names must fit in them.
        m_keys[n] = {static_cast<std::uint32_t>(prefix >> 32), static_cast<std::uint32_t>(prefix),
            static_cast<std::uint32_t>(n)};
        m_widths[n] = AdvanceWidth(name, m_advance);
    }
}

void SortedNames::SortKeys()
{
    const std::size_t count = m_source->Count();
    // This needs the widths of all names, so every MakeKeys part must be done before; the widths
    // are freed before the sort.
    m_widest = WidestNames(count, [this](std::size_t n) { return m_widths[n]; });
    m_widths.reset();
    std::sort(m_keys.get(), m_keys.get() + count, [this](const Key& a, const Key& b) {
        if (a.high != b.high)
            return a.high < b.high;
        if (a.low != b.low)
            return a.low < b.low;
        // Equal prefixes settle nothing for names that differ in case or after the eighth
        // character, so the names themselves are compared. The final test on the position keeps
        // equal names in the order they were added, which std::sort alone does not promise.
        const std::string_view x = m_source->Name(a.added);
        const std::string_view y = m_source->Name(b.added);
        if (x != y)
            return ReportTextLess(x, y);
        return a.added < b.added;
    });
    m_order.resize(count);
    for (std::size_t n = 0; n < count; ++n)
        m_order[n] = m_keys[n].added;
    m_keys.reset();
}

std::vector<std::uint32_t> SortedNames::Widest(const Advances& advance) const
{
    // Advances equal to those of the sort reuse its result; others, as after a font change,
    // measure all the names again.
    if (advance == m_advance)
        return m_widest;
    return WidestNames(m_source->Count(),
        [this, &advance](std::size_t n) { return AdvanceWidth(m_source->Name(n), advance); });
}

std::future<void> SortAside(SortedNames& names, const Advances& advance)
{
    const std::size_t count = names.Source().Count();
    // The arrays must exist before the thread starts, since both threads write into them, each to
    // its own range. With 5 names the other thread fills 0 and 1, this one 2 to 4.
    names.StartKeys(advance);
    std::promise<void> secondHalf;
    std::future<void> sorted;
    try {
        sorted = std::async(std::launch::async,
            [&names, half = count / 2, rest = secondHalf.get_future()]() mutable {
                names.MakeKeys(0, half);
                // Waits for the second half and makes its keys and widths visible to this thread
                // before SortKeys reads them.
                rest.get();
                names.SortKeys();
            });
    } catch (const std::system_error&) {
        // The order is still unsorted here. The invalid future tells the caller to call Sort,
        // which allocates the keys anew.
        return {};
    }
    names.MakeKeys(count / 2, count);
    secondHalf.set_value();
    return sorted;
}
