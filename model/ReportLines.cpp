#include "ReportLines.h"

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
    std::string_view rest = Trim(ReportLines().Line(line));
    while (!rest.empty() && words.size() < limit)
        words.push_back(TakeWord(rest));
}

} // namespace starfold
