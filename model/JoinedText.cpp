/*
 * Converts between places in a LineStore and offsets into its text with one-character line breaks.
 * The constructor picks the route: without a carriage return m_starts stays empty and conversions
 * go straight to the store, otherwise they use the joined line starts gathered there.
 */
#include "JoinedText.h"

#include <algorithm>

namespace starfold {

JoinedText::JoinedText(const LineStore& lines)
    : m_lines(&lines)
{
    if (!lines.HasCarriageReturn())
        return;
    m_starts.Reserve(static_cast<std::size_t>(lines.Count()));
    std::uint64_t start = 0;
    for (std::int64_t i = 0; i < lines.Count(); ++i) {
        m_starts.Push(start);
        start += lines.Line(i).size() + 1;
    }
}

std::int64_t JoinedText::Size() const
{
    if (!m_lines || m_lines->Count() == 0)
        return 0;
    return OffsetOf(TextSpot{m_lines->Count() - 1, m_lines->Line(m_lines->Count() - 1).size()});
}

std::int64_t JoinedText::OffsetOf(TextSpot spot) const
{
    if (!m_lines || m_lines->Count() == 0)
        return 0;
    if (m_starts.Size() == 0)
        return static_cast<std::int64_t>(m_lines->OffsetOf(spot));
    const std::int64_t line = std::clamp<std::int64_t>(spot.line, 0, m_lines->Count() - 1);
    const std::uint64_t start = m_starts[static_cast<std::size_t>(line)];
    return static_cast<std::int64_t>(start + std::min(spot.offset, m_lines->Line(line).size()));
}

TextSpot JoinedText::SpotAt(std::int64_t offset) const
{
    if (!m_lines || m_lines->Count() == 0 || offset <= 0)
        return TextSpot{};
    const auto at = static_cast<std::uint64_t>(offset);
    if (m_starts.Size() == 0)
        return m_lines->SpotAt(at);
    // The last line that starts at or before the offset.
    const auto line = static_cast<std::int64_t>(m_starts.CountUpTo(at)) - 1;
    // The first start is 0 and the offset is positive, so the count was at least 1 and line cannot
    // be negative.
    const std::uint64_t start = m_starts[static_cast<std::size_t>(line)];
    return TextSpot{line, std::min<std::size_t>(at - start, m_lines->Line(line).size())};
}

} // namespace starfold
