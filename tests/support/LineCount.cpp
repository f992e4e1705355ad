/*
 * Counts breaks in one pass; in "\r\n" only the "\n" counts, so the pair ends one line.
 */
#include "LineCount.h"

std::int64_t LineCountOf(std::string_view text)
{
    std::int64_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++count;
    }
    // "a\nb" has one break but two lines.
    if (!text.empty() && text.back() != '\n' && text.back() != '\r')
        ++count;
    return count;
}
