#include "TextColumns.h"

#include "ByteSearch.h"
#include "LineStore.h"

#include <algorithm>

namespace starfold {

std::int64_t ColumnAfter(std::string_view text, std::int64_t start)
{
    std::int64_t column = start;
    const char* pos = text.data();
    const char* const end = pos + text.size();
    while (pos < end) {
        const char* tab = FindByte(pos, static_cast<std::size_t>(end - pos), '\t');
        if (!tab)
            return column + (end - pos);
        column = NextTabStop(column + (tab - pos));
        pos = tab + 1;
    }
    return column;
}

LineColumns::LineColumns(const LineStore& lines)
    : m_lines(&lines)
{
    const std::string& text = lines.Text();
    m_tabs = FindByte(text.data(), text.size(), '\t') != nullptr;
    for (std::int64_t i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines.Line(i);
        if (!m_tabs) {
            m_widest = std::max<std::int64_t>(m_widest, static_cast<std::int64_t>(line.size()));
            continue;
        }
        if (line.size() <= kStride) {
            m_widest = std::max(m_widest, ColumnAfter(line));
            continue;
        }
        std::vector<std::int64_t>& strides = m_strides[i];
        std::int64_t column = 0;
        std::size_t pos = 0;
        for (; pos + kStride <= line.size(); pos += kStride) {
            column = ColumnAfter(line.substr(pos, kStride), column);
            strides.push_back(column);
        }
        m_widest = std::max(m_widest, ColumnAfter(line.substr(pos), column));
    }
}

const std::vector<std::int64_t>* LineColumns::Strides(std::int64_t line) const
{
    const auto found = m_strides.find(line);
    return found == m_strides.end() ? nullptr : &found->second;
}

std::int64_t LineColumns::ColumnOf(std::int64_t line, std::size_t offset) const
{
    // A default-constructed object has no store and answers 0.
    if (!m_lines)
        return 0;
    const std::string_view text = m_lines->Line(line);
    offset = std::min(offset, text.size());
    if (!m_tabs)
        return static_cast<std::int64_t>(offset);
    std::size_t from = 0;
    std::int64_t column = 0;
    if (const std::vector<std::int64_t>* strides = Strides(line)) {
        const std::size_t k = std::min(offset / kStride, strides->size());
        if (k > 0) {
            // Offset 5000 gives k = 1: the walk starts at byte 4096 with entry 0 and reads 904
            // bytes.
            from = k * kStride;
            column = (*strides)[k - 1];
        }
    }
    return ColumnAfter(text.substr(from, offset - from), column);
}

std::size_t LineColumns::OffsetAt(std::int64_t line, std::int64_t column) const
{
    if (!m_lines)
        return 0;
    const std::string_view text = m_lines->Line(line);
    if (column <= 0)
        return 0;
    if (!m_tabs)
        return static_cast<std::size_t>(std::min<std::int64_t>(column, std::int64_t(text.size())));
    std::size_t pos = 0;
    std::int64_t at = 0;
    if (const std::vector<std::int64_t>* strides = Strides(line)) {
        // The last stride that starts at or before the column.
        const auto after = std::upper_bound(strides->begin(), strides->end(), column);
        // The search needs ascending entries, which holds because a byte advances the column by at
        // least one. Entry k - 1 belongs to byte k * kStride.
        const std::size_t k = static_cast<std::size_t>(after - strides->begin());
        if (k > 0 && k * kStride <= text.size()) {
            pos = k * kStride;
            at = (*strides)[k - 1];
        }
    }
    for (; pos < text.size(); ++pos) {
        // In "abc\td" the tab starts at column 3 and next is 8, so column 5 gives offset 3, the
        // tab itself.
        const std::int64_t next = text[pos] == '\t' ? NextTabStop(at) : at + 1;
        if (column < next)
            return pos;
        at = next;
    }
    return text.size();
}

} // namespace starfold
