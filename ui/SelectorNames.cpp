/*
 * Stores names end to end in one string, each name beginning where the one before it ends.
 */
#include "SelectorNames.h"

void CopiedNames::Add(std::string_view name)
{
    m_bytes += name;
    m_ends.push_back(m_bytes.size());
}

// After adding "Ab" and "Cde", m_ends is {2, 5} and Name(1) is bytes 2 to 4. A later Add may move
// the bytes, which invalidates views given out before.
std::string_view CopiedNames::Name(std::size_t n) const
{
    const std::size_t begin = n == 0 ? 0 : m_ends[n - 1];
    return std::string_view(m_bytes).substr(begin, m_ends[n] - begin);
}
