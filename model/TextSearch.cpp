#include "TextSearch.h"

#include "ByteSearch.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace starfold {

namespace {

    constexpr std::array<unsigned char, 256> MakeFoldTable()
    {
        std::array<unsigned char, 256> table{};
        for (int c = 0; c < 256; ++c) {
            // Without the 0xD7 exception the multiplication sign would fold to 0xF7, the division
            // sign, and the two would match each other.
            const bool capital = (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
            table[static_cast<std::size_t>(c)] = static_cast<unsigned char>(capital ? c + 0x20 : c);
        }
        return table;
    }

    constexpr std::array<unsigned char, 256> kFold = MakeFoldTable();

    unsigned char Folded(char c) { return kFold[static_cast<unsigned char>(c)]; }

    // The capital of a folded letter, or the byte itself.
    char OtherCase(char folded)
    {
        const auto c = static_cast<unsigned char>(folded);
        // 0xDF and 0xFF stay outside the range because Latin-1 has no capital for them 0x20 below.
        const bool small = (c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
        return static_cast<char>(small ? c - 0x20 : c);
    }

    // How common a byte is in report text, roughly: blanks, digits and the common letters
    // most, other punctuation and bytes above 127 least.
    int Commonness(char c, bool matchCase)
    {
        // English letter frequencies, in tenths of a percent, a to z.
        static constexpr std::array<int, 26> kLetters = {82, 15, 28, 43, 127, 22, 20, 61, 70, 2, 8,
            40, 24, 67, 75, 19, 1, 60, 63, 91, 28, 10, 24, 2, 20, 1};
        const auto u = static_cast<unsigned char>(c);
        if (u == ' ')
            return 400;
        if (u >= '0' && u <= '9')
            return 100;
        if (u == '.' || u == '-' || u == ',')
            return 50;
        // When case is ignored the needle is already folded, so a letter's rate has to stand for
        // both its cases; the 10 added covers the capitals.
        if (u >= 'a' && u <= 'z')
            return kLetters[u - 'a'] + (matchCase ? 0 : 10);
        if (u >= 'A' && u <= 'Z')
            return matchCase ? kLetters[u - 'A'] / 8 : kLetters[u - 'A'] + 10;
        return 5;
    }

    // The end of the last line's bytes: no match reaches into the final line break.
    std::size_t TextEnd(const LineStore& lines)
    {
        // Needs at least one line, since an empty store would give line -1; both searches return
        // before calling this when Count() is 0.
        return lines.OffsetOf(TextSpot{lines.Count() - 1, std::string_view::npos});
    }

} // namespace

char FoldCase(char c) { return static_cast<char>(Folded(c)); }

TextFinder::TextFinder(std::string_view needle, bool matchCase)
    : m_needle(needle)
    , m_matchCase(matchCase)
    , m_searchable(!needle.empty() && needle.find_first_of("\r\n") == std::string_view::npos)
{
    if (!m_matchCase) {
        for (char& c : m_needle)
            c = FoldCase(c);
    }
    // The strict comparison keeps the first of equally rare bytes. For "the" without case the
    // rates are 101, 71 and 137, so m_key becomes 1, with h as the key and H as its other case.
    for (std::size_t i = 1; i < m_needle.size(); ++i) {
        if (Commonness(m_needle[i], m_matchCase) < Commonness(m_needle[m_key], m_matchCase))
            m_key = i;
    }
    if (!m_needle.empty()) {
        m_keyByte = m_needle[m_key];
        m_keyOther = m_matchCase ? m_keyByte : OtherCase(m_keyByte);
    }
}

bool TextFinder::MatchesAt(const char* start) const
{
    if (m_matchCase)
        return std::memcmp(start, m_needle.data(), m_needle.size()) == 0;
    // Only the text's side is folded here, as the constructor has folded the needle. The caller
    // must ensure that m_needle.size() bytes can be read from start.
    for (std::size_t i = 0; i < m_needle.size(); ++i) {
        if (Folded(start[i]) != static_cast<unsigned char>(m_needle[i]))
            return false;
    }
    return true;
}

TextMatch TextFinder::MatchAt(const LineStore& lines, std::size_t offset) const
{
    const TextSpot spot = lines.SpotAt(offset);
    return TextMatch{spot.line, spot.offset, m_needle.size()};
}

std::optional<TextMatch> TextFinder::Next(const LineStore& lines, TextSpot from) const
{
    if (!m_searchable || lines.Count() == 0 || from.line >= lines.Count())
        return std::nullopt;
    if (from.line < 0)
        from = TextSpot{};
    const char* const base = lines.Text().data();
    const std::size_t first = lines.OffsetOf(from);
    const std::size_t end = TextEnd(lines);
    const std::size_t size = m_needle.size();
    if (end < size || first > end - size)
        return std::nullopt;
    // Key bytes stand between first + m_key and the last start + m_key.
    const char* const low = base + first + m_key;
    const char* const high = base + (end - size) + m_key + 1;
    const auto scan = [high](const char* at, char byte) {
        const char* hit = FindByte(at, static_cast<std::size_t>(high - at), byte);
        return hit ? hit : high;
    };
    const bool two = m_keyOther != m_keyByte;
    const char* one = scan(low, m_keyByte);
    const char* other = two ? scan(low, m_keyOther) : high;
    while (one < high || other < high) {
        const char* hit = std::min(one, other);
        if (MatchesAt(hit - m_key))
            return MatchAt(lines, static_cast<std::size_t>(hit - m_key - base));
        if (hit == one)
            one = scan(hit + 1, m_keyByte);
        else
            other = scan(hit + 1, m_keyOther);
    }
    return std::nullopt;
}

std::optional<TextMatch> TextFinder::Previous(const LineStore& lines, TextSpot before) const
{
    if (!m_searchable || lines.Count() == 0 || before.line < 0)
        return std::nullopt;
    const char* const base = lines.Text().data();
    const std::size_t end = TextEnd(lines);
    const std::size_t size = m_needle.size();
    const std::size_t limit = before.line >= lines.Count() ? end : lines.OffsetOf(before);
    if (end < size || limit == 0)
        return std::nullopt;
    // Starts run from 0 to min(limit - 1, end - size).
    const std::size_t lastStart = std::min(limit - 1, end - size);
    const char* const low = base + m_key;
    const char* const high = base + lastStart + m_key + 1; // one past the last key byte
    const auto scan = [low](const char* to, char byte) {
        return FindLastByte(low, static_cast<std::size_t>(to - low), byte);
    };
    const bool two = m_keyOther != m_keyByte;
    const char* one = scan(high, m_keyByte);
    const char* other = two ? scan(high, m_keyOther) : nullptr;
    while (one || other) {
        const char* hit = !other || (one && one > other) ? one : other;
        if (MatchesAt(hit - m_key))
            return MatchAt(lines, static_cast<std::size_t>(hit - m_key - base));
        if (hit == one)
            one = scan(hit, m_keyByte);
        else
            other = scan(hit, m_keyOther);
    }
    return std::nullopt;
}

} // namespace starfold
