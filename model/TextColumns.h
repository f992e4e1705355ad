#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace starfold {

class LineStore;

// Report text in a fixed-pitch view: every byte takes one column, and a tab moves on to the
// next multiple of kTabWidth.
inline constexpr std::int64_t kTabWidth = 8;

// The column that a tab at `column` moves on to.
constexpr std::int64_t NextTabStop(std::int64_t column)
{
    return (column / kTabWidth + 1) * kTabWidth;
}

// The column after `text` when it starts at column `start`.
std::int64_t ColumnAfter(std::string_view text, std::int64_t start = 0);

// The columns of a line store's lines: the width of the widest line, and the conversions
// between a byte offset in a line and its column. Where the store holds no tab, a column
// is a byte offset; otherwise each line longer than kStride bytes keeps the column at every
// kStride-th byte, so that a conversion reads at most kStride bytes of any line.
class LineColumns {
public:
    static constexpr std::size_t kStride = 4096;

    LineColumns() = default;

    // Measures every line of `lines`, which must outlive the object.
    explicit LineColumns(const LineStore& lines);

    // The widest line's width in columns.
    std::int64_t Widest() const { return m_widest; }

    // The column at which byte `offset` of line `line` starts; for an offset at or past the
    // line's end, the line's width.
    std::int64_t ColumnOf(std::int64_t line, std::size_t offset) const;

    // The offset of the byte of line `line` that covers `column` (a tab covers every column
    // up to the next tab stop); the line's size for a column at or past its end.
    std::size_t OffsetAt(std::int64_t line, std::int64_t column) const;

private:
    const LineStore* m_lines = nullptr;
    bool m_tabs = false;
    std::int64_t m_widest = 0;
    // For each line longer than kStride bytes: entry k is the column of byte (k + 1) * kStride.
    std::unordered_map<std::int64_t, std::vector<std::int64_t>> m_strides;

    const std::vector<std::int64_t>* Strides(std::int64_t line) const;
};

} // namespace starfold
