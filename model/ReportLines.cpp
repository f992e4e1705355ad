#include "ReportLines.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

namespace starfold {

namespace {

    bool IsControlOrBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

    std::string_view TrimText(std::string_view text)
    {
        std::size_t first = 0;
        std::size_t last = text.size();
        while (first < last && IsControlOrBlank(text[first]))
            ++first;
        while (last > first && IsControlOrBlank(text[last - 1]))
            --last;
        return text.substr(first, last - first);
    }

    // Takes the first word off `rest`, a trimmed text, and leaves the rest trimmed. Only the
    // blank separates words; control characters next to a blank, or at either end of the
    // line, are trimmed away with it.
    std::string_view TakeWord(std::string_view& rest)
    {
        const std::size_t blank = rest.find(' ');
        std::string_view word;
        if (blank == std::string_view::npos) {
            word = rest;
            rest = {};
        } else {
            word = rest.substr(0, blank);
            rest = TrimText(rest.substr(blank));
        }
        return TrimText(word);
    }

    // Eight bytes at a time: the high bit of each byte of a word read from memory marks a
    // byte found, and the first byte found is the one at the lowest address.
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kLow7 = 0x7f7f7f7f7f7f7f7f;
    constexpr std::uint64_t kHigh = 0x8080808080808080;

    std::uint64_t Load8(const char* at)
    {
        std::uint64_t word = 0;
        std::memcpy(&word, at, sizeof word);
        return word;
    }

    // How many bytes precede the first one marked; marks is not 0.
    std::size_t FirstMarked(std::uint64_t marks)
    {
        if constexpr (std::endian::native == std::endian::little)
            return static_cast<std::size_t>(std::countr_zero(marks)) / 8;
        else
            return static_cast<std::size_t>(std::countl_zero(marks)) / 8;
    }

    // The first blank in [at, end), or end.
    const char* FindBlank(const char* at, const char* end)
    {
        for (; end - at >= 8; at += 8) {
            // Exactly the bytes that are blanks: the bytes of x that are zero.
            const std::uint64_t x = Load8(at) ^ (' ' * kOnes);
            const std::uint64_t marks = ~(((x & kLow7) + kLow7) | x | kLow7);
            if (marks != 0)
                return at + FirstMarked(marks);
        }
        while (at < end && *at != ' ')
            ++at;
        return at;
    }

    // The first byte in [at, end) that is no control character or blank, or end.
    const char* SkipControlsAndBlanks(const char* at, const char* end)
    {
        for (; end - at >= 8; at += 8) {
            // Below 128, adding 127 - 32 carries into the high bit exactly from 33 on; from 128
            // on, the high bit is set already.
            const std::uint64_t x = Load8(at);
            const std::uint64_t marks = (((x & kLow7) + (0x5f * kOnes)) | x) & kHigh;
            if (marks != 0)
                return at + FirstMarked(marks);
        }
        while (at < end && IsControlOrBlank(*at))
            ++at;
        return at;
    }

} // namespace

std::int32_t FindLine(std::string_view text)
{
    // Lines 1 to SearchLimit, both included; line 0 is never examined.
    if (const std::optional<std::int32_t> found = ReportSearches().FindLine(text, SearchLimit))
        return *found;
    const std::int64_t found = ReportLines().Find(text, 1, SearchLimit);
    return found < 1 ? 0 : static_cast<std::int32_t>(found);
}

std::string_view Trim(std::string_view text) { return TrimText(text); }

std::string_view GetWord(std::int64_t line, std::int64_t n)
{
    std::string_view rest = Trim(ReportLines().Line(line));
    std::string_view word;
    for (std::int64_t i = 0; i < n; ++i) {
        if (rest.empty())
            return {};
        word = TakeWord(rest);
    }
    return word;
}

void SplitWords(std::int64_t line, std::size_t limit, std::vector<std::string_view>& words)
{
    words.clear();
    // As GetWord takes them: the line trimmed; each word runs up to the next blank, less the
    // control characters before that blank; the blank and the control characters and blanks
    // after it separate it from the next word.
    const std::string_view text = ReportLines().Line(line);
    const char* at = text.data();
    const char* end = at + text.size();
    while (at < end && IsControlOrBlank(*at))
        ++at;
    while (end > at && IsControlOrBlank(end[-1]))
        --end;
    while (at < end && words.size() < limit) {
        const char* const blank = FindBlank(at, end);
        // The word's first byte is no control character, and the text's last byte neither.
        const char* wordEnd = blank;
        while (IsControlOrBlank(wordEnd[-1]))
            --wordEnd;
        words.emplace_back(at, static_cast<std::size_t>(wordEnd - at));
        at = SkipControlsAndBlanks(blank, end);
    }
}

} // namespace starfold
