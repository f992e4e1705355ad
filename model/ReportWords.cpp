#include "ReportWords.h"

#include "ByteWords.h"
#include "ReportLines.h"

#include <array>
#include <bit>
#include <cstdint>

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

    // The high bits of the eight bytes of marks, as the low eight bits: bit i for byte i of
    // a word read from memory on a little-endian machine.
    std::uint64_t Gather(std::uint64_t marks) { return ((marks >> 7) * 0x0102040810204080) >> 56; }

    // Lines up to this long (trimmed) are split through a bit map of their blanks.
    constexpr std::size_t kMappedLine = 256;

    // A bit for each byte of a trimmed line: set for a blank, and for every place past the
    // line's end.
    class BlankMap {
    public:
        // Maps [at, at + size), 8 <= size <= kMappedLine; false when it holds a control
        // character, which the map cannot tell from a letter.
        bool Map(const char* at, std::size_t size)
        {
            m_blocks.fill(~std::uint64_t{0});
            std::uint64_t controls = 0;
            std::size_t pos = 0;
            for (; pos + 8 <= size; pos += 8)
                controls |= Note(LoadEightBytes(at + pos), pos, 0xff);
            if (pos < size) {
                // The last bytes, from a word that ends with the line, moved to its bottom.
                const std::size_t rest = size - pos;
                controls |= Note(LoadEightBytes(at + size - 8) >> (8 * (8 - rest)), pos,
                    (std::uint64_t{1} << rest) - 1);
            }
            return controls == 0;
        }

        // Adds the words of the line at `at` to words, up to limit words (at least one): the
        // runs of places that hold no blank, each from its first place to its last.
        void Split(const char* at, std::size_t limit, std::vector<std::string_view>& words) const
        {
            std::size_t start = 0;
            for (std::size_t b = 0; b + 1 < m_blocks.size(); ++b) {
                const std::uint64_t letters = ~m_blocks[b];
                const std::uint64_t before = b == 0 ? 0 : ~m_blocks[b - 1] >> 63;
                const std::uint64_t after = ~m_blocks[b + 1] << 63;
                std::uint64_t starts = letters & ~((letters << 1) | before);
                std::uint64_t ends = letters & ~((letters >> 1) | after);
                const std::size_t base = b * 64;
                // Starts and ends alternate; a word may begin in an earlier block.
                for (;;) {
                    if (starts != 0
                        && (ends == 0 || std::countr_zero(starts) <= std::countr_zero(ends))) {
                        start = base + static_cast<std::size_t>(std::countr_zero(starts));
                        starts &= starts - 1;
                    }
                    if (ends == 0)
                        break;
                    const std::size_t end = base + static_cast<std::size_t>(std::countr_zero(ends));
                    ends &= ends - 1;
                    words.emplace_back(at + start, end + 1 - start);
                    if (words.size() >= limit)
                        return;
                }
            }
        }

    private:
        // Notes the blanks of the eight bytes of word (those of `valid`) at pos; returns its
        // control characters.
        std::uint64_t Note(std::uint64_t word, std::size_t pos, std::uint64_t valid)
        {
            const std::uint64_t blanks = Gather(BytesEqualTo(word, ' ')) & valid;
            const std::uint64_t above = Gather(BytesAboveBlank(word)) | ~valid;
            std::uint64_t& block = m_blocks[pos / 64];
            block &= ~((valid & ~blanks) << (pos % 64));
            return ~above & ~blanks & 0xff;
        }

        // One block more than a line needs: all past the end.
        std::array<std::uint64_t, kMappedLine / 64 + 1> m_blocks{};
    };

} // namespace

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
    SplitTextWords(ReportLines().Line(line), limit, words);
}

void SplitTextWords(std::string_view text, std::size_t limit, std::vector<std::string_view>& words)
{
    words.clear();
    // As GetWord takes them: the line trimmed; each word runs up to the next blank, less the
    // control characters before that blank; the blank and the control characters and blanks
    // after it separate it from the next word.
    const char* at = text.data();
    const char* end = at + text.size();
    while (at < end && IsControlOrBlank(*at))
        ++at;
    while (end > at && IsControlOrBlank(end[-1]))
        --end;
    const auto size = static_cast<std::size_t>(end - at);
    if constexpr (std::endian::native == std::endian::little) {
        // The usual row: blanks between words, no control characters; each word runs from a
        // byte that is no blank to the next blank.
        BlankMap map;
        if (size >= 8 && size <= kMappedLine && map.Map(at, size)) {
            if (limit > 0)
                map.Split(at, limit, words);
            return;
        }
    }
    while (at < end && words.size() < limit) {
        const char* blank = at;
        while (blank < end && *blank != ' ')
            ++blank;
        // The word's first byte is no control character, and the text's last byte neither.
        const char* wordEnd = blank;
        while (IsControlOrBlank(wordEnd[-1]))
            --wordEnd;
        words.emplace_back(at, static_cast<std::size_t>(wordEnd - at));
        at = blank;
        while (at < end && IsControlOrBlank(*at))
            ++at;
    }
}

} // namespace starfold
