#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace starfold {

// An ascending sequence of offsets into a text, at 4 bytes an entry: the low bits of each
// offset, and the entries from which the high bits change (one for each further 4 GiB of text
// that an entry lies in; none below 4 GiB).
class LineStarts {
public:
    void Reserve(std::size_t count) { m_low.reserve(count); }

    // Appends an offset no smaller than the last.
    void Push(std::uint64_t offset);

    std::size_t Size() const { return m_low.size(); }

    // Entry i, 0 <= i < Size().
    std::uint64_t operator[](std::size_t i) const
    {
        if (m_parts.empty())
            return m_low[i];
        return (HighOf(i) << kLowBits) | m_low[i];
    }

    // The count of entries not above `offset`.
    std::size_t CountUpTo(std::uint64_t offset) const;

private:
    // The bits of an offset kept per entry.
    static constexpr unsigned kLowBits = 32;

    // The high bits of entry i.
    std::uint64_t HighOf(std::size_t i) const;

    struct Part {
        std::size_t First; // the first entry with these high bits
        std::uint64_t High;
    };

    std::vector<std::uint32_t> m_low;
    // Where the high bits rise, in entry order; empty while they are 0.
    std::vector<Part> m_parts;
};

} // namespace starfold
