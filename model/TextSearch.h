#pragma once

#include "LineStore.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace starfold {

// One occurrence of a searched text: its line, its first byte in the line and its length.
struct TextMatch {
    std::int64_t line = 0;
    std::size_t offset = 0;
    std::size_t length = 0;

    friend bool operator==(const TextMatch&, const TextMatch&) = default;
};

// Latin-1 case folding of one byte: the capitals A to Z and the accented capitals from
// 0xC0 to 0xDE (but the multiplication sign 0xD7) give their small letters; every other
// byte stays.
char FoldCase(char c);

// Finds a text in a line store, byte by byte: exactly, or with Latin-1 case folding. A match
// lies within one line; a text holding a line break matches nowhere. The scan runs memchr
// over the text for the needle's least common byte and checks the needle only where that
// byte stands.
class TextFinder {
public:
    TextFinder(std::string_view needle, bool matchCase);

    // The first match that begins at or after `from`, in reading order.
    std::optional<TextMatch> Next(const LineStore& lines, TextSpot from) const;

    // The last match that begins before `before`.
    std::optional<TextMatch> Previous(const LineStore& lines, TextSpot before) const;

private:
    std::string m_needle; // folded unless matching case
    bool m_matchCase;
    bool m_searchable; // not empty and without line breaks
    std::size_t m_key = 0; // index of the byte memchr looks for
    char m_keyByte = 0;
    char m_keyOther = 0; // the key's other case, or the key itself

    bool MatchesAt(const char* start) const;
    TextMatch MatchAt(const LineStore& lines, std::size_t offset) const;
};

} // namespace starfold
