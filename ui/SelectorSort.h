#pragma once

#include "WidestNames.h"

#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <string_view>
#include <vector>

class SelectorSource;

// The selectors' order of report texts, each byte a Latin-1 character, without converting
// them: QString's case-insensitive comparison first (the characters case-folded), then its
// case-sensitive one, so that the order does not depend on the user's locale.
bool ReportTextLess(std::string_view a, std::string_view b);

// A selector's names and the order that sorts them by ReportTextLess, names equal to each
// other in the order they were added; on the way, the widest names by the advances it is
// given, which the selector measures. Sorting reads nothing but the names and the advances,
// so it may run on other threads: whole by Sort, or in steps, StartKeys, then MakeKeys of
// parts that cover every name once, each part on a thread of its own if need be, then
// SortKeys.
class SortedNames {
public:
    explicit SortedNames(std::unique_ptr<SelectorSource> source);
    ~SortedNames();
    SortedNames(SortedNames&&) noexcept;
    SortedNames& operator=(SortedNames&&) noexcept;

    const SelectorSource& Source() const { return *m_source; }

    // When the name of each entry was added, the entries in order: the n-th entry is
    // Source().Name(Order()[n]). Empty until sorted.
    const std::vector<std::uint32_t>& Order() const { return m_order; }

    void Sort(const Advances& advance);

    void StartKeys(const Advances& advance);
    // The sort keys and the widths of names begin to end - 1.
    void MakeKeys(std::size_t begin, std::size_t end);
    void SortKeys();

    // When the names widest by `advance` were added, the widest first (WidestNames).
    std::vector<std::uint32_t> Widest(const Advances& advance) const;

private:
    // The first eight case-folded characters of a name as ranks, big-endian in two halves
    // (they order names as ReportTextLess does as far as they differ), and when it was added.
    struct Key {
        std::uint32_t high;
        std::uint32_t low;
        std::uint32_t added;
    };

    std::unique_ptr<SelectorSource> m_source;
    std::unique_ptr<Key[]> m_keys;
    std::unique_ptr<int[]> m_widths;
    std::vector<std::uint32_t> m_order;
    Advances m_advance{};
    std::vector<std::uint32_t> m_widest; // by m_advance
};

// Sorts `names` by `advance` on this thread and one other: the other makes the keys of the
// first half and sorts once this one, before it returns, has made those of the second half.
// The future is ready when the order is; `names` must stay as they are until then. When no
// other thread can be had, sorts nothing and gives no future (not valid()).
std::future<void> SortAside(SortedNames& names, const Advances& advance);
