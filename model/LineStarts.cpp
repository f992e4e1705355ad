/*
 * Keeps ascending 64-bit offsets as 32-bit low halves, plus a part for each change of the high
 * half. Push builds both lists, and the two binary searches, over parts and over rebuilt entries,
 * depend on its ascending order.
 */
#include "LineStarts.h"

#include <algorithm>
#include <iterator>

namespace starfold {

void LineStarts::Push(std::uint64_t offset)
{
    const std::uint64_t high = offset >> kLowBits;
    const std::uint64_t lastHigh = m_parts.empty() ? 0 : m_parts.back().High;
    // Must come before the push below, while m_low.size() is still the new entry's index.
    if (high != lastHigh)
        m_parts.push_back(Part{m_low.size(), high});
    m_low.push_back(static_cast<std::uint32_t>(offset));
}

std::uint64_t LineStarts::HighOf(std::size_t i) const
{
    // The last part that begins at or before entry i.
    const auto after = std::upper_bound(m_parts.begin(), m_parts.end(), i,
        [](std::size_t entry, const Part& part) { return entry < part.First; });
    return after == m_parts.begin() ? 0 : std::prev(after)->High;
}

std::size_t LineStarts::CountUpTo(std::uint64_t offset) const
{
    std::size_t low = 0;
    std::size_t high = Size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if ((*this)[middle] <= offset)
            low = middle + 1;
        else
            high = middle;
    }
    // Entries before low are at or below the offset, the rest above it: for 0, 5, 9 and offset 5
    // the result is 2.
    return low;
}

} // namespace starfold
